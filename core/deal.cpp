// The deal's loop, and the memory of deals a fuzzer may turn on. Reseeding
// again inside the loop would read the same millisecond and repeat the draw
// just thrown away, so only the first draw reseeds. A draw is graded only as
// far as its level needs: the solve stops at the first step the level cannot
// take.
#include "deal.h"

#include <map>
#include <optional>
#include <utility>

#include "board.h"
#include "generator.h"
#include "masks.h"
#include "random.h"

namespace {

// Far beyond any level's need (the worst of 10,000 "Trudna" deals took 2,124
// draws): a source that never yields a fit cannot hang the game.
constexpr int kMostDraws = 100000;

// "Trudna" deals a puzzle that needs nets only when this many draws in a row
// gave none it could take without them.
constexpr int kNetsAfter = 5000;

TGrade MostOf(int level) {
  return level == 1 ? grSingles : level == 2 ? grFishWings : grForcing;
}

struct TRemembered {
  TBoard board;
  TGivenMask mask;
  std::mt19937 engine;
  TDealt dealt;
};
bool remembering = false;
std::map<std::pair<int, int64_t>, TRemembered> remembered;

bool AlignmentBytesClear() {
  for (const auto& column : Board.Cells)
    for (const TCell& c : column)
      if (c.Align[0] || c.Align[1]) return false;
  return true;
}

// The key a deal is remembered by, while it can be: see RememberDeals.
std::optional<std::pair<int, int64_t>> RememberedKey(int level) {
  if (!remembering || FixedTimeOfDay() < 0 || ScriptedDrawsLeft() > 0 || !AlignmentBytesClear())
    return std::nullopt;
  return std::pair(level, FixedTimeOfDay());
}

}  // namespace

bool SuitsLevel(int level, TGrade grade) {
  switch (level) {
    case 1: return grade == grSingles;
    case 2: return grade == grPairs || grade == grFishWings;
    default: return grade == grChains || grade == grForcing;
  }
}

TPuzzle GivensUnderMask() {
  TPuzzle givens{};
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y)
      if (GivenMask(x, y)) givens[CellIndex(x, y)] = uint8_t(Board(x, y).Value);
  return givens;
}

TDealt DealPuzzle(int level) {
  const auto key = RememberedKey(level);
  if (const auto it = key ? remembered.find(*key) : remembered.end(); it != remembered.end()) {
    Board = it->second.board;
    GivenMask = it->second.mask;
    SetRandomEngine(it->second.engine);
    return it->second.dealt;
  }
  GenerateSolution();
  ChooseMask(level);
  TDealt dealt{1, grSeveral};
  for (;; ++dealt.draws) {
    const TPuzzle givens = GivensUnderMask();
    const TPuzzleGrade rated = CountSolutions(givens, 2) == 1
                                   ? RateWithin(givens, MostOf(level), dealt.draws > kNetsAfter)
                                   : TPuzzleGrade{};
    dealt.grade = rated.grade;
    dealt.rating = rated.rating;
    if (SuitsLevel(level, dealt.grade) || dealt.draws >= kMostDraws) break;
    DrawSolution();
    DrawMask(level);
  }
  MarkGivens();
  if (key) remembered.emplace(*key, TRemembered{Board, GivenMask, RandomEngine(), dealt});
  return dealt;
}

void RememberDeals(bool on) {
  remembering = on;
  if (!on) remembered.clear();
}

TBoard DealAside(int level, int64_t msOfDay) {
  // The deal writes only Board and GivenMask, and reads the clock through
  // Randomize: both globals are kept around it and the clock is fixed for it.
  const TBoard board = Board;
  const TGivenMask mask = GivenMask;
  SetTimeOfDay(msOfDay);
  DealPuzzle(level);
  SetTimeOfDay(-1);
  const TBoard dealt = Board;
  Board = board;
  GivenMask = mask;
  return dealt;
}
