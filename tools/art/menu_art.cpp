// The side menu's pictures: its plain background, the four section headings
// and the three level lamps.
//
// The pieces are drawn opaquely onto the menu background, so each has that
// background's grey wherever it shows nothing; headings and lamps must look
// cut out of the menu, not pasted on it.
#include <QPainter>
#include <QRadialGradient>

#include "art.h"
#include "paint_kit.h"

namespace {

constexpr int kMenuWidth = 162;
constexpr int kStrip = 15;

QImage OnMenu(const QImage& art) {
  QImage piece(art.size(), QImage::Format_RGB32);
  piece.setDevicePixelRatio(art.devicePixelRatio());
  piece.fill(kit::kMenu);
  kit::Over(piece, art);
  return piece;
}

struct Heading {
  const char* text;
  double left;      // where the text starts inside the strip
  double maxWidth;  // the heading label's width, which the text must not pass
};

// Strip 4 is painted 40 pixels into the menu, beside the help icon, and its
// label starts one pixel further; the others at the menu's left edge, under
// labels at x 8 (the first two) and 16 ("EDYCJA").
constexpr Heading kHeadings[4] = {
    {"GRA Z KOMPUTEREM", 9, 143},
    {"POMOCNIK", 9, 119},
    {"EDYCJA", 17, 79},
    {"POMOC", 3, 86},
};

void PaintHeading(QPainter& p, const Heading& heading, double top) {
  constexpr double kSize = 10.5;
  constexpr double kTracking = 0.9;
  const double width = kit::TrackedTextWidth(heading.text, kit::Face::SansBold, kSize, kTracking);
  const double size = width > heading.maxWidth - 2 ? kSize * (heading.maxWidth - 2) / width : kSize;
  const double tracking = width > heading.maxWidth - 2 ? kTracking * size / kSize : kTracking;
  const double baseline = top + 11.5;
  const QPainterPath text = kit::TrackedTextPath(heading.text, kit::Face::SansBold, size, tracking)
                                .translated(heading.left, baseline);
  // Letters pressed into the panel: a light lip below, the ink above.
  p.fillPath(text.translated(0, 0.8), QColor(255, 255, 255, 200));
  p.fillPath(text, QColor(64, 30, 32));
  // A hairline rule from the text to the panel's edge, fading out.
  const double start =
      heading.left + kit::TrackedTextWidth(heading.text, kit::Face::SansBold, size, tracking) + 6;
  const double end = kMenuWidth - 6;
  if (end - start < 12) return;
  QLinearGradient fade(start, 0, end, 0);
  fade.setColorAt(0, QColor(120, 60, 62, 170));
  fade.setColorAt(1, QColor(120, 60, 62, 0));
  p.fillRect(QRectF(start, baseline - 4, end - start, 0.8), fade);
  QLinearGradient lip(start, 0, end, 0);
  lip.setColorAt(0, QColor(255, 255, 255, 200));
  lip.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(QRectF(start, baseline - 3.2, end - start, 0.8), lip);
}

void PaintLamp(QPainter& p, QPointF centre, double radius, QColor hue) {
  // Shadow on the panel below the lamp.
  QRadialGradient shadow(centre + QPointF(0.6, 1.4), radius + 1.6);
  shadow.setColorAt(0.7, QColor(0, 0, 0, 70));
  shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shadow);
  p.drawEllipse(centre + QPointF(0.6, 1.4), radius + 1.6, radius + 1.6);
  // A dark metal bezel,
  QLinearGradient bezel(centre.x(), centre.y() - radius, centre.x(), centre.y() + radius);
  bezel.setColorAt(0, QColor(70, 66, 68));
  bezel.setColorAt(1, QColor(150, 146, 148));
  p.setBrush(bezel);
  p.drawEllipse(centre, radius, radius);
  // the glass, lit from inside,
  const double glass = radius - 1.3;
  QRadialGradient glow(centre + QPointF(0, glass * 0.25), glass * 1.1, centre + QPointF(0, 0.4));
  glow.setColorAt(0.0, hue.lighter(150));
  glow.setColorAt(0.55, hue);
  glow.setColorAt(1.0, hue.darker(190));
  p.setBrush(glow);
  p.drawEllipse(centre, glass, glass);
  // and a gloss on its upper half.
  QLinearGradient gloss(centre.x(), centre.y() - glass, centre.x(), centre.y());
  gloss.setColorAt(0, QColor(255, 255, 255, 220));
  gloss.setColorAt(1, QColor(255, 255, 255, 20));
  p.setBrush(gloss);
  p.drawEllipse(
      QRectF(centre.x() - glass * 0.68, centre.y() - glass * 0.92, glass * 1.36, glass * 0.95));
}

}  // namespace

QImage DrawMenuBackground() {
  QImage menu = kit::Canvas(kMenuWidth, 331, QImage::Format_RGB32);
  menu.fill(kit::kMenu);
  return menu;
}

QImage DrawHeadings() {
  return OnMenu(kit::Render(kMenuWidth, 4 * kStrip, [](QPainter& p) {
    for (int k = 0; k < 4; ++k) PaintHeading(p, kHeadings[k], k * kStrip);
  }));
}

// Lamps are drawn 20 pixels apart, so the next one covers the last three rows
// of each square: every lamp keeps within rows 0..19.
QImage DrawLevelLamps() {
  return OnMenu(kit::Render(69, 23, [](QPainter& p) {
    const QColor hues[3] = {QColor(48, 178, 56), QColor(158, 200, 36), QColor(244, 132, 26)};
    for (int k = 0; k < 3; ++k) PaintLamp(p, QPointF(23 * k + 11.0, 9.5), 8.0, hues[k]);
  }));
}
