// The deal of a new puzzle: a solution, a mask of the level, the givens. The
// game's new games and its printed booklets both deal through here, so a
// printed puzzle is one the game itself could have dealt.
#pragma once

#include <cstdint>

#include "board.h"

// Board := a solution whose cells under the level's drawn mask are Given and
// Filled (every other cell keeps its solution Value, Given and Filled false);
// GivenMask := that mask. Reseeds the random source as GenerateSolution and
// ChooseMask do.
void DealPuzzle(int level);

// The puzzle DealPuzzle deals when the clock reads msOfDay (0 .. 86,399,999),
// returned in DealPuzzle's form; Board, GivenMask and the clock are left as
// they were, so the game in progress never sees it. The clock stands still
// for the whole deal: a deal that draws again must not wait for it to move.
TBoard DealAside(int level, int64_t msOfDay);
