// The rules that the three built-in mask tables keep, their
// text format, and a checker that lists every broken rule.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "mask_share.h"

struct TTableRules {
  const char* name;                  // "MEasy", "MMedium", "MHard"
  int level;                         // 1..3
  int masks;                         // masks in the table; the last is never drawn
  std::map<int, int> byGivens;       // givens -> masks with that many, whole table
  int lastGivens;                    // givens of the last mask
  std::array<const char*, 9> first;  // pattern lines of mask 1, verbatim
  int asymmetric;                    // the one mask with a broken pair, 0 if none
  int twin;                          // mask twin and twin + 1 are identical, 0 if none
};

// MEasy, MMedium, MHard in level order.
const std::array<TTableRules, 3>& TableRules();

// Reads a table in the strict format: ten lines a mask (its number, then nine
// lines of nine "*" or "."), one "\n" after every line, nothing else. Every
// departure is appended to errors; the masks read so far are returned.
std::vector<TMask> ParseTable(const std::string& text, const char* name,
                              std::vector<std::string>& errors);

// The text of a table, exactly as ParseTable wants it.
std::string FormatTable(const std::vector<TMask>& masks);

// The nine pattern lines of a mask.
std::array<std::string, 9> PatternLines(const TMask& mask);

// Every broken rule of the three tables (texts in level order): format, mask
// count, mask 1, givens distribution, last mask, symmetry, repeats within and
// across tables. Empty when all hold.
std::vector<std::string> CheckTables(const std::array<std::string, 3>& texts);

// The level's share averaged over its pickable masks (all but the last), with
// share(mask) supplied by the caller.
template <typename ShareOf>
double LevelShare(const std::vector<TMask>& table, ShareOf shareOf) {
  double sum = 0;
  const size_t pickable = table.size() - 1;
  for (size_t k = 0; k < pickable; ++k) sum += shareOf(table[k]);
  return sum / static_cast<double>(pickable);
}
