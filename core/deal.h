// A new game's puzzle: a solution and a mask drawn as they always were, and
// drawn again, from where the random source stands, until the givens have
// exactly one solution and the grade the level promises. The game's new
// games and its printed booklets both deal through here, so a printed puzzle
// is one the game itself could have dealt.
#pragma once

#include <cstdint>

#include "board.h"
#include "techniques.h"

// Whether a puzzle of one solution and this grade suits the level (1..3):
// "Łatwa" needs singles alone, "Trudniejsza" more than singles (a locked
// candidate or a pair at least) and no more than fish and wings, "Trudna"
// chains or forcing. "Trudna" deals a puzzle that needs nets only after
// thousands of draws without one it could take.
bool SuitsLevel(int level, TGrade grade);

struct TDealt {
  int draws;  // solutions and masks drawn, the one dealt included
  TGrade grade;
  int rating = 0;  // the hardest step's rating (RateOf)
};

// Leaves Board as GenerateSolution and MarkGivens leave it and GivenMask as
// ChooseMask does, for a puzzle that suits the level. The first draw reseeds
// the source as a deal always did; the draws after it go on without.
TDealt DealPuzzle(int level);

// The givens of Board under GivenMask, as a puzzle.
TPuzzle GivensUnderMask();

// The puzzle DealPuzzle deals when the clock reads msOfDay (0 .. 86,399,999),
// returned in DealPuzzle's form; Board, GivenMask and the clock are left as
// they were, so the game in progress never sees it. The clock stands still
// for the whole deal, which draws again without reading it.
TBoard DealAside(int level, int64_t msOfDay);

// A fuzzer's seam. With the clock fixed (SetTimeOfDay) and no draws scripted,
// a deal is a function of its level and its millisecond. While remembering is
// on, such a deal over a board whose cells carry nothing in their alignment
// bytes (which travel with the cells) is made once and given back from memory
// after, with Board, GivenMask, the random source and the result as that deal
// left them. play_fuzz deals the same few hundred puzzles millions of times;
// the game never turns it on. Turning it off forgets what was remembered.
void RememberDeals(bool on);
