// The palette's drawing and its pixel geometry, written once for the mouse,
// the keys and the painter.
//
// The counts are drawn by the game itself for each factor, from the font at
// the factor's own device pixels, like the notes' small digits: a strip per
// ink whose n-th cell is the empty cell with the small n in the count
// square. The corner they stand in is the flat cell colour in every digit's
// sprite, so a count cut from the strip lies on the digit's own pixels and
// the digit and its shadow stay exactly as drawn.
#include "render/palette.h"

#include <QFont>
#include <algorithm>

#include "board.h"
#include "platform/assets.h"
#include "platform/layout.h"
#include "platform/widgets.h"
#include "play/lit.h"
#include "render/notes.h"
#include "render/painter.h"

namespace {

QRect CountIn(int cell) {
  return CountSquare().translated(30 * cell, 0);
}

QImage MakeCountStrip(const QColor& ink, double factor) {
  // Smaller than a note and of the captions' narrow face, so a count never
  // reads as a note nor as a second digit of the one beside it.
  QFont font("DejaVu Sans Condensed");
  font.setBold(true);
  font.setPixelSize(qRound(8 * factor));
  font.setHintingPreference(QFont::PreferFullHinting);
  return SmallDigitStrip(factor, font, ink, [factor](int n) {
    return DeviceRect(TAxis::Strip, TAxis::Strip, factor, CountIn(n - 1));
  });
}

}  // namespace

void DrawPaletteBackground(TImage& palette) {
  palette.ShowPicture("TloHelp");
}

void DrawPaletteDigit(TImage& palette, bool excluded, int digit) {
  if (!IsDigit(digit)) return;
  const QPoint at = PaletteSquare(digit);
  DrawDigitAt(palette, excluded ? dsGrey : dsBronze, digit, at.x(), at.y());
}

void DrawPaletteCount(TImage& palette, bool excluded, int digit, int left) {
  if (!IsDigit(digit) || !IsDigit(left) || !SpriteEmpty) return;
  palette.DrawPiece(CountStrip(excluded, palette.Scale()), CountIn(left - 1),
                    PaletteSquare(digit) + CountSquare().topLeft());
}

void DrawPalette(TImage& palette) {
  for (int d = 1; d <= 9; ++d) {
    DrawPaletteDigit(palette, Excluded[d], d);
    DrawPaletteCount(palette, Excluded[d], d, DigitsLeft(d));
  }
}

QPoint PaletteSquare(int digit) {
  return {(digit - 1) % 3 * CellPitch + 3, (digit - 1) / 3 * CellPitch + 3};
}

QRect CountSquare() {
  return {0, 1, 6, 8};
}

const QImage& CountStrip(bool excluded, double factor) {
  if (excluded)
    return MadeStrip("LiczbySzare", factor,
                     [](double f) { return MakeCountStrip(CountInkGrey, f); });
  return MadeStrip("Liczby", factor, [](double f) { return MakeCountStrip(CountInk, f); });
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
