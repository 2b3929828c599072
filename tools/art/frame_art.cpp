// Window metal and inlaid decoration; see frame_art.h.
#include "frame_art.h"

#include <algorithm>
#include <cmath>

#include "paint_kit.h"

namespace {

const QColor kBronze(192, 170, 132);
const QColor kBronzeShade(10, 8, 8, 150);

// The outline of one stroke whose width follows a swell of sin(pi t): both
// sides are walked along the path and joined into one closed shape.
QPainterPath TaperedOutline(const QPainterPath& stroke, double width) {
  constexpr int kSteps = 160;
  QPolygonF left;
  QPolygonF right;
  for (int i = 0; i <= kSteps; ++i) {
    const double t = static_cast<double>(i) / kSteps;
    const QPointF at = stroke.pointAtPercent(t);
    const double angle = stroke.angleAtPercent(t) * M_PI / 180.0;
    // angleAtPercent counts counter-clockwise with y up; the normal in
    // screen coordinates is therefore (sin, cos).
    const QPointF normal(std::sin(angle), std::cos(angle));
    const double half = 0.5 * (0.25 + width * std::pow(std::sin(M_PI * t), 0.8));
    left << at + normal * half;
    right.prepend(at - normal * half);
  }
  QPainterPath outline;
  outline.addPolygon(left + right);
  outline.closeSubpath();
  return outline;
}

}  // namespace

QImage DrawMetal(int width, int height, int originX, int originY) {
  QImage metal = kit::Canvas(width, height, QImage::Format_RGB32);
  const QColor top = QColor(kit::kBodyLight);
  const QColor bottom = QColor(kit::kBodyDark);
  for (int y = 0; y < metal.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(metal.scanLine(y));
    const double wy = kit::Logical(y) + originY;
    const QColor base = kit::Mix(top, bottom, std::clamp(wy / 500.0, 0.0, 1.0));
    for (int x = 0; x < metal.width(); ++x) {
      const double wx = kit::Logical(x) + originX;
      // Long horizontal brush marks over a broad, slow sheen, and a light
      // falling from the upper left that dies away toward the lower right.
      const double brush =
          0.6 * kit::Grain(wx, wy * 9.0, 9.0, 11) + 0.4 * kit::Grain(wx * 0.25, wy * 4.0, 3.0, 12);
      const double sheen = kit::Grain(wx, wy, 180.0, 13);
      const double dx = (wx - 180) / 520.0;
      const double dy = (wy - 60) / 420.0;
      const double light = 9.0 * std::exp(-(dx * dx + dy * dy) * 2.2);
      const double d = 3.2 * brush + 4.0 * sheen + light;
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
  painter.setPen(QPen(kBronzeShade, width * 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(path.translated(0.4, 0.7));
  painter.setPen(QPen(kBronze, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(path);
  painter.restore();
}

void InlayTapered(QPainter& painter, const std::vector<QPainterPath>& strokes, double width) {
  painter.save();
  painter.setPen(Qt::NoPen);
  for (const QPainterPath& stroke : strokes) {
    const QPainterPath outline = TaperedOutline(stroke, width);
    painter.setBrush(kBronzeShade);
    painter.drawPath(outline.translated(0.45, 0.75));
  }
  for (const QPainterPath& stroke : strokes) {
    const QPainterPath outline = TaperedOutline(stroke, width);
    QLinearGradient shine(0, 0, 0, 24);
    shine.setColorAt(0, kBronze.lighter(118));
    shine.setColorAt(1, kBronze.darker(112));
    painter.setBrush(shine);
    painter.drawPath(outline);
  }
  painter.restore();
}

std::vector<QPainterPath> CornerFlourish(bool mirrored) {
  std::vector<QPainterPath> strokes(4);
  // The main line runs in along the edge and rolls down into a spiral,
  QPainterPath& main = strokes[0];
  main.moveTo(86, 3.5);
  main.cubicTo(60, 3.5, 34, 2.5, 20, 4.5);
  main.cubicTo(8, 6.5, 3, 13, 5, 19);
  main.cubicTo(7, 24.5, 16, 23.5, 15.5, 17.5);
  main.cubicTo(15, 13.5, 10, 13.5, 10.2, 17.2);
  // a tendril curls back under it,
  QPainterPath& tendril = strokes[1];
  tendril.moveTo(22, 4.6);
  tendril.cubicTo(27, 11.5, 38, 13, 44, 9.5);
  tendril.cubicTo(48, 7, 45, 3.8, 41.5, 6.6);
  // a smaller one further along,
  QPainterPath& small = strokes[2];
  small.moveTo(46, 3.4);
  small.cubicTo(51, 8.5, 60, 9, 64, 6.5);
  small.cubicTo(66.5, 4.8, 64.5, 2.8, 62.5, 4.6);
  // and a short leaf on the outer side of the spiral.
  QPainterPath& leaf = strokes[3];
  leaf.moveTo(4.6, 14);
  leaf.cubicTo(1.5, 10.5, 1.2, 7.5, 2.5, 4.5);
  if (mirrored) {
    QTransform flip;
    flip.scale(-1, 1);
    for (QPainterPath& stroke : strokes) stroke = flip.map(stroke);
  }
  return strokes;
}

std::vector<QPainterPath> Hairline(double x1, double x2, double y) {
  QPainterPath line;
  line.moveTo(x1, y);
  line.lineTo(x2, y);
  return {line};
}
