// The load rule of a board file, written again for the fuzz targets to check
// the game's own against: any cell that is given or filled holds a digit.
#pragma once

#include "board.h"

inline bool Playable(const TBoard& b) {
  for (const auto& column : b.Cells)
    for (const TCell& c : column)
      if ((c.Given || c.Filled) && !IsDigit(c.Value)) return false;
  return true;
}
