// Window metal and engraved decoration; see frame_art.h.
#include "frame_art.h"

#include <algorithm>
#include <cmath>

#include "paint_kit.h"

QImage DrawMetal(int width, int height, int originX, int originY) {
  QImage metal(width, height, QImage::Format_RGB32);
  const QColor top = QColor(kit::kBodyLight);
  const QColor bottom = QColor(kit::kBodyDark);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(metal.scanLine(y));
    const int wy = y + originY;
    const QColor base = kit::Mix(top, bottom, std::clamp(wy / 500.0, 0.0, 1.0));
    for (int x = 0; x < width; ++x) {
      const int wx = x + originX;
      // Long horizontal brush marks over a broad, slow sheen.
      const double brush =
          0.6 * kit::Grain(wx, wy * 9.0, 9.0, 11) + 0.4 * kit::Grain(wx * 0.25, wy * 4.0, 3.0, 12);
      const double sheen = kit::Grain(wx, wy, 180.0, 13);
      const double d = 3.2 * brush + 5.0 * sheen;
      row[x] = qRgb(std::clamp(static_cast<int>(std::lround(base.red() + d)), 0, 255),
                    std::clamp(static_cast<int>(std::lround(base.green() + d)), 0, 255),
                    std::clamp(static_cast<int>(std::lround(base.blue() + d * 1.05)), 0, 255));
    }
  }
  return metal;
}

void Engrave(QPainter& painter, const QPainterPath& path, double width) {
  painter.save();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(
      QPen(QColor(150, 146, 148, 120), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(path.translated(0.5, 0.6));
  painter.setPen(QPen(QColor(12, 10, 12, 210), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(path);
  painter.restore();
}

void Inlay(QPainter& painter, const QPainterPath& path, double width) {
  painter.save();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(
      QPen(QColor(10, 8, 8, 150), width * 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(path.translated(0.4, 0.7));
  painter.setPen(QPen(QColor(186, 164, 128), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(path);
  painter.restore();
}

QPainterPath CornerFlourish(bool mirrored) {
  QPainterPath path;
  // A long sweep along the top edge that rolls into a curl,
  path.moveTo(4, 22);
  path.cubicTo(6, 10, 14, 5, 28, 5);
  path.cubicTo(48, 5, 62, 6, 84, 5);
  // the curl at the corner,
  path.moveTo(4, 22);
  path.cubicTo(3, 28, 12, 30, 14, 23);
  path.cubicTo(15.5, 18, 10, 16.5, 9, 20.5);
  // and two leaves along the sweep.
  path.moveTo(22, 6);
  path.cubicTo(27, 14, 36, 15, 42, 11);
  path.cubicTo(36, 9, 30, 9.5, 26, 12);
  path.moveTo(48, 5.6);
  path.cubicTo(52, 11, 58, 12, 64, 10);
  if (!mirrored) return path;
  QTransform flip;
  flip.scale(-1, 1);
  return flip.map(path);
}
