// A complete solution in Board, made without search: one of three base grids
// through a chain of transformations that each keep a solution a solution.
#pragma once

#include "board.h"

// One reseed, then exactly twelve draws; every cell ends with Given and Filled
// false. Touches nothing but Board.
void GenerateSolution();
// The same twelve draws without the reseed: the next solution of a deal that
// draws again, from where the source stands.
void DrawSolution();

// The steps of the chain; each acts on Board and moves whole cells.
void LoadBaseGrid(int grid);                   // grid 1..3
void ShiftDigits(int n, bool up);              // n 0..8
void SwapColumnsInStack(int stack, int pair);  // pair 1: 1st/2nd, 2: 1st/3rd, 3: 2nd/3rd
void SwapRowsInBand(int band, int pair);
void SwapBands(int pair);  // 0 does nothing
void SwapStacks(int pair);
void RotateCounterClockwise();

// Row strings of the three base grids: BaseGrids[g - 1][Y - 1][X - 1].
extern const char* const BaseGrids[3][9];
