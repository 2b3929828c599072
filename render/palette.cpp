// The palette's drawing and its pixel geometry, written once for the mouse,
// the keys and the painter.
#include "render/palette.h"

#include <algorithm>

#include "board.h"
#include "platform/assets.h"
#include "platform/widgets.h"
#include "render/painter.h"

void DrawPaletteBackground(TImage& palette) {
  palette.ShowPicture("TloHelp");
}

void DrawPaletteDigit(TImage& palette, bool excluded, int digit) {
  if (!IsDigit(digit)) return;
  const QPoint at = PaletteSquare(digit);
  DrawDigitAt(palette, excluded ? dsGrey : dsBronze, digit, at.x(), at.y());
}

void DrawPalette(TImage& palette) {
  for (int d = 1; d <= 9; ++d) DrawPaletteDigit(palette, Excluded[d], d);
}

QPoint PaletteSquare(int digit) {
  return {(digit - 1) % 3 * CellPitch + 3, (digit - 1) / 3 * CellPitch + 3};
}

int PaletteDigitAt(int x, int y) {
  const int column = x / CellPitch, row = y / CellPitch;
  // The right and bottom border lie in a fourth band that names no digit.
  if (x < 0 || y < 0 || column > 2 || row > 2) return 0;
  return column + 1 + 3 * row;
}

QPoint PalettePlace(int x, int y, QPoint board) {
  return {std::min(x + board.x() - 10, 592), std::min(y + board.y() + 10, 392)};
}
