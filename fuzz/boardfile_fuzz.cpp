// Arbitrary board files through the game's own "Wczytaj planszę" on a real
// offscreen window with waits at zero. The length rule and the digit rule
// alone decide acceptance; a refused file leaves the board as it was; an
// accepted one comes out of the full redraw with every board fact holding
// and its digits on the screen. Play on it then keeps the facts: a lock,
// solve steps to the end or to the "Prośba" picture, the hidden solution, a
// bookmark taken and restored, and a restart from the board as read.
//
// The bytes past the image, which no load reads, choose where the file lies:
// under the dialog's name, under a name made of any bytes (opened as from the
// command line), or nowhere a file could be: a FIFO, a folder, a missing
// name, a device. Those are refused unopened, the board stays, and the status
// line names the path with nothing in it that could mislead.
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "board.h"
#include "check.h"
#include "invariants.h"
#include "load_rule.h"
#include "platform/cues.h"
#include "platform/gate.h"
#include "platform/waits.h"
#include "play/boardfile.h"
#include "play/bookmarks.h"
#include "play/commands.h"
#include "play/input.h"
#include "play/print.h"
#include "play/state.h"
#include "random.h"
#include "ui/UGlowny.h"
#include "ui/help.h"
#include "ui/menu_layout.h"

namespace {

QString filePath;
QByteArray folder;  // where the odd names, the FIFO and the folder lie

enum TWhere { wDialog, wOddName, wFifo, wFolder, wMissing, wDevice, wCount };

// A name of any bytes but "/" and NUL, never "." or "..".
QByteArray OddName(const uint8_t* bytes, size_t n) {
  QByteArray name = "n";
  for (size_t i = 0; i < n; ++i) name += bytes[i] == '/' || bytes[i] == 0 ? '_' : char(bytes[i]);
  return name;
}

// Nothing in the status line that would not show or would turn it around.
bool PlainStatus() {
  for (const char32_t c : FGlowny->LStatus->text().toUcs4())
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
        (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069))
      return false;
  return true;
}

TBoard ImageOf(const uint8_t* image) {
  TBoard b;
  std::memcpy(&b, image, sizeof b);
  return b;
}

// A board as a full redraw leaves it: the kept cells Filled, the rest empty.
// A load keeps givens and entries, a restart only the givens.
TBoard AfterRedraw(TBoard b, bool keepEntries) {
  for (auto& column : b.Cells)
    for (TCell& c : column)
      if (c.Given || (keepEntries && c.Filled)) {
        c.Filled = 1;
      } else {
        c.Value = 0;
        c.Filled = 0;
      }
  return b;
}

bool Same(const TBoard& a, const TBoard& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

void Holds() {
  FUZZ_CHECK(!CommandRunning());
  FUZZ_HOLDS(invariants::BrokenFact());
}

// Entry mode with a board on screen, the state "Wczytaj planszę" is usually
// given in; the marker board shows whether a refused load touched Board.
void EnterMarkedBoard() {
  ResetBoardModel();
  Board(5, 5) = TCell{7, 1, 1, {0xAA, 0x55}};
  FilledCount = 1;
  PlayMode = pmEntry;
  InputEnabled = false;
  SetMenuFlags(false, true, false, false, true, false);
  LayoutMenu(MenuMode);
}

void PlayOn() {
  LockEntered();
  Holds();
  for (int step = 0; step < 81 && PlayMode == pmAssist; ++step) {
    const int before = FilledCount;
    SolveStep();
    Holds();
    if (FilledCount == before) break;
  }
  LPodpowiedzMouseDown(ssLeft);
  FUZZ_CHECK(SolutionShown);
  HideSolution();
  Holds();
  if (PlayMode == pmAssist) {
    InsertBookmarkCommand();
    Holds();
    ChooseBookmark(1);
    Holds();
    ChooseBookmark(0);
    Holds();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt keeps argc by reference and may read argv until the end of the run.
  static int argc = 1;
  static char name[] = "boardfile_fuzz";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  SetWaitScale(0);
  // The window keeps its game after every change: in a folder of the run's
  // own, never the player's, and in memory where the system has one.
  static QTemporaryDir stateHome((QDir("/dev/shm").exists() ? "/dev/shm" : QDir::tempPath()) +
                                 "/lomiza-boardfile-fuzz-XXXXXX");
  FUZZ_CHECK(stateHome.isValid());
  qputenv("XDG_STATE_HOME", QFile::encodeName(stateHome.path()));
  static QTemporaryDir dir;
  filePath = dir.filePath("board.lmz");
  folder = QFile::encodeName(dir.path());
  FUZZ_CHECK(::mkfifo((folder + "/fifo.lmz").constData(), 0644) == 0);
  FUZZ_CHECK(::mkdir((folder + "/folder.lmz").constData(), 0755) == 0);
  AskFileName = [](const TFileQuestion&) { return filePath; };
  AskPrintChoice = [](TPrintChoice&) { return false; };
  ReportSaveError = [](const QString&) {};
  OpenDocument = [](const QString&) {};
  (new TFGlowny)->show();
  QCoreApplication::processEvents();
  // The cues load in Qt's own thread; done here, their allocations never
  // straddle an input that the leak checker looks at.
  FinishLoadingCues();
  MenuMode = mmAssistFile;
  ShowMenu(MenuMode, true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TWhere where = size > sizeof(TBoard) ? TWhere(data[sizeof(TBoard)] % wCount) : wDialog;
  const QByteArray odd = folder + "/" +
                         OddName(data + std::min(size, sizeof(TBoard) + 1),
                                 std::min<size_t>(40, size - std::min(size, sizeof(TBoard) + 1)));
  {
    const QByteArray name = where == wOddName ? odd : QFile::encodeName(filePath);
    FILE* out = std::fopen(name.constData(), "wb");
    FUZZ_CHECK(out && std::fwrite(data, 1, size, out) == size);
    std::fclose(out);
  }
  EnterMarkedBoard();
  const TBoard marked = Board;
  // A board start's sweep and cursor come from a reseed that reads the time
  // of day: the input's last byte gives it, never the clock, so an input
  // plays the same way every run. In a file of 648 bytes that byte is the
  // last cell's alignment byte, which the load keeps and no rule reads.
  SetTimeOfDay((size ? data[size - 1] : 0) * 338'000);
  TZegarTimer();
  switch (where) {
    case wDialog: LoadCommand(); break;
    case wOddName: OpenBoardFile(odd); break;
    case wFifo: OpenBoardFile(folder + "/fifo.lmz"); break;
    case wFolder: OpenBoardFile(folder + "/folder.lmz"); break;
    case wMissing: OpenBoardFile(folder + "/missing/" + OddName(data, 8)); break;
    default: OpenBoardFile("/dev/zero");
  }
  if (where == wOddName) ::unlink(odd.constData());
  const bool accepted = where <= wOddName && size >= sizeof(TBoard) && Playable(ImageOf(data));
  if (!accepted) {
    FUZZ_CHECK(Same(Board, marked));
    FUZZ_CHECK(!FGlowny->LStatus->text().isEmpty() && PlainStatus());
    return 0;
  }
  FUZZ_CHECK(Same(Board, AfterRedraw(ImageOf(data), true)));
  FUZZ_CHECK(std::memcmp(&StartBoard, data, sizeof StartBoard) == 0);
  Holds();

  PlayOn();

  // The board played as a game: "Od początku" goes back to StartBoard, which
  // still holds the file's junk unless a bookmark was restored meanwhile.
  PlayMode = pmGame;
  InputEnabled = true;
  SetMenuFlags(true, false, false, false, true, false);
  LayoutMenu(MenuMode);
  const TBoard restarted = AfterRedraw(StartBoard, false);
  RestartCommand();
  FUZZ_CHECK(Same(Board, restarted));
  Holds();
  return 0;
}
