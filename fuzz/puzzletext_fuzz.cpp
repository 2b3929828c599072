// Any bytes as pasted text through the puzzle reader, core only; the same
// bytes as a board image through the writer and back.
//
// The reader's verdict is checked against what the text plainly holds: the
// cells (narrow or full-width) counted without regard to lines, the character it names as stray,
// the repeat it names; a taken puzzle must hold exactly the text's cells in text order and write
// itself back as the same line.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "board.h"
#include "check.h"
#include "puzzle_text.h"

namespace {

bool IsCellChar(char c) {
  return (c >= '0' && c <= '9') || c == '.';
}

// The cell that a full-width character at the start of rest stands for
// (U+FF10..U+FF19, U+FF0E), or 0.
char WideCell(std::string_view rest) {
  if (rest.size() < 3 || rest.substr(0, 2) != "\xEF\xBC") return 0;
  const auto last = static_cast<unsigned char>(rest[2]);
  if (last == 0x8E) return '.';
  return last >= 0x90 && last <= 0x99 ? char('0' + last - 0x90) : 0;
}

// The text's cells in order, narrow or full-width, "0" written as ".".
std::string CellsOf(std::string_view text) {
  std::string cells;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (const char wide = WideCell(text.substr(i))) {
      c = wide;
      i += 2;
    } else if (!IsCellChar(c)) {
      continue;
    }
    cells += c == '0' ? '.' : c;
  }
  return cells;
}

bool IsZero(const TBoard& b) {
  return std::all_of(reinterpret_cast<const uint8_t*>(&b),
                     reinterpret_cast<const uint8_t*>(&b) + sizeof b,
                     [](uint8_t byte) { return byte == 0; });
}

// How often digit d stands among the nine cells of a unit, in a line of 81.
int CountInUnit(const std::string& line, TUnitKind kind, int unit, int d) {
  int count = 0;
  for (int n = 0; n < 81; ++n) {
    const TCellPos p = TextCellPos(n);
    const int box = (p.Y - 1) / 3 * 3 + (p.X - 1) / 3 + 1;
    const int at = kind == ukRow ? p.Y : kind == ukColumn ? p.X : box;
    if (at == unit && line[n] == '0' + d) ++count;
  }
  return count;
}

void CheckRead(std::string_view text) {
  const TPuzzleText read = ReadPuzzleText(text);
  const std::string cells = CellsOf(text);
  if (read.Verdict != tvTaken) FUZZ_CHECK(IsZero(read.Puzzle));
  switch (read.Verdict) {
    case tvStrayCharacter: {
      // The stray character stands at the start of its line's remainder, after
      // exactly Cells cells of the text; no earlier byte was refused.
      FUZZ_CHECK(!read.Stray.empty() && read.Stray.size() <= 4);
      FUZZ_CHECK(read.Line >= 1 && read.Line <= 1 + std::count(text.begin(), text.end(), '\n'));
      size_t lineStart = 0;
      for (int l = 1; l < read.Line; ++l) lineStart = text.find('\n', lineStart) + 1;
      const std::string_view line = text.substr(lineStart, text.find('\n', lineStart) - lineStart);
      FUZZ_CHECK(line.find(read.Stray) != std::string_view::npos);
      FUZZ_CHECK(read.Cells <= int(cells.size()));
      FUZZ_CHECK(read.Stray.find_first_of("0123456789.| \t\r\n") == std::string::npos);
      FUZZ_CHECK(!WideCell(read.Stray));
      break;
    }
    case tvCellCount: FUZZ_CHECK(read.Cells == int(cells.size()) && read.Cells != 81); break;
    case tvRepeatedDigit:
      FUZZ_CHECK(cells.size() == 81 && IsDigit(read.Digit));
      FUZZ_CHECK(read.UnitNumber >= 1 && read.UnitNumber <= 9);
      FUZZ_CHECK(CountInUnit(cells, read.Unit, read.UnitNumber, read.Digit) >= 2);
      break;
    case tvTaken: {
      FUZZ_CHECK(read.Cells == 81 && cells.size() == 81);
      for (TUnitKind kind : {ukRow, ukColumn, ukBox})
        for (int unit = 1; unit <= 9; ++unit)
          for (int d = 1; d <= 9; ++d) FUZZ_CHECK(CountInUnit(cells, kind, unit, d) <= 1);
      for (int n = 0; n < 81; ++n) {
        const TCellPos p = TextCellPos(n);
        const TCell& c = read.Puzzle(p.X, p.Y);
        const TCell expected =
            cells[n] == '.' ? TCell{0, 0, 0, {0, 0}} : TCell{cells[n] - '0', 1, 1, {0, 0}};
        FUZZ_CHECK(std::memcmp(&c, &expected, sizeof c) == 0);
      }
      FUZZ_CHECK(PuzzleLine(read.Puzzle, lcGivens) == cells + "\n");
      FUZZ_CHECK(PuzzleLine(read.Puzzle, lcAsItStands) == cells + "\n");
      break;
    }
    default: FUZZ_CHECK(!"a verdict outside the list");
  }
}

// Whatever a board holds, its line is 81 cells and a newline, and reads back
// as those cells or as a repeat among them.
void CheckWrite(const TBoard& board) {
  for (TLineCells which : {lcGivens, lcAsItStands}) {
    const std::string line = PuzzleLine(board, which);
    FUZZ_CHECK(line.size() == 82 && line.back() == '\n');
    for (int n = 0; n < 81; ++n) {
      const TCellPos p = TextCellPos(n);
      const TCell& c = board(p.X, p.Y);
      const bool chosen = (c.Given || (which == lcAsItStands && c.Filled)) && IsDigit(c.Value);
      FUZZ_CHECK(line[n] == (chosen ? '0' + c.Value : '.'));
    }
    const TPuzzleText back = ReadPuzzleText(line);
    FUZZ_CHECK(back.Verdict == tvTaken || back.Verdict == tvRepeatedDigit);
    if (back.Verdict == tvTaken) FUZZ_CHECK(PuzzleLine(back.Puzzle, lcGivens) == line);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckRead(std::string_view(reinterpret_cast<const char*>(data), size));
  TBoard board{};
  std::memcpy(&board, data, std::min(size, sizeof board));
  CheckWrite(board);
  return 0;
}
