// The washed strips are made from the art of each factor as it is asked for,
// once for the run, so the wash lies on exactly the pixels the plain digit
// or note has: a cell lit and put out again is the cell it was.
#include "render/lit.h"

#include <QPainter>

#include "platform/assets.h"
#include "platform/widgets.h"
#include "render/notes.h"
#include "render/painter.h"

namespace {

QImage Washed(const QImage& art) {
  QImage washed = art.convertToFormat(QImage::Format_RGB32);
  washed.setDevicePixelRatio(1);
  QPainter p(&washed);
  p.setCompositionMode(QPainter::CompositionMode_Multiply);
  p.fillRect(washed.rect(), LitWash);
  p.end();
  washed.setDevicePixelRatio(art.devicePixelRatio());
  return washed;
}

}  // namespace

const QImage* LitStripOf(TDigitStyle style, double factor) {
  const QImage* plain = style == dsBronze ? SpriteBronze : style == dsRed ? SpriteRed : nullptr;
  if (!plain) return nullptr;
  const QString name = style == dsBronze ? "CyfryBrazJasne" : "CyfryCzerwoneJasne";
  return &MadeStrip(name, factor, [style](double f) {
    return Washed(ArtAtFactor(*(style == dsBronze ? SpriteBronze : SpriteRed), f));
  });
}

void DrawLitDigit(TImage& board, TCellPos pos, TDigitStyle style, int32_t digit) {
  const QImage* strip = LitStripOf(style, board.Scale());
  if (!strip || !IsDigit(digit)) return;
  board.DrawPiece(*strip, QRect(30 * (digit - 1), 0, 30, 30), CellOrigin(pos));
}

void DrawLitNote(TImage& board, TCellPos pos, int32_t digit) {
  if (!SpriteEmpty || !IsDigit(digit)) return;
  const QImage& strip =
      MadeStrip("NotatkiJasne", board.Scale(), [](double f) { return Washed(NoteStrip(f)); });
  const QPoint square = NoteSquare(digit);
  board.DrawPiece(strip, QRect(QPoint(30 * (digit - 1), 0) + square, QSize(8, 8)),
                  CellOrigin(pos) + square);
}
