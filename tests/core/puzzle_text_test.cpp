// Puzzle text: which forms a player's paste may take and which are refused
// with what reason, where each text cell lands on the column-major board, and
// that the written line reads back as the same puzzle.
#include "puzzle_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A puzzle with one solution, row by row.
const std::string kLine =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

// kLine as a 9 x 9 grid in the given style: cells joined by sep, boxes split
// by bar, bands of boxes by rule (no rule line when empty).
std::string Grid(const std::string& sep, const std::string& bar, const std::string& rule,
                 const std::string& newline = "\n", char empty = '.') {
  std::string out;
  for (int row = 0; row < 9; ++row) {
    if (row > 0 && row % 3 == 0 && !rule.empty()) out += rule + newline;
    for (int col = 0; col < 9; ++col) {
      if (col > 0) out += col % 3 == 0 ? bar : sep;
      const char c = kLine[row * 9 + col];
      out += c == '.' ? empty : c;
    }
    out += newline;
  }
  return out;
}

bool SameBytes(const TBoard& a, const TBoard& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TBoard Expected() {
  TBoard b{};
  for (int n = 0; n < 81; ++n)
    if (kLine[n] != '.') b(n % 9 + 1, n / 9 + 1) = TCell{kLine[n] - '0', 1, 1, {0, 0}};
  return b;
}

TEST(PuzzleText, TextOrderIsRowByRowOnAColumnMajorBoard) {
  EXPECT_EQ(TextCellPos(0), (TCellPos{1, 1}));
  EXPECT_EQ(TextCellPos(1), (TCellPos{2, 1}));
  EXPECT_EQ(TextCellPos(9), (TCellPos{1, 2}));
  EXPECT_EQ(TextCellPos(80), (TCellPos{9, 9}));
  for (int n = 0; n < 81; ++n) ASSERT_EQ(TextCellIndex(TextCellPos(n)), n);

  // The second character is column 2 of row 1: bytes 72.. of the image.
  const TPuzzleText read = ReadPuzzleText("." + std::string("7") + std::string(79, '.'));
  ASSERT_EQ(read.Verdict, tvTaken);
  EXPECT_EQ(read.Puzzle(2, 1).Value, 7);
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(&read.Puzzle)[72], 7);
}

TEST(PuzzleText, AcceptedFormsAllGiveTheSamePuzzle) {
  struct Case {
    const char* name;
    std::string text;
  };
  const std::string line = kLine;
  std::string zeros = kLine;
  for (char& c : zeros)
    if (c == '.') c = '0';
  // Full-width digits (U+FF10..U+FF19) and full stop (U+FF0E), as some sites
  // write puzzles; one line with full stops, one with zeros.
  std::string wideStops, wideZeros;
  for (char c : kLine) {
    const char last = c == '.' ? '\x8E' : char(0x90 + (c - '0'));
    wideStops += std::string("\xEF\xBC") + last;
    wideZeros += std::string("\xEF\xBC") + (c == '.' ? '\x90' : last);
  }
  const Case cases[] = {
      {"one line", line},
      {"one line with a newline", line + "\n"},
      {"zeros for empty cells", zeros},
      {"blank lines and spaces around", "\n\n  " + line + "  \n\n"},
      {"nine lines", Grid("", "", "")},
      {"nine lines, CR LF", Grid("", "", "", "\r\n")},
      {"spaced grid with bars and rules", Grid(" ", " | ", "------+-------+------")},
      {"tabs and zeros", Grid("\t", "\t", "", "\n", '0')},
      {"rules of = and +", Grid(" ", " | ", "=======+=======+======")},
      {"framed grid", "+-------+-------+-------+\n" +
                          Grid(" ", " | ", "|-------+-------+-------|") +
                          "+-------+-------+-------+\n"},
      {"box-drawing grid", Grid(" ", " \u2502 ",
                                "\u2500\u2500\u2500\u2500\u2500\u2500\u253C"
                                "\u2500\u2500\u2500\u2500\u2500\u2500\u2500"
                                "\u253C\u2500\u2500\u2500\u2500\u2500\u2500")},
      {"no-break spaces from a web page", Grid("\u00A0", "\u00A0|\u00A0", "")},
      {"a rule line of spaces and dashes", Grid(" ", " ", " - - - - - - - - - ")},
      {"full-width digits and full stops", wideStops},
      {"full-width digits and zeros, ruled",
       wideZeros.substr(0, 27 * 3) + "\n---\n" + wideZeros.substr(27 * 3)},
  };
  for (const Case& c : cases) {
    const TPuzzleText read = ReadPuzzleText(c.text);
    EXPECT_EQ(read.Verdict, tvTaken) << c.name << ": line " << read.Line << " '" << read.Stray
                                     << "', " << read.Cells << " cells";
    EXPECT_TRUE(SameBytes(read.Puzzle, Expected())) << c.name;
  }
}

TEST(PuzzleText, RefusedFormsSayWhyAndGiveNoBoard) {
  struct Case {
    const char* name;
    std::string text;
    TTextVerdict verdict;
    int cells, line;
    std::string stray;
  };
  const std::string line = kLine;
  const Case cases[] = {
      {"empty", "", tvCellCount, 0, 0, ""},
      {"only separators", "|+\n----\n", tvCellCount, 0, 0, ""},
      {"80 cells", line.substr(1), tvCellCount, 80, 0, ""},
      {"82 cells", line + ".", tvCellCount, 82, 0, ""},
      {"puzzle and its solution", line + "\n" + line, tvCellCount, 162, 0, ""},
      {"a title line", "Puzzle 7\n" + line, tvStrayCharacter, 0, 1, "P"},
      {"a title after it", line + "\nby Ann", tvStrayCharacter, 81, 2, "b"},
      {"x for an empty cell", "x" + line.substr(1), tvStrayCharacter, 0, 1, "x"},
      {"a dash among cells", "53-" + line.substr(3), tvStrayCharacter, 2, 1, "-"},
      {"commas", "5,3" + line.substr(2), tvStrayCharacter, 1, 1, ","},
      {"a letter beyond ASCII", Grid(" ", " | ", "") + "\u0142", tvStrayCharacter, 81, 10,
       "\u0142"},
      {"a stray byte", std::string("\xFF") + line, tvStrayCharacter, 0, 1, "\xFF"},
      {"a cut-off sequence before a cell", std::string("\xE2\x94") + line, tvStrayCharacter, 0, 1,
       "\xE2\x94"},
      {"a NUL", std::string(1, '\0') + line, tvStrayCharacter, 0, 1, std::string(1, '\0')},
  };
  for (const Case& c : cases) {
    const TPuzzleText read = ReadPuzzleText(c.text);
    EXPECT_EQ(read.Verdict, c.verdict) << c.name;
    EXPECT_EQ(read.Cells, c.cells) << c.name;
    EXPECT_EQ(read.Line, c.line) << c.name;
    EXPECT_EQ(read.Stray, c.stray) << c.name;
    EXPECT_TRUE(SameBytes(read.Puzzle, TBoard{})) << c.name;
  }
}

TEST(PuzzleText, ARepeatedDigitNamesItsUnit) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, char>> cells;  // text index, digit
    TUnitKind unit;
    int number, digit;
  };
  const Case cases[] = {
      {"row 3, far apart", {{18, '4'}, {26, '4'}}, ukRow, 3, 4},
      {"column 2", {{1, '9'}, {73, '9'}}, ukColumn, 2, 9},
      {"box 6 only", {{33, '1'}, {52, '1'}}, ukBox, 6, 1},
      {"row found before column", {{0, '2'}, {8, '2'}, {80, '2'}}, ukRow, 1, 2},
  };
  for (const Case& c : cases) {
    std::string text(81, '.');
    for (auto [at, digit] : c.cells) text[at] = digit;
    const TPuzzleText read = ReadPuzzleText(text);
    EXPECT_EQ(read.Verdict, tvRepeatedDigit) << c.name;
    EXPECT_EQ(read.Unit, c.unit) << c.name;
    EXPECT_EQ(read.UnitNumber, c.number) << c.name;
    EXPECT_EQ(read.Digit, c.digit) << c.name;
    EXPECT_TRUE(SameBytes(read.Puzzle, TBoard{})) << c.name;
  }
  // The same digit in different rows, columns and boxes is no repeat.
  std::string text(81, '.');
  text[0] = text[13] = text[26] = '8';
  EXPECT_EQ(ReadPuzzleText(text).Verdict, tvTaken);
}

TEST(PuzzleText, WrittenLinesReadBackAsThePuzzle) {
  TBoard board = Expected();
  EXPECT_EQ(PuzzleLine(board, lcGivens), kLine + "\n");

  // The player's digits and junk left in empty cells: only the chosen ones.
  board(3, 1) = TCell{4, 0, 1, {0, 0}};   // typed
  board(4, 1) = TCell{6, 0, 0, {0, 0}};   // a Value left in an empty cell
  board(9, 9) = TCell{12, 1, 1, {0, 0}};  // no digit: never written
  std::string asItStands = kLine;
  asItStands[2] = '4';
  asItStands[80] = '.';
  std::string givens = kLine;
  givens[80] = '.';
  EXPECT_EQ(PuzzleLine(board, lcGivens), givens + "\n");
  EXPECT_EQ(PuzzleLine(board, lcAsItStands), asItStands + "\n");

  const TPuzzleText back = ReadPuzzleText(PuzzleLine(Expected(), lcGivens));
  ASSERT_EQ(back.Verdict, tvTaken);
  EXPECT_TRUE(SameBytes(back.Puzzle, Expected()));
  EXPECT_EQ(PuzzleLine(back.Puzzle, lcGivens), kLine + "\n");
}

}  // namespace
