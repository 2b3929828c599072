// Note glyphs are drawn by the game itself for each factor, from the font at
// the factor's own device pixels, over the empty cell's own pixels: a strip
// of nine cells, the n-th the empty cell with the small n at its place. A
// note is the square of its digit cut from that strip and laid where the
// layout puts that square in the board's cell, so the cell's shading runs on
// under the digits and every factor's glyph is as sharp as its font.
#include "render/notes.h"

#include <QFont>
#include <QPainter>

#include "platform/assets.h"
#include "platform/layout.h"
#include "platform/widgets.h"
#include "render/painter.h"

namespace {

constexpr int kSquare = 8;

QRect SquareIn(int cell, int digit) {
  return QRect(QPoint(30 * cell, 0) + NoteSquare(digit), QSize(kSquare, kSquare));
}

QImage MakeNoteStrip(double factor) {
  QFont font("DejaVu Sans");
  font.setBold(true);
  font.setPixelSize(qRound(9 * factor));
  font.setHintingPreference(QFont::PreferFullHinting);
  return SmallDigitStrip(factor, font, NoteInk, [factor](int d) {
    const QRect box = DeviceRect(TAxis::Strip, TAxis::Strip, factor, SquareIn(d - 1, d));
    return box.adjusted(0, 0, 0, qRound(factor));
  });
}

}  // namespace

QImage SmallDigitStrip(double factor, const QFont& font, const QColor& ink,
                       const std::function<QRect(int digit)>& deviceBox) {
  const int side = LayoutOf(factor).cell;
  QImage strip(9 * side, side, QImage::Format_RGB32);
  QPainter p(&strip);
  const QImage& empty = ArtAtFactor(*SpriteEmpty, factor);
  for (int d = 1; d <= 9; ++d)
    p.drawImage(QRect(DeviceCellOrigin(TAxis::Strip, factor, d - 1), 0, side, side), empty,
                QRect(0, 0, side, side));
  p.setFont(font);
  p.setPen(ink);
  for (int d = 1; d <= 9; ++d) p.drawText(deviceBox(d), Qt::AlignCenter, QString::number(d));
  p.end();
  strip.setDevicePixelRatio(factor);
  return strip;
}

QPoint NoteSquare(int digit) {
  return {2 + (digit - 1) % 3 * 9, 2 + (digit - 1) / 3 * 9};
}

const QImage& NoteStrip(double factor) {
  return MadeStrip("Notatki", factor, MakeNoteStrip);
}

void DrawNotes(TImage& board, TCellPos pos, uint16_t notes) {
  DrawEmptyCell(board, pos);
  if (!SpriteEmpty) return;
  const QImage& strip = NoteStrip(board.Scale());
  const QPoint o = CellOrigin(pos);
  for (int d = 1; d <= 9; ++d)
    if (notes >> d & 1) board.DrawPiece(strip, SquareIn(d - 1, d), o + NoteSquare(d));
}
