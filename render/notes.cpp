// Note glyphs are drawn once per scale from the font, at the surface's own
// device pixels, over the empty cell's own pixels: each square is cut from
// the place it covers, so the cell's shading runs on under the digits.
#include "render/notes.h"

#include <QFont>
#include <QHash>
#include <QPainter>

#include "platform/assets.h"
#include "platform/widgets.h"
#include "render/painter.h"

namespace {

constexpr int kSquare = 8;

// Nine squares in a row, the empty cell's pixels with a digit on each.
const QImage& NoteStrip(int scale) {
  static QHash<int, QImage> strips;
  auto found = strips.find(scale);
  if (found != strips.end()) return *found;
  QImage strip(9 * kSquare * scale, kSquare * scale, QImage::Format_RGB32);
  strip.setDevicePixelRatio(scale);
  QPainter p(&strip);
  const QImage& empty = ArtAtScale(*SpriteEmpty, scale);
  QFont font("DejaVu Sans");
  font.setBold(true);
  font.setPixelSize(9);
  font.setHintingPreference(QFont::PreferFullHinting);
  p.setFont(font);
  p.setPen(NoteInk);
  p.setRenderHint(QPainter::TextAntialiasing);
  for (int d = 1; d <= 9; ++d) {
    const QRect box((d - 1) * kSquare, 0, kSquare, kSquare);
    const QPoint in = NoteSquare(d);
    p.drawImage(box, empty, QRectF(in * scale, QSizeF(kSquare, kSquare) * scale));
    p.drawText(box.adjusted(0, 0, 0, 1), Qt::AlignCenter, QString::number(d));
  }
  return *strips.insert(scale, strip);
}

}  // namespace

QPoint NoteSquare(int digit) {
  return {2 + (digit - 1) % 3 * 9, 2 + (digit - 1) / 3 * 9};
}

void DrawNotes(TImage& board, TCellPos pos, uint16_t notes) {
  DrawEmptyCell(board, pos);
  if (!SpriteEmpty) return;
  const QImage& strip = NoteStrip(board.Scale());
  const QPoint o = CellOrigin(pos);
  for (int d = 1; d <= 9; ++d)
    if (notes >> d & 1)
      board.DrawPiece(strip, QRect((d - 1) * kSquare, 0, kSquare, kSquare), o + NoteSquare(d));
}
