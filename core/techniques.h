// The steps a person takes, easiest first: a placement by a single, or an
// elimination of candidates that opens one. One table of candidates (cell x
// digit, as bit sets) is the whole state; each technique is one function
// over it, written once for every kind of unit, and the list of them in
// order is the solver's idea of difficulty. Steps come out as data; the
// words for them are play's.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "solver.h"

enum TTechnique : int32_t {
  // placements
  tqLastInUnit,    // the last empty cell of a unit
  tqHiddenSingle,  // a digit with one place left in a unit
  tqNakedSingle,   // a cell with one candidate left
  // eliminations, in the order they are tried
  tqPointing,      // a digit of a box confined to one row or column
  tqClaiming,      // a digit of a row or column confined to one box
  tqNakedPair,     // two cells of a unit with the same two candidates
  tqHiddenPair,    // two digits with the same two places in a unit
  tqNakedTriple,   // three cells of a unit holding three candidates between them
  tqHiddenTriple,  // three digits with three places between them in a unit
  tqXWing,         // a digit in two rows (columns) on the same two columns (rows)
  tqXYWing,        // a two-candidate cell and two of its peers closing on a digit
  tqSwordfish,     // the same over three rows (columns)
};

// What a puzzle needs at the least, hardest technique on its easiest path.
enum TGrade : int32_t {
  grSingles,    // singles only
  grPairs,      // pairs, triples and locked candidates
  grFishWings,  // X-Wing, Swordfish, XY-Wing
  grBeyond,     // more than these techniques
  grSeveral,    // several solutions
};

// The grade a technique belongs to.
TGrade GradeOfTechnique(TTechnique technique);

struct TElimination {
  int cell;
  int digit;
  friend bool operator==(const TElimination&, const TElimination&) = default;
};

struct TStep {
  TTechnique technique;
  std::vector<int> units;                  // the units the reasoning runs in
  std::vector<int> pattern;                // the cells that make the pattern
  uint16_t digits = 0;                     // bit d for each digit of the pattern
  std::vector<TElimination> eliminations;  // empty for a placement
  int cell = -1;                           // the placement the step leads to: cell and digit
  int digit = 0;
};

// Candidates of the empty cells, as left by the grid's digits and by the
// eliminations applied since.
struct TCandidates {
  TPuzzle grid{};
  std::array<uint16_t, 81> open{};  // bit d: digit d is still possible; 0 on filled cells

  static TCandidates Of(const TPuzzle& grid);
  void Place(int cell, int digit);
  void Apply(const std::vector<TElimination>& eliminations);
};

// The easiest single on these candidates: units before lone candidates, so
// the last cell of a unit and a digit's one place are found first.
std::optional<TStep> FindSingle(const TCandidates& candidates);
// The easiest elimination technique that removes some candidate.
std::optional<TStep> FindElimination(const TCandidates& candidates);

// The next step from the grid's digits, as a person would find it: the
// eliminations needed first (each carrying the placement they lead to), and
// the single they open last. Empty when no technique applies. The grid is
// taken to have a solution; a step on a grid without one may be wrong.
std::vector<TStep> NextHint(const TPuzzle& grid);

// The grade of a puzzle: grSeveral unless it has exactly one solution
// (callers check for none first), otherwise by solving it with the easiest
// step at every turn.
TGrade GradeOf(const TPuzzle& grid);
