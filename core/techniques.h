// The steps a person takes, easiest first: a placement by a single, or an
// elimination of candidates that opens one. One table of candidates (cell x
// digit, as bit sets) is the whole state; each technique is one function
// over it, written once for every kind of unit, and the list of them in
// order is the solver's idea of difficulty. Steps come out as data; the
// words for them are play's.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "solver.h"

enum TTechnique : int32_t {
  // placements
  tqLastInUnit,    // the last empty cell of a unit
  tqHiddenSingle,  // a digit with one place left in a unit
  tqNakedSingle,   // a cell with one candidate left
  // eliminations (tried in the order of their rating, RatingOfTechnique)
  tqPointing,      // a digit of a box confined to one row or column
  tqClaiming,      // a digit of a row or column confined to one box
  tqNakedPair,     // two cells of a unit with the same two candidates
  tqHiddenPair,    // two digits with the same two places in a unit
  tqNakedTriple,   // three cells of a unit holding three candidates between them
  tqHiddenTriple,  // three digits with three places between them in a unit
  tqXWing,         // a digit in two rows (columns) on the same two columns (rows)
  tqXYWing,        // a two-candidate cell and two of its peers closing on a digit
  tqSwordfish,     // the same over three rows (columns)
  // past the fish: wings, single-digit patterns, uniqueness, chains, forcing
  tqXYZWing,           // a three-candidate cell and two two-candidate peers closing on a digit
  tqSkyscraper,        // a digit's two conjugate pairs in parallel lines, one end shared in line
  tqTwoStringKite,     // a digit's conjugate pairs in a row and a column, joined in a box
  tqTurbotFish,        // a digit's two conjugate pairs joined by a weak link
  tqSimpleColouring,   // a digit's conjugate chains coloured in two colours
  tqRemotePair,        // a chain of cells holding the same two candidates
  tqXChain,            // one digit, strong and weak links alternating
  tqXYChain,           // two-candidate cells, each link a cell's other digit
  tqUniqueRectangle1,  // four cells of two boxes that would hold two digits both ways
  tqUniqueRectangle2,  // the same with one extra digit in both roof cells
  tqBugPlusOne,        // every open cell but one holds two candidates
  tqAlternatingChain,  // any digits, strong and weak links alternating, grouped nodes too
  tqAlsXz,             // two almost locked sets joined by a restricted common digit
  tqCellForcing,       // every candidate of a cell leads to the same conclusion
  tqUnitForcing,       // every place of a digit in a unit leads to the same conclusion
  tqNishio,            // a candidate that, assumed, leads to a contradiction
  tqDynamicForcing,    // forcing chains that branch and join (nets)
};

// What a puzzle needs at the least, hardest technique on its easiest path.
enum TGrade : int32_t {
  grSingles,    // singles only
  grPairs,      // pairs, triples and locked candidates
  grFishWings,  // fish, wings and the single-digit patterns
  grChains,     // colouring, chains, uniqueness, almost locked sets
  grForcing,    // forcing chains and nets
  grSeveral,    // several solutions
};

// The grade a technique belongs to. A switch without a default: a new
// technique without its grade does not compile.
constexpr TGrade GradeOfTechnique(TTechnique technique) {
  switch (technique) {
    case tqLastInUnit:
    case tqHiddenSingle:
    case tqNakedSingle: return grSingles;
    case tqPointing:
    case tqClaiming:
    case tqNakedPair:
    case tqHiddenPair:
    case tqNakedTriple:
    case tqHiddenTriple: return grPairs;
    case tqXWing:
    case tqXYWing:
    case tqSwordfish:
    case tqXYZWing:
    case tqSkyscraper:
    case tqTwoStringKite:
    case tqTurbotFish: return grFishWings;
    case tqSimpleColouring:
    case tqRemotePair:
    case tqXChain:
    case tqXYChain:
    case tqUniqueRectangle1:
    case tqUniqueRectangle2:
    case tqBugPlusOne:
    case tqAlternatingChain:
    case tqAlsXz: return grChains;
    case tqCellForcing:
    case tqUnitForcing:
    case tqNishio:
    case tqDynamicForcing: return grForcing;
  }
  return grForcing;
}

// Where a technique stands on the one ladder of difficulty, in tenths
// (singles from 10, chains around 65, nets up to 96). Techniques are tried
// in this order.
constexpr int RatingOfTechnique(TTechnique technique) {
  switch (technique) {
    case tqLastInUnit: return 10;
    case tqHiddenSingle: return 15;
    case tqNakedSingle: return 23;
    case tqPointing: return 26;
    case tqClaiming: return 28;
    case tqNakedPair: return 30;
    case tqXWing: return 32;
    case tqHiddenPair: return 34;
    case tqNakedTriple: return 36;
    case tqSwordfish: return 38;
    case tqHiddenTriple: return 40;
    case tqSkyscraper: return 40;
    case tqTwoStringKite: return 41;
    case tqXYWing: return 42;
    case tqTurbotFish: return 42;
    case tqXYZWing: return 44;
    case tqSimpleColouring: return 45;
    case tqRemotePair: return 45;
    case tqUniqueRectangle1: return 45;
    case tqUniqueRectangle2: return 46;
    case tqBugPlusOne: return 56;
    case tqXChain: return 66;
    case tqXYChain: return 68;
    case tqAlternatingChain: return 70;
    case tqAlsXz: return 75;
    case tqCellForcing: return 80;
    case tqUnitForcing: return 82;
    case tqNishio: return 85;
    case tqDynamicForcing: return 90;
  }
  return 90;
}

struct TElimination {
  int cell;
  int digit;
  friend bool operator==(const TElimination&, const TElimination&) = default;
};

// One node of a chain: a candidate, or a grouped node (a digit's cells of a
// box within one row or column), and how it follows from the node before it.
// A strong link: if the node before is false, this one is true. A weak link:
// if the node before is true, this one is false. The first node's flag says
// whether the chain starts by taking it as false (strong) or true (weak).
struct TLink {
  int cell;  // the node's cell; for a group, its first cell
  int digit;
  bool strong;
  std::vector<int> group{};  // a group's other cells, in rising order; empty for one cell
  friend bool operator==(const TLink&, const TLink&) = default;
};
using TChain = std::vector<TLink>;

struct TStep {
  TTechnique technique;
  std::vector<int>
      units;  // the units the reasoning runs in, in a chain's order; a fish's base lines
  std::vector<int> pattern;                // the cells that make the pattern
  uint16_t digits = 0;                     // bit d for each digit of the pattern
  std::vector<TElimination> eliminations;  // empty for a placement
  int cell = -1;                           // the placement the step leads to: cell and digit
  int digit = 0;
  std::vector<int> cover{};        // a fish's cover lines; empty for other steps
  TChain chain{};                  // a chain's links in order; empty where none
  std::vector<TChain> branches{};  // a forcing step's branches, each a chain
};

// Candidates of the empty cells, as left by the grid's digits and by the
// eliminations applied since.
struct TCandidates {
  TPuzzle grid{};
  std::array<uint16_t, 81> open{};  // bit d: digit d is still possible; 0 on filled cells
  // The grid is known to have exactly one solution (a deal, a locked puzzle
  // the counter found unique): only then may a step rest on there being no
  // second one (unique rectangles, BUG+1).
  bool oneSolution = false;

  static TCandidates Of(const TPuzzle& grid);
  void Place(int cell, int digit);
  void Apply(const std::vector<TElimination>& eliminations);
};

// A technique's finder: the first pattern of the technique on these
// candidates that removes something (or places a digit), or none.
using TFinder = std::optional<TStep> (*)(const TCandidates&);

// One row of the solver's table: a technique, its grade and rating, and its
// finder. A row whose technique rests on there being one solution is tried
// only on candidates known to have one.
struct TTechniqueRow {
  TTechnique technique;
  TGrade grade;
  int rating;
  TFinder find;
  bool needsOneSolution;
};

// Every technique the solver knows, in the order it tries them: by rating,
// singles first.
std::span<const TTechniqueRow> TechniqueTable();

// The easiest single on these candidates: units before lone candidates, so
// the last cell of a unit and a digit's one place are found first.
std::optional<TStep> FindSingle(const TCandidates& candidates);
// The easiest elimination technique that removes some candidate.
std::optional<TStep> FindElimination(const TCandidates& candidates);

// The next step from the grid's digits, as a person would find it: the
// eliminations needed first (each carrying the placement they lead to), and
// the single they open last. Empty when no technique applies. The grid is
// taken to have a solution; a step on a grid without one may be wrong.
// oneSolution: the grid is known to have exactly one (see TCandidates).
std::vector<TStep> NextHint(const TPuzzle& grid, bool oneSolution = false);

// The grade of a puzzle: grSeveral unless it has exactly one solution
// (callers check for none first), otherwise by solving it with the easiest
// step at every turn, the uniqueness techniques among them since the count
// has just found the one solution.
TGrade GradeOf(const TPuzzle& grid);

// A puzzle's grade with its number on the ladder, in tenths: the rating of
// the hardest step on the easiest path. grSeveral (rating 0) unless the
// puzzle has exactly one solution.
struct TPuzzleGrade {
  TGrade grade = grSeveral;
  int rating = 0;
  friend bool operator==(const TPuzzleGrade&, const TPuzzleGrade&) = default;
};
TPuzzleGrade RateOf(const TPuzzle& grid);
// The same on a puzzle already counted to one solution, given up (grSeveral)
// as soon as a step is graded harder than most, or is a net where nets are
// not wanted: a deal grades a draw only as far as its level needs.
TPuzzleGrade RateWithin(const TPuzzle& grid, TGrade most, bool nets);
