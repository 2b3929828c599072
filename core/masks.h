// The three mask tables and the choice of givens for a new game.
//
// A table is text, ten lines a mask: the mask's number, then nine pattern
// lines of nine characters, "*" a given and "." an open cell. Pattern line a
// describes board column X = a and its character i row Y = i (the board turned
// over its main diagonal). Counting lines from 0, mask k has its pattern on
// lines 10k - 9 .. 10k - 1. The last mask of each table is never drawn.
#pragma once

#include <string>
#include <vector>

using TMaskTable = std::vector<std::string>;  // the table's lines

extern const TMaskTable MEasy;    // level 1: 37 masks, 36 pickable
extern const TMaskTable MMedium;  // level 2: 160 masks, 159 pickable
extern const TMaskTable MHard;    // level 3: 62 masks, 61 pickable

// The level's table, or nullptr outside 1..3.
const TMaskTable* MaskTableForLevel(int level);

// Masks that a draw can reach for the level (36, 159, 61), 0 outside 1..3.
int PickableMasks(int level);

// Fills GivenMask from mask k (1-based) of the table.
void ReadMask(const TMaskTable& table, int k);

// One reseed, one draw, GivenMask := the drawn mask; nothing outside 1..3.
void ChooseMask(int level);
// The same draw without the reseed, for a deal that draws again.
void DrawMask(int level);

// Board cells under GivenMask become Given and Filled; Values are untouched.
void MarkGivens();

// Splits table text into lines (without line ends).
TMaskTable SplitLines(const std::string& text);
