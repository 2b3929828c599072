// Mask choice and givens. The table texts are compiled in (mask_data.cpp is
// generated from resources/masks/*.txt), so the core needs no toolkit.
#include "masks.h"

#include <sstream>

#include "board.h"
#include "random.h"

extern const char* const MaskTextEasy;
extern const char* const MaskTextMedium;
extern const char* const MaskTextHard;

// Built during static initialisation, so an initialiser in another source file may run before
// these tables are filled.
const TMaskTable MEasy = SplitLines(MaskTextEasy);
const TMaskTable MMedium = SplitLines(MaskTextMedium);
const TMaskTable MHard = SplitLines(MaskTextHard);

TMaskTable SplitLines(const std::string& text) {
  TMaskTable lines;
  std::istringstream in(text);
  // Blank lines are kept, since dropping one would shift every later mask off its ten-line step; a
  // final newline adds no extra line.
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

const TMaskTable* MaskTableForLevel(int level) {
  switch (level) {
    case 1: return &MEasy;
    case 2: return &MMedium;
    case 3: return &MHard;
    default: return nullptr;
  }
}

int PickableMasks(int level) {
  switch (level) {
    case 1: return 36;
    case 2: return 159;
    case 3: return 61;
    default: return 0;
  }
}

void ReadMask(const TMaskTable& table, int k) {
  for (int a = 1; a <= 9; ++a) {
    const std::string& line = table.at(10 * k - 9 + (a - 1));
    for (int i = 1; i <= 9; ++i)
      GivenMask(a, i) = i <= static_cast<int>(line.size()) && line[i - 1] == '*';
  }
}

void ChooseMask(int level) {
  const TMaskTable* table = MaskTableForLevel(level);
  // Leaving before Randomize keeps the random source untouched for an unknown level.
  if (!table) return;
  Randomize();
  DrawMask(level);
}

void DrawMask(int level) {
  if (const TMaskTable* table = MaskTableForLevel(level))
    ReadMask(*table, Random(PickableMasks(level)) + 1);
}

// Flags are only set here, so cells outside the mask keep whatever Given and Filled they had.
void MarkGivens() {
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y)
      if (GivenMask(x, y)) {
        Board(x, y).Given = 1;
        Board(x, y).Filled = 1;
      }
}
