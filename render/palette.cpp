// The palette's drawing, placement and picking. The pick goes to the cell the
// palette was opened for: its grey digits were computed for that cell, and the
// arrows may have moved the cursor since.
#include "render/palette.h"

#include <algorithm>

#include "platform/assets.h"
#include "play/input.h"
#include "play/state.h"
#include "render/painter.h"
#include "rules.h"
#include "ui/UGlowny.h"

namespace {
TCellPos paletteCell{};  // the cell the open palette stands for
}  // namespace

void DrawPaletteBackground() {
  FGlowny->ImHelp->ShowPicture("TloHelp");
}

void DrawPaletteDigit(bool excluded, int digit) {
  const QImage* strip = excluded ? SpriteGrey : SpriteBronze;
  if (!strip || !IsDigit(digit)) return;
  const int x = (digit - 1) % 3 * CellPitch + 3;
  const int y = (digit - 1) / 3 * CellPitch + 3;
  FGlowny->ImHelp->DrawPiece(*strip, QRect(30 * (digit - 1), 0, 30, 30), QPoint(x, y));
}

void DrawPalette() {
  for (int d = 1; d <= 9; ++d) DrawPaletteDigit(Excluded[d], d);
}

void ShowPalette(TCellPos pos, int x, int y) {
  paletteCell = pos;
  ComputeExcluded(pos);
  DrawPalette();
  QWidget* panel = FGlowny->PHelp;
  const QWidget* board = FGlowny->PPlansza;
  panel->move(std::min(x + board->x() - 10, 592), std::min(y + board->y() + 10, 392));
  panel->show();
}

void ImHelpMouseDown(int x, int y) {
  HidePopups();
  PickPaletteDigit(x, y);
}

int PaletteDigitAt(int x, int y) {
  const int column = x / CellPitch, row = y / CellPitch;
  // The right and bottom border lie in a fourth band that names no digit.
  if (x < 0 || y < 0 || column > 2 || row > 2) return 0;
  return column + 1 + 3 * row;
}

bool PickPaletteDigit(int x, int y) {
  const int d = PaletteDigitAt(x, y);
  if (!IsDigit(d) || Excluded[d]) return false;
  // Keys do not close the palette: the board may have changed since it opened,
  // and a game the keys finished meanwhile takes no more digits. The
  // placement refuses both, silently: a pick is no typed clash.
  return EnterDigit(paletteCell, d) == enPlaced;
}
