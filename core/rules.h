// The rules of the puzzle applied to Board: whether a digit may stand in a
// cell, which digits a cell still has open, and the one-pass fill of every
// empty cell with a single open digit. Nothing here draws or waits.
#pragma once

#include <functional>
#include <vector>

#include "board.h"

// True when Digit stands in no other cell of the column, row and box of Pos.
// The scans run column, row, box; the first clash found is stored in
// ConflictPos and ends the check. On success ConflictPos is left alone.
bool CanPlace(TCellPos Pos, int Digit);

// Excluded[d] := some other Filled cell of Pos's column, row or box shows d.
void ComputeExcluded(TCellPos Pos);

// Number of digits not Excluded; Last := the highest of them (untouched if none).
int CountCandidates(int& Last);

// One pass, X outer: fills each open cell with a single candidate, counting it
// into FilledCount. Returns the cells filled, in order.
std::vector<TCellPos> FillSingles();
// The same pass, with each single put in by place, which must fill the cell
// and count it before the pass looks at the next one.
using TPlaceDigit = std::function<void(TCellPos pos, int digit)>;
std::vector<TCellPos> FillSingles(const TPlaceDigit& place);
