// Reading and writing puzzle text. The reader goes a line at a time, because
// whether "-" and "=" may be ignored depends on the line holding no cell; it
// stops at the first stray character, so a long clipboard of prose costs
// little.
#include "puzzle_text.h"

namespace {

// The cell that starts rest: its length in bytes (0 when rest starts with no
// cell) and its digit, 0 for an empty cell. Full-width digits and the
// full-width full stop (U+FF10..U+FF19, U+FF0E: EF BC 90..99, EF BC 8E), as
// some puzzle sites write them, stand for what their narrow forms do.
size_t CellAt(std::string_view rest, int& digit) {
  const char c = rest[0];
  if ((c >= '0' && c <= '9') || c == '.') {
    digit = c == '.' ? 0 : c - '0';
    return 1;
  }
  if (rest.size() < 3 || rest[0] != '\xEF' || rest[1] != '\xBC') return 0;
  const auto last = static_cast<unsigned char>(rest[2]);
  if (last == 0x8E) {
    digit = 0;
    return 3;
  }
  if (last < 0x90 || last > 0x99) return 0;
  digit = last - 0x90;
  return 3;
}

bool HoldsCells(std::string_view line) {
  int digit;
  for (size_t i = 0; i < line.size(); ++i)
    if (CellAt(line.substr(i), digit)) return true;
  return false;
}

// The character that starts rest: its lead byte and the continuation bytes
// the lead announces, so a stray byte is reported alone and never swallows
// a cell or a separator after it.
std::string_view CharacterAt(std::string_view rest) {
  const auto lead = static_cast<unsigned char>(rest[0]);
  const size_t length = lead >= 0xF0 && lead <= 0xF4   ? 4
                        : lead >= 0xE0 && lead <= 0xEF ? 3
                        : lead >= 0xC2 && lead <= 0xDF ? 2
                                                       : 1;
  size_t n = 1;
  while (n < length && n < rest.size() && (static_cast<unsigned char>(rest[n]) & 0xC0) == 0x80) ++n;
  return rest.substr(0, n);
}

// The bytes at the start of rest that are ignored anywhere: their count, or 0.
size_t IgnoredAnywhere(std::string_view rest) {
  switch (rest[0]) {
    case ' ':
    case '\t':
    case '\r':
    case '\v':
    case '\f':
    case '|':
    case '+': return 1;
    default: break;
  }
  if (rest.substr(0, 2) == "\xC2\xA0") return 2;  // no-break space
  // U+2500..U+257F: E2 94 80..E2 95 BF
  if (rest.size() >= 3 && rest[0] == '\xE2' && (rest[1] == '\x94' || rest[1] == '\x95') &&
      static_cast<unsigned char>(rest[2]) >= 0x80 && static_cast<unsigned char>(rest[2]) <= 0xBF)
    return 3;
  return 0;
}

// Reads one line (without its newline) into result; false at a stray character.
bool ReadLine(std::string_view line, int lineNumber, int cells[81], TPuzzleText& result) {
  const bool holdsCells = HoldsCells(line);
  for (size_t i = 0; i < line.size();) {
    const std::string_view rest = line.substr(i);
    const char c = rest[0];
    int digit;
    if (const size_t n = CellAt(rest, digit)) {
      if (result.Cells < 81) cells[result.Cells] = digit;
      ++result.Cells;
      i += n;
    } else if (const size_t n = IgnoredAnywhere(rest)) {
      i += n;
    } else if (!holdsCells && (c == '-' || c == '=')) {
      ++i;
    } else {
      result.Verdict = tvStrayCharacter;
      result.Line = lineNumber;
      result.Stray = std::string(CharacterAt(rest));
      return false;
    }
  }
  return true;
}

// The k-th cell (0..8) of a unit, in reading order.
TCellPos UnitCell(TUnitKind kind, int unit, int k) {
  if (kind == ukColumn) return {unit, k + 1};
  if (kind == ukBox) return {(unit - 1) % 3 * 3 + k % 3 + 1, (unit - 1) / 3 * 3 + k / 3 + 1};
  return {k + 1, unit};
}

// Finds the first digit that stands twice in one unit; false when none does.
bool FindRepeat(const int cells[81], TPuzzleText& result) {
  for (TUnitKind kind : {ukRow, ukColumn, ukBox})
    for (int unit = 1; unit <= 9; ++unit) {
      bool seen[10] = {};
      for (int k = 0; k < 9; ++k) {
        const TCellPos p = UnitCell(kind, unit, k);
        const int d = cells[TextCellIndex(p)];
        if (d == 0) continue;
        if (seen[d]) {
          result.Verdict = tvRepeatedDigit;
          result.Unit = kind;
          result.UnitNumber = unit;
          result.Digit = d;
          return true;
        }
        seen[d] = true;
      }
    }
  return false;
}

}  // namespace

TPuzzleText ReadPuzzleText(std::string_view text) {
  TPuzzleText result;
  int cells[81] = {};
  int lineNumber = 1;
  for (;;) {
    const size_t end = text.find('\n');
    if (!ReadLine(text.substr(0, end), lineNumber, cells, result)) return result;
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
    ++lineNumber;
  }
  if (result.Cells != 81) {
    result.Verdict = tvCellCount;
    return result;
  }
  if (FindRepeat(cells, result)) return result;
  for (int n = 0; n < 81; ++n) {
    if (cells[n] == 0) continue;
    const TCellPos p = TextCellPos(n);
    result.Puzzle(p.X, p.Y) = TCell{cells[n], 1, 1, {0, 0}};
  }
  return result;
}

std::string PuzzleLine(const TBoard& board, TLineCells cells) {
  std::string line;
  line.reserve(82);
  for (int n = 0; n < 81; ++n) {
    const TCellPos p = TextCellPos(n);
    const TCell& c = board(p.X, p.Y);
    const bool chosen = c.Given || (cells == lcAsItStands && c.Filled);
    line += chosen && IsDigit(c.Value) ? char('0' + c.Value) : '.';
  }
  line += '\n';
  return line;
}
