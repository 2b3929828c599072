// The program icon: a 3 x 3 block of grey cells in a dark frame, some holding
// digits in red and black. One design at every size; the small sizes keep
// fewer, larger digits so they still read as digits.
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

}  // namespace

QImage DrawAppIcon(int size) {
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
    const double cell = 9.0;
    const double pitch = 9.8;
    const double origin = (32 - 2 * pitch - cell) / 2;
    const bool small = size < 32;
    for (int c = 0; c < 3; ++c) {
      for (int r = 0; r < 3; ++r) {
        const QRectF box(origin + c * pitch, origin + r * pitch, cell, cell);
        QLinearGradient tile(0, box.top(), 0, box.bottom());
        tile.setColorAt(0, QColor(236, 234, 234));
        tile.setColorAt(1, QColor(196, 192, 192));
        p.setPen(QPen(QColor(kit::kRing), 0.5));
        p.setBrush(tile);
        p.drawRect(box);
      }
    }
    for (const Mark& mark : kMarks) {
      if (small && mark.digit != '5' && mark.digit != '3' && mark.digit != '9') continue;
      const double height = small ? 9.6 : 7.6;
      QPainterPath glyph =
          kit::TextPath(QString(QChar(mark.digit)), kit::Face::SerifCondensedBold, height * 1.37);
      const QRectF b = glyph.boundingRect();
      const QPointF centre(origin + mark.column * pitch + cell / 2,
                           origin + mark.row * pitch + cell / 2);
      glyph.translate(centre - b.center());
      p.fillPath(glyph.translated(0.35, 0.45), QColor(0, 0, 0, 70));
      p.fillPath(glyph, mark.red ? QColor(178, 20, 26) : QColor(24, 22, 24));
    }
  });
  return icon;
}
