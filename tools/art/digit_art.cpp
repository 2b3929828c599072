// The digit sprites: bold serif figures lit from the upper left, with a soft
// shadow to the lower right. The givens are dark red, the player's digits dark
// metal with lighter highlights, both at least 4.5:1 against the cell; the
// overlay digits a flat light grey that reads as a hint, not an entry.
//
// A sprite is drawn opaquely over a cell and its frame ring, so every pixel of
// the glyph and its shadow stays inside x 6..26, y 3..27 of the square (the
// frame runs one pixel inside the square's edge); outside that box the square
// is the cell colour exactly, and a glyph drawn into a cell shows no edge.
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "art.h"
#include "paint_kit.h"
#include "platform/layout.h"

namespace {

constexpr int kBoxLeft = 6;
constexpr int kBoxRight = 26;
constexpr int kBoxTop = 3;
constexpr int kBoxBottom = 27;

struct Look {
  double height;  // figure height in pixels
  double centreX;
  double baseline;
};

// The glyph sits a little left of and above the box's centre so its shadow,
// which falls down and right, still ends inside the box.
Look LookOf(DigitStyle style) {
  if (style == DigitStyle::Grey) return {17.0, 15.5, 23.5};
  return {20.0, 15.4, 24.4};
}

QPainterPath FigurePath(int digit, const Look& look) {
  constexpr double kProbe = 100.0;
  const QPainterPath probe = kit::TextPath("0", kit::Face::SerifCondensedBold, kProbe);
  const double size = kProbe * look.height / probe.boundingRect().height();
  QPainterPath path = kit::TextPath(QString::number(digit), kit::Face::SerifCondensedBold, size);
  const QRectF bounds = path.boundingRect();
  return path.translated(look.centreX - bounds.center().x(), look.baseline);
}

// The part of the glyph that a copy moved by (dx, dy) does not cover: a thin
// rim on the side facing away from the move.
QImage Rim(const QPainterPath& glyph, QColor colour, double dx, double dy) {
  return kit::Render(kCellSize, kCellSize, [&](QPainter& p) {
    p.fillPath(glyph, colour);
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    p.fillPath(glyph.translated(dx, dy), Qt::black);
  });
}

QImage Body(const QPainterPath& glyph, DigitStyle style, const Look& look) {
  const double top = look.baseline - look.height;
  return kit::Render(kCellSize, kCellSize, [&](QPainter& p) {
    QLinearGradient fill(0, top, 0, look.baseline);
    switch (style) {
      case DigitStyle::Red:
        // A dark red, deepest at the foot: the givens must read at a glance.
        fill.setColorAt(0.0, QColor(132, 20, 24));
        fill.setColorAt(0.45, QColor(118, 12, 18));
        fill.setColorAt(1.0, QColor(90, 6, 12));
        break;
      case DigitStyle::Bronze:
        // Dark brushed metal: a narrow lighter band above the middle, a dark
        // foot, and no pale top that would fade into the cell.
        fill.setColorAt(0.0, QColor(58, 55, 52));
        fill.setColorAt(0.40, QColor(94, 89, 82));
        fill.setColorAt(0.58, QColor(58, 54, 50));
        fill.setColorAt(0.80, QColor(44, 41, 38));
        fill.setColorAt(1.0, QColor(58, 54, 50));
        break;
      case DigitStyle::Grey:
        fill.setColorAt(0.0, QColor(169, 169, 169));
        fill.setColorAt(1.0, QColor(169, 169, 169));
        break;
    }
    p.fillPath(glyph, fill);
  });
}

}  // namespace

QImage DrawDigitLayer(DigitStyle style, int digit) {
  const Look look = LookOf(style);
  const QPainterPath glyph = FigurePath(digit, look);
  QImage body = Body(glyph, style, look);
  QImage layer = kit::Canvas(kCellSize, kCellSize);
  layer.fill(Qt::transparent);
  if (style == DigitStyle::Grey) {
    kit::Over(layer, body);
    return layer;
  }
  const bool red = style == DigitStyle::Red;
  kit::Over(layer, kit::Silhouette(body, red ? QColor(70, 16, 18, 120) : QColor(40, 34, 30, 120), 1,
                                   1, 1));
  kit::Over(layer, body);
  // Light from the upper left: a bright rim there, a dark one opposite.
  kit::Over(layer,
            Rim(glyph, red ? QColor(220, 110, 104, 76) : QColor(190, 184, 172, 64), 0.7, 0.8));
  kit::Over(layer, Rim(glyph, red ? QColor(60, 0, 4, 150) : QColor(34, 28, 24, 170), -0.6, -0.7));
  return layer;
}

// A strip is drawn at the scale that makes a cell the layout's cell side, so
// each glyph fills the cell the game copies it to, pixel for pixel.
QImage DrawDigitStrip(DigitStyle style) {
  const double factor = kit::Scale();
  const int cell = LayoutOf(factor).cell;
  kit::SetScale(cell / 30.0);
  QImage strip(9 * cell, cell, QImage::Format_RGB32);
  strip.fill(kit::kCell);
  for (int digit = 1; digit <= 9; ++digit) {
    QImage layer = DrawDigitLayer(style, digit);
    layer.setDevicePixelRatio(1);
    QPainter p(&strip);
    p.drawImage((digit - 1) * cell, 0, layer);
  }
  // Outside the glyph box nothing but the cell colour: the shadow's last
  // faint pixels are cut there, where they differ by a level or two.
  for (int y = 0; y < strip.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(strip.scanLine(y));
    for (int x = 0; x < strip.width(); ++x) {
      const int sx = x % cell * kCellSize / cell;
      const int sy = y * kCellSize / cell;
      if (sx < kBoxLeft || sx > kBoxRight || sy < kBoxTop || sy > kBoxBottom) row[x] = kit::kCell;
    }
  }
  kit::SetScale(factor);
  strip.setDevicePixelRatio(factor);
  return strip;
}

QImage DrawEmptyCell() {
  const int cell = LayoutOf(kit::Scale()).cell;
  QImage image(cell, cell, QImage::Format_RGB32);
  image.fill(kit::kCell);
  image.setDevicePixelRatio(kit::Scale());
  return image;
}
