// Arbitrary board files through the game's own load, without a window: the
// bytes are written to a file and read back by LoadBoardFile. The length rule
// and the digit rule alone decide acceptance, and the verdict names the rule
// (empty, short by so many bytes, the first cell out of range and its value);
// a refused file leaves the board as it was; an accepted one is in Board byte
// for byte. The rule checks of
// rule_checks.h then run on the board as read and as the load's redraw leaves
// it (givens and entries kept, the rest emptied), the boards a player meets.
// The redraw and play on a real window are boardfile_fuzz's part.
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstring>

#include "board.h"
#include "check.h"
#include "load_rule.h"
#include "play/boardfile.h"
#include "play/print.h"
#include "rule_checks.h"

namespace {

QString filePath;

void CheckRules() {
  const rule_checks::Model model(Board);
  rule_checks::CheckEveryCell(model);
  rule_checks::CheckFillSingles(model, 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A tmpfs folder when there is one: the file is written for every input.
  static QTemporaryDir dir(QFile::exists("/dev/shm") ? "/dev/shm/loadrules_fuzz-XXXXXX"
                                                     : QString());
  FUZZ_CHECK(dir.isValid());
  filePath = dir.filePath("board.lmz");
  AskFileName = [](const TFileQuestion&) { return filePath; };
  AskPrintChoice = [](TPrintChoice&) { return false; };
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    QFile file(filePath);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
  }
  TBoard image{};
  std::memcpy(&image, data, std::min(size, sizeof image));
  const bool acceptable = size >= sizeof image && Playable(image);

  // A marker board, so a refused load that touched Board shows.
  Board = TBoard{};
  Board(5, 5) = TCell{7, 1, 1, {0xAA, 0x55}};
  const TBoard marked = Board;
  const std::optional<TFileRead> read = LoadBoardFile();
  FUZZ_CHECK(read.has_value());
  const bool accepted = read->Verdict == fvRead;
  FUZZ_CHECK(accepted == acceptable);
  if (size == 0) FUZZ_CHECK(read->Verdict == fvEmpty);
  if (size > 0 && size < sizeof image)
    FUZZ_CHECK(read->Verdict == fvShort && read->Size == qint64(size));
  if (size >= sizeof image && !acceptable) {
    FUZZ_CHECK(read->Verdict == fvBadValue);
    const TCellPos bad = FirstBadCell(reinterpret_cast<const char*>(&image));
    FUZZ_CHECK(read->Cell == bad && read->Value == image(bad.X, bad.Y).Value);
    FUZZ_CHECK(!IsDigit(read->Value));
  }
  FUZZ_CHECK(std::memcmp(&Board, accepted ? &image : &marked, sizeof image) == 0);
  FUZZ_CHECK(IsPlayableImage(reinterpret_cast<const char*>(&image)) == Playable(image));
  if (!accepted) return 0;

  CheckRules();
  Board = image;
  for (auto& column : Board.Cells)
    for (TCell& c : column)
      if (c.Given || c.Filled) {
        c.Filled = 1;
      } else {
        c.Value = 0;
      }
  CheckRules();
  return 0;
}
