// The window background: the whole 700 x 500 face of the frameless window.
//
// Panels are laid over it at fixed places (menu at 38,88; board at 298,54;
// status line at 72,456; the buttons' labels at 610,8 and 635,8), so the art
// under each is drawn to meet them: the menu's light grey runs on past the
// panel's edge, and the board plate is the board picture's own frame.
#include <QPainter>
#include <QRadialGradient>

#include "art.h"
#include "frame_art.h"
#include "paint_kit.h"

namespace {

constexpr int kWidth = 700;
constexpr int kHeight = 500;
constexpr QRect kMenu(38, 88, 162, 331);
constexpr QRect kBoard(298, 54, 352, 387);
constexpr QRect kStatus(72, 456, 417, 13);

QPainterPath Rounded(QRectF r, double radius) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  return path;
}

// Outer edge: the window is a rounded slab; its corners are left nearly black
// so that on any desktop they read as the slab's shadowed rim.
void PaintRim(QPainter& p) {
  QPainterPath outside;
  outside.addRect(0, 0, kWidth, kHeight);
  outside = outside.subtracted(Rounded(QRectF(0, 0, kWidth, kHeight), 14));
  p.fillPath(outside, QColor(18, 17, 18));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(10, 9, 10), 1.2));
  p.drawPath(Rounded(QRectF(0.6, 0.6, kWidth - 1.2, kHeight - 1.2), 13.5));
  QLinearGradient lip(0, 0, 0, kHeight);
  lip.setColorAt(0, QColor(255, 255, 255, 70));
  lip.setColorAt(0.5, QColor(255, 255, 255, 16));
  lip.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(QPen(QBrush(lip), 1));
  p.drawPath(Rounded(QRectF(2, 2, kWidth - 4, kHeight - 4), 12));
}

// A small cut stone set in a bronze rim, for the ends and middles of lines.
void PaintJewel(QPainter& p, QPointF centre, double size) {
  QPainterPath stone;
  stone.moveTo(centre + QPointF(-size * 1.6, 0));
  stone.lineTo(centre + QPointF(0, -size));
  stone.lineTo(centre + QPointF(size * 1.6, 0));
  stone.lineTo(centre + QPointF(0, size));
  stone.closeSubpath();
  p.setPen(QPen(QColor(10, 8, 8, 160), 1.4));
  p.setBrush(Qt::NoBrush);
  p.drawPath(stone.translated(0.4, 0.7));
  QLinearGradient red(0, centre.y() - size, 0, centre.y() + size);
  red.setColorAt(0, QColor(236, 110, 100));
  red.setColorAt(0.5, QColor(168, 24, 28));
  red.setColorAt(1, QColor(96, 8, 12));
  p.setPen(QPen(QColor(192, 170, 132), 0.8));
  p.setBrush(red);
  p.drawPath(stone);
}

// The title strip along the top: a scroll in the corner and a long inlaid
// hairline with a stone in its middle.
void PaintTopStrokes(QPainter& p) {
  p.save();
  p.translate(14, 6);
  InlayTapered(p, CornerFlourish(false), 1.6);
  p.restore();
  InlayTapered(p, Hairline(96, 598, 9.6), 1.5);
  PaintJewel(p, QPointF(352, 9.8), 3.2);
}

// A groove round the face below the title strip, a few pixels inside the
// window's edge; its top line closes the strip the window is dragged by.
void PaintInnerGroove(QPainter& p) {
  Engrave(p, Rounded(QRectF(6.5, 27.5, kWidth - 13, kHeight - 34), 9), 0.9);
}

void PaintButton(QPainter& p, QPointF centre, bool close) {
  QRadialGradient well(centre + QPointF(0, 0.5), 9);
  well.setColorAt(0.75, QColor(0, 0, 0, 150));
  well.setColorAt(1.0, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(well);
  p.drawEllipse(centre + QPointF(0, 0.5), 9, 9);
  QLinearGradient bezel(0, centre.y() - 8, 0, centre.y() + 8);
  bezel.setColorAt(0, QColor(24, 22, 24));
  bezel.setColorAt(1, QColor(120, 116, 118));
  p.setBrush(bezel);
  p.drawEllipse(centre, 8, 8);
  const QColor face = close ? QColor(168, 36, 36) : QColor(92, 90, 96);
  QRadialGradient dome(centre + QPointF(-1.5, -2.5), 8.5);
  dome.setColorAt(0, face.lighter(150));
  dome.setColorAt(0.6, face);
  dome.setColorAt(1, face.darker(170));
  p.setBrush(dome);
  p.drawEllipse(centre, 6.6, 6.6);
  QLinearGradient gloss(0, centre.y() - 6.6, 0, centre.y());
  gloss.setColorAt(0, QColor(255, 255, 255, 150));
  gloss.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(gloss);
  p.drawEllipse(QRectF(centre.x() - 4.6, centre.y() - 6.2, 9.2, 6));
  p.setPen(QPen(QColor(246, 240, 236), 1.7, Qt::SolidLine, Qt::RoundCap));
  if (close) {
    p.drawLine(centre + QPointF(-2.6, -2.6), centre + QPointF(2.6, 2.6));
    p.drawLine(centre + QPointF(-2.6, 2.6), centre + QPointF(2.6, -2.6));
  } else {
    p.drawLine(centre + QPointF(-3, 0), centre + QPointF(3, 0));
  }
}

void PaintTitle(QPainter& p) {
  const double size = 34;
  const QPainterPath word = kit::TextPath("Lomiza", kit::Face::SerifBold, size);
  const double wordWidth = kit::TextWidth("Lomiza", kit::Face::SerifBold, size);
  const QPainterPath five = kit::TextPath("v", kit::Face::SerifBold, size * 0.9);
  const double fiveWidth = kit::TextWidth("v", kit::Face::SerifBold, size * 0.9);
  const double gap = 7;
  const double left = kMenu.center().x() + 1 - (wordWidth + gap + fiveWidth) / 2;
  const double baseline = 72;
  const QPainterPath title = word.translated(left, baseline);
  const QPainterPath mark = five.translated(left + wordWidth + gap, baseline);
  // Cast shadow, then bright metal letters with a dark edge.
  p.fillPath(title.translated(1.2, 2.0), QColor(0, 0, 0, 150));
  p.fillPath(mark.translated(1.2, 2.0), QColor(0, 0, 0, 150));
  QLinearGradient metal(0, baseline - 25, 0, baseline);
  metal.setColorAt(0, QColor(250, 244, 230));
  metal.setColorAt(0.48, QColor(206, 190, 160));
  metal.setColorAt(0.52, QColor(150, 132, 104));
  metal.setColorAt(1, QColor(214, 196, 160));
  p.setPen(QPen(QColor(30, 24, 20), 0.8));
  p.setBrush(metal);
  p.drawPath(title);
  QLinearGradient red(0, baseline - 18, 0, baseline);
  red.setColorAt(0, QColor(240, 96, 86));
  red.setColorAt(0.5, QColor(184, 26, 30));
  red.setColorAt(1, QColor(120, 10, 16));
  p.setPen(QPen(QColor(40, 6, 8), 0.8));
  p.setBrush(red);
  p.drawPath(mark);
}

// A light tray a little larger than the menu panel, so the panel's grey
// continues into the picture without a seam.
void PaintMenuTray(QPainter& p) {
  const QRectF tray = QRectF(kMenu).adjusted(-8, -8, 8, 8);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawPath(Rounded(tray.adjusted(-1, 0, 2, 3), 9));
  p.setBrush(QColor(kit::kMenu));
  p.setPen(QPen(QColor(20, 18, 20), 1));
  p.drawPath(Rounded(tray.adjusted(0.5, 0.5, -0.5, -0.5), 8));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255), 1));
  p.drawPath(Rounded(tray.adjusted(1.5, 1.5, -1.5, -1.5), 7));
  p.setPen(QPen(QColor(200, 198, 198), 1));
  p.drawLine(tray.bottomLeft() + QPointF(8, -2), tray.bottomRight() + QPointF(-8, -2));
}

void PaintStatusSlot(QPainter& p) {
  const QRectF slot = QRectF(kStatus).adjusted(-9, -5, 9, 5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 34));
  p.drawPath(Rounded(slot.adjusted(0, 1, 0, 1.2), 6));
  QLinearGradient fill(0, slot.top(), 0, slot.bottom());
  fill.setColorAt(0, QColor(10, 9, 10));
  fill.setColorAt(0.35, QColor(24, 22, 24));
  fill.setColorAt(1, QColor(30, 28, 30));
  p.setBrush(fill);
  p.drawPath(Rounded(slot, 6));
  PaintJewel(p, QPointF(slot.left() - 9, slot.center().y()), 2.6);
  PaintJewel(p, QPointF(slot.right() + 9, slot.center().y()), 2.6);
}

}  // namespace

QImage DrawWindow() {
  QImage window = DrawMetal(kWidth, kHeight, 0, 0);
  const QImage plate = DrawBoardPlate(kBoard.x(), kBoard.y());
  QImage shadowed = kit::Canvas(kWidth, kHeight);
  shadowed.fill(Qt::transparent);
  kit::Over(shadowed, kit::Render(kWidth, kHeight, [](QPainter& p) {
              p.fillRect(QRectF(kBoard).adjusted(1, 2, 3, 4), QColor(0, 0, 0, 200));
            }));
  kit::Over(window, kit::Blur(shadowed, 2));
  kit::Over(window, kit::Render(kWidth, kHeight, [](QPainter& p) {
              PaintInnerGroove(p);
              PaintTopStrokes(p);
              PaintTitle(p);
              PaintMenuTray(p);
              PaintStatusSlot(p);
              PaintButton(p, QPointF(618.5, 16.5), false);
              PaintButton(p, QPointF(643.5, 16.5), true);
            }));
  kit::Over(window, plate, kBoard.x(), kBoard.y());
  kit::Over(window, kit::Render(kWidth, kHeight, PaintRim));
  QPainter p(&window);
  p.fillRect(kMenu, QColor(kit::kMenu));
  return window.convertToFormat(QImage::Format_RGB32);
}
