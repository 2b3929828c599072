// The deal, and the same deal into a board of the caller's.
#include "deal.h"

#include "generator.h"
#include "masks.h"
#include "random.h"

void DealPuzzle(int level) {
  GenerateSolution();
  ChooseMask(level);
  MarkGivens();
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
