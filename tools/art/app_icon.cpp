// The program icon: a 3 x 3 block of grey cells in a dark frame, some holding
// digits in red and black. One design at every size; at 16 pixels dots stand
// in for the digits, so the block stays crisp.
#include <QPainter>

#include "art.h"
#include "paint_kit.h"

namespace {

struct Mark {
  int column;
  int row;
  char digit;
  bool red;
};

constexpr Mark kMarks[] = {{0, 0, '3', false}, {2, 0, '7', true},  {1, 1, '5', true},
                           {0, 2, '1', true},  {2, 2, '9', false}, {1, 2, '4', false}};

// At 16 pixels no digit can be drawn: each cell is a crisp 4 x 4 tile on
// whole pixels and a digit shows as a 2 x 2 dot of its colour.
QImage DrawTinyIcon() {
  QImage icon(16, 16, QImage::Format_ARGB32);
  icon.fill(QColor(40, 38, 40));
  for (QPoint corner : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15)}) {
    icon.setPixel(corner, qRgba(0, 0, 0, 0));
  }
  QPainter p(&icon);
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 3; ++r) {
      p.fillRect(1 + 5 * c, 1 + 5 * r, 4, 4, QColor(222, 220, 220));
      p.fillRect(1 + 5 * c, 1 + 5 * r, 4, 1, QColor(242, 240, 240));
    }
  }
  for (const Mark& mark : kMarks) {
    p.fillRect(2 + 5 * mark.column, 2 + 5 * mark.row, 2, 2,
               mark.red ? QColor(190, 22, 28) : QColor(24, 22, 24));
  }
  return icon;
}

}  // namespace

QImage DrawAppIcon(int size) {
  if (size <= 16) return DrawTinyIcon();
  const double unit = size / 32.0;
  QImage icon = kit::Render(size, size, [&](QPainter& p) {
    p.scale(unit, unit);
    // Frame: dark rounded block with a bevelled rim.
    QLinearGradient frame(0, 0, 0, 32);
    frame.setColorAt(0, QColor(92, 88, 90));
    frame.setColorAt(1, QColor(34, 32, 34));
    p.setPen(QPen(QColor(14, 12, 14), 0.8));
    p.setBrush(frame);
    p.drawRoundedRect(QRectF(0.4, 0.4, 31.2, 31.2), 4, 4);
    // Tiles on whole pixels at every size drawn this way (32 to 256); the
    // frame showing between them is the grid.
    const double cell = 8.0;
    const double pitch = 10.0;
    const double origin = 2.0;
    for (int c = 0; c < 3; ++c) {
      for (int r = 0; r < 3; ++r) {
        const QRectF box(origin + c * pitch, origin + r * pitch, cell, cell);
        QLinearGradient tile(0, box.top(), 0, box.bottom());
        tile.setColorAt(0, QColor(240, 238, 238));
        tile.setColorAt(1, QColor(200, 196, 196));
        p.fillRect(box, tile);
      }
    }
    for (const Mark& mark : kMarks) {
      QPainterPath glyph =
          kit::TextPath(QString(QChar(mark.digit)), kit::Face::SerifCondensedBold, 6.8 * 1.37);
      const QRectF b = glyph.boundingRect();
      const QPointF centre(origin + mark.column * pitch + cell / 2,
                           origin + mark.row * pitch + cell / 2);
      glyph.translate(centre - b.center());
      p.fillPath(glyph.translated(0.3, 0.4), QColor(0, 0, 0, 70));
      p.fillPath(glyph, mark.red ? QColor(178, 20, 26) : QColor(24, 22, 24));
    }
  });
  return icon;
}
