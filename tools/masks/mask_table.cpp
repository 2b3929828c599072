// Table rules and checks. The numbers are the game's fixed table shapes; the
// checker reports each rule by name so a failing run says what to fix.
#include "mask_table.h"

#include <set>
#include <sstream>

// The entries stand in level order because CheckTables matches them to its texts by index. In each
// entry the byGivens counts must add up to masks, last mask included: 6 + 8 + 1 + 18 + 4 = 37 for
// the first.
const std::array<TTableRules, 3>& TableRules() {
  static const std::array<TTableRules, 3> rules = {{
      {.name = "MEasy",
       .level = 1,
       .masks = 37,
       .byGivens = {{31, 6}, {32, 8}, {35, 1}, {36, 18}, {37, 4}},
       .lastGivens = 31,
       .first = {"*.**.**.*", "..**.**..", ".*...*..*", "*...*.**.", ".*.....*.", ".**.*...*",
                 "*..*...*.", "..**.**..", "*.**.**.*"},
       .asymmetric = 0,
       .twin = 0},
      {.name = "MMedium",
       .level = 2,
       .masks = 160,
       .byGivens = {{28, 108}, {29, 16}, {30, 36}},
       .lastGivens = 28,
       .first = {".*.*.*.*.", "*..*.*..*", ".*..*..*.", "..*...*..", "**.....**", "..*...*..",
                 ".*..*..*.", "*..*.*..*", ".*.*.*.*."},
       .asymmetric = 157,
       .twin = 0},
      {.name = "MHard",
       .level = 3,
       .masks = 62,
       .byGivens = {{24, 7}, {25, 16}, {26, 30}, {27, 9}},
       .lastGivens = 26,
       .first = {".*.....*.", "*...*...*", "*..*.*..*", "..**.**..", "....*....", "..**.**..",
                 "*..*.*..*", "*...*...*", ".*.....*."},
       .asymmetric = 8,
       .twin = 12},
  }};
  return rules;
}

std::vector<TMask> ParseTable(const std::string& text, const char* name,
                              std::vector<std::string>& errors) {
  const std::string where = std::string(name) + ": ";
  // Empty text is reported here and nowhere else in the parser, since zero lines pass the
  // multiple-of-ten test below.
  if (text.empty() || text.back() != '\n') errors.push_back(where + "does not end with a newline");
  std::vector<std::string> lines;
  std::string line;
  for (const char ch : text) {
    if (ch == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += ch;
    }
  }
  // A last line without its newline is still kept, so its mask is parsed although the missing
  // newline has been reported.
  if (!line.empty()) lines.push_back(line);
  if (lines.size() % 10 != 0)
    errors.push_back(where + std::to_string(lines.size()) + " lines, not a multiple of ten");

  std::vector<TMask> masks;
  // Only complete blocks of ten lines become masks: 25 lines give two masks, and the remaining
  // five are covered by the line count error alone.
  for (size_t k = 1; 10 * k <= lines.size(); ++k) {
    const size_t first = 10 * k - 10;
    // The comparison is on text, so "01" or a number followed by a carriage return is refused as
    // well.
    if (lines[first] != std::to_string(k))
      errors.push_back(where + "line " + std::to_string(first) + " is \"" + lines[first] +
                       "\", not the mask number " + std::to_string(k));
    TMask mask;
    for (int a = 0; a < 9; ++a) {
      const std::string& pattern = lines[first + 1 + a];
      bool ok = pattern.size() == 9;
      // Reading stops at the first wrong character and leaves the rest of the line open; a line of
      // the wrong length leaves all nine cells open. The mask is still stored, so later masks keep
      // their positions.
      for (int i = 0; ok && i < 9; ++i) {
        ok = pattern[i] == '*' || pattern[i] == '.';
        mask[9 * a + i] = pattern[i] == '*';
      }
      if (!ok)
        errors.push_back(where + "mask " + std::to_string(k) + " pattern line " +
                         std::to_string(a + 1) + " is not nine of \"*\" and \".\"");
    }
    masks.push_back(mask);
  }
  return masks;
}

std::array<std::string, 9> PatternLines(const TMask& mask) {
  std::array<std::string, 9> lines;
  for (int a = 0; a < 9; ++a)
    for (int i = 0; i < 9; ++i) lines[a] += mask[9 * a + i] ? '*' : '.';
  return lines;
}

// Numbers are given afresh from 1 by position, so a mask inserted or removed in the middle
// renumbers those after it. No masks give an empty text.
std::string FormatTable(const std::vector<TMask>& masks) {
  std::string text;
  for (size_t k = 0; k < masks.size(); ++k) {
    text += std::to_string(k + 1) + "\n";
    for (const std::string& line : PatternLines(masks[k])) text += line + "\n";
  }
  return text;
}

namespace {

std::string MaskName(const TTableRules& rules, size_t index) {
  return std::string(rules.name) + " " + std::to_string(index + 1);
}

void CheckOneTable(const TTableRules& rules, const std::vector<TMask>& masks,
                   std::vector<std::string>& errors) {
  const std::string where = std::string(rules.name) + ": ";
  if (static_cast<int>(masks.size()) != rules.masks) {
    errors.push_back(where + std::to_string(masks.size()) + " masks, not " +
                     std::to_string(rules.masks));
    // The checks below index the first, last and twin masks directly, so they run only once the
    // table is known to have its full size.
    return;
  }
  const auto first = PatternLines(masks.front());
  for (int a = 0; a < 9; ++a)
    if (first[a] != rules.first[a])
      errors.push_back(where + "mask 1 line " + std::to_string(a + 1) + " is " + first[a] +
                       ", not " + rules.first[a]);

  std::map<int, int> byGivens;
  for (const TMask& m : masks) ++byGivens[static_cast<int>(m.count())];
  // This direction finds givens counts that are unlisted or have the wrong number of masks; the
  // loop after it finds listed counts that no mask has. If one 32-givens mask of the first table
  // became 33, this loop would report both 7 masks with 32 and 1 with 33.
  for (const auto& [givens, count] : byGivens)
    if (!rules.byGivens.contains(givens) || rules.byGivens.at(givens) != count)
      errors.push_back(where + std::to_string(count) + " masks with " + std::to_string(givens) +
                       " givens");
  for (const auto& [givens, count] : rules.byGivens)
    if (!byGivens.contains(givens))
      errors.push_back(where + "no mask with " + std::to_string(givens) + " givens, want " +
                       std::to_string(count));
  if (static_cast<int>(masks.back().count()) != rules.lastGivens)
    errors.push_back(where + "last mask has " + std::to_string(masks.back().count()) +
                     " givens, not " + std::to_string(rules.lastGivens));

  for (size_t k = 0; k < masks.size(); ++k) {
    const int broken = BrokenPairs(masks[k]);
    // The rule is exact both ways: the declared asymmetric mask must break one pair, and it is
    // reported if it breaks none. A value of 0 matches no mask, because k + 1 starts at 1.
    const int want = static_cast<int>(k) + 1 == rules.asymmetric ? 1 : 0;
    if (broken != want)
      errors.push_back(MaskName(rules, k) + " breaks " + std::to_string(broken) +
                       " half-turn pairs, not " + std::to_string(want));
  }
  // Twin is 1-based, so 12 compares indices 11 and 12, which are masks 12 and 13.
  if (rules.twin != 0 && masks[rules.twin - 1] != masks[rules.twin])
    errors.push_back(where + "masks " + std::to_string(rules.twin) + " and " +
                     std::to_string(rules.twin + 1) + " differ");
}

}  // namespace

std::vector<std::string> CheckTables(const std::array<std::string, 3>& texts) {
  std::vector<std::string> errors;
  std::array<std::vector<TMask>, 3> tables;
  for (int t = 0; t < 3; ++t) {
    tables[t] = ParseTable(texts[t], TableRules()[t].name, errors);
    CheckOneTable(TableRules()[t], tables[t], errors);
  }
  // Repeats: every mask is new except the second of the declared twins.
  std::map<std::string, std::string> seen;
  // The map spans all three tables, so a repeat is found across levels too. Masks are compared
  // cell by cell, and a turned copy counts as a different mask.
  for (int t = 0; t < 3; ++t) {
    const TTableRules& rules = TableRules()[t];
    for (size_t k = 0; k < tables[t].size(); ++k) {
      const bool twin = rules.twin != 0 && static_cast<int>(k) == rules.twin;
      // With twin 12, k = 12 is mask 13, the second twin. It is excused only while it equals mask
      // 12; otherwise it is checked like the others.
      if (twin && tables[t][k] == tables[t][k - 1]) continue;
      // A failed emplace leaves the earlier name in place, so each further copy is reported
      // against the first mask that had the pattern.
      const auto [it, fresh] = seen.emplace(tables[t][k].to_string(), MaskName(rules, k));
      if (!fresh) errors.push_back(MaskName(rules, k) + " repeats " + it->second);
    }
  }
  return errors;
}
