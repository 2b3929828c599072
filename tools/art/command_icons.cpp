// The ten command icons of the side menu, side by side in one strip, and the
// print and hint commands' icons, each a picture of its own.
//
// Icons 1 to 8 are cut at x = 28(k-1)+1, icons 9 and 10 two pixels further
// left, each 28 wide, so cuts 8 and 9 share columns 223 and 224. Every icon is
// drawn in the 24 x 24 middle of its own cut, two pixels clear of each side:
// no cut shows a sliver of its neighbour and the shared columns stay empty.
#include <QPainter>
#include <cmath>
#include <functional>

#include "art.h"
#include "paint_kit.h"

namespace {

using IconPainter = std::function<void(QPainter&)>;

// Cut 8 covers columns 197 to 224, cut 9 columns 223 to 250 and cut 10 columns 251 to 278, so the
// last cut still ends inside the 280-pixel strip. Icon() in contact_sheet.cpp repeats this rule
// and must change with it.
int CutLeft(int k) {
  return k <= 8 ? 28 * (k - 1) + 1 : 28 * (k - 1) - 1;
}

QLinearGradient Vertical(double top, double bottom, QColor a, QColor b) {
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0, a);
  g.setColorAt(1, b);
  return g;
}

// The pen and brush stay set on the painter afterwards, so a caller that goes on to draw lines has
// to set its own pen first. The line is centred on the path, so half its width lies outside the
// shape.
void Shape(QPainter& p, const QPainterPath& path, const QBrush& fill, QColor line,
           double width = 0.9) {
  p.setPen(QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
  p.drawPath(path);
}

// A soft white sheen over the upper part of a shape.
void Gloss(QPainter& p, const QPainterPath& shape, double top, double bottom) {
  // The clip and pen set here last only until the restore; without it, whatever is drawn next
  // would be cut to this shape. The filled band is wider than the 24-unit square, so sideways only
  // the clip bounds the sheen.
  p.save();
  p.setClipPath(shape);
  p.setPen(Qt::NoPen);
  p.fillRect(QRectF(-2, top, 30, bottom - top),
             Vertical(top, bottom, QColor(255, 255, 255, 150), QColor(255, 255, 255, 0)));
  p.restore();
}

// Since y grows downward, a positive lift lowers the top edge and the tab while the bottom stays
// at 21, which makes the folder shorter.
void Folder(QPainter& p, QColor dark, QColor line, double lift) {
  QPainterPath back;
  back.moveTo(2, 6 + lift);
  back.lineTo(8.5, 6 + lift);
  back.lineTo(10.5, 8 + lift);
  back.lineTo(20.5, 8 + lift);
  back.lineTo(20.5, 21);
  back.lineTo(2, 21);
  back.closeSubpath();
  Shape(p, back, Vertical(6, 21, dark.lighter(115), dark), line);
}

// The bottom corners are the same as those of Folder, so the two meet along y = 21. Drawn after
// it, this panel leaves the back visible above 11.5 and in a wedge at the left.
void FolderFront(QPainter& p, QColor light, QColor dark, QColor line) {
  QPainterPath front;
  front.moveTo(4.5, 11.5);
  front.lineTo(22.5, 11.5);
  front.lineTo(20.5, 21);
  front.lineTo(2, 21);
  front.closeSubpath();
  Shape(p, front, Vertical(11.5, 21, light, dark), line);
  Gloss(p, front, 11.5, 16);
}

void Sheet(QPainter& p, QRectF r, QColor paper, QColor ruling) {
  QPainterPath sheet;
  sheet.addRect(r);
  Shape(p, sheet, Vertical(r.top(), r.bottom(), paper, paper.darker(108)), QColor(110, 110, 120),
        0.7);
  p.setPen(QPen(ruling, 0.7));
  // For the sheet of the open folder, from y = 3 to 16, this gives lines at 5.5, 7.7, 9.9, 12.1
  // and 14.3; the front panel later hides the last two.
  for (double y = r.top() + 2.5; y < r.bottom() - 1; y += 2.2) {
    p.drawLine(QPointF(r.left() + 1.8, y), QPointF(r.right() - 1.8, y));
  }
}

// A thick band along a circular arc, with an arrowhead at its end: the band
// is a stroked arc, the head a triangle set on the tangent there.
QPainterPath ArcArrow(QPointF centre, double radius, double from, double sweep, double band,
                      double head) {
  const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
  QPainterPath arc;
  // Without this move the arc would be joined to the path's initial point (0, 0) by a straight
  // line, which the stroker would then thicken too.
  arc.arcMoveTo(circle, from);
  arc.arcTo(circle, from, sweep);
  QPainterPathStroker stroker;
  stroker.setWidth(band);
  stroker.setCapStyle(Qt::FlatCap);
  QPainterPath shape = stroker.createStroke(arc);
  // Tangent at the end, in screen coordinates (y down), pointing onward.
  const double end = (from + sweep) * M_PI / 180.0;
  // Angles are in degrees, anticlockwise from the right as Qt counts them. A negative sweep runs
  // the other way round, so the tangent has to be reversed.
  const double turn = sweep > 0 ? 1.0 : -1.0;
  // This is the middle of the head's base, on the arc itself; the point lies 1.05 heads further
  // on. For PaintRestart the end angle is -40 + 270 = 230 degrees, which puts the base at about
  // (7.6, 17.7) with the head pointing down and to the right.
  const QPointF tip(centre.x() + radius * std::cos(end), centre.y() - radius * std::sin(end));
  const QPointF onward(-std::sin(end) * turn, -std::cos(end) * turn);
  const QPointF across(std::cos(end), -std::sin(end));
  QPainterPath arrowHead;
  arrowHead.moveTo(tip + onward * head * 1.05);
  arrowHead.lineTo(tip + across * head);
  arrowHead.lineTo(tip - across * head);
  arrowHead.closeSubpath();
  shape.addPath(arrowHead);
  // Band and head become one path without crossing edges, because Shape outlines every edge it is
  // given.
  return shape.simplified();
}

// The gradient is fixed to the icon square and not to the arrow, so both arc arrows are lit from
// the upper left whichever way they point.
void PaintArrowIcon(QPainter& p, const QPainterPath& arrow, QColor light, QColor dark,
                    QColor line) {
  QLinearGradient g(4, 3, 18, 21);
  g.setColorAt(0, light);
  g.setColorAt(1, dark);
  Shape(p, arrow, g, line, 1.0);
  Gloss(p, arrow, 2, 11);
}

// All points are offsets from the tip, so scale makes the arrow grow upward and sideways while the
// tip stays where the caller put it. The colour gradient does not scale: it always spans 4 units
// each side of the tip.
void PaintDownArrow(QPainter& p, QPointF tip, double scale) {
  QPainterPath arrow;
  arrow.moveTo(tip);
  arrow.lineTo(tip + QPointF(-5.0, -5.5) * scale);
  arrow.lineTo(tip + QPointF(-2.2, -5.5) * scale);
  arrow.lineTo(tip + QPointF(-2.2, -11) * scale);
  arrow.lineTo(tip + QPointF(2.2, -11) * scale);
  arrow.lineTo(tip + QPointF(2.2, -5.5) * scale);
  arrow.lineTo(tip + QPointF(5.0, -5.5) * scale);
  arrow.closeSubpath();
  QLinearGradient g(tip.x() - 4, 0, tip.x() + 4, 0);
  g.setColorAt(0, QColor(120, 210, 90));
  g.setColorAt(1, QColor(34, 130, 40));
  Shape(p, arrow, g, QColor(20, 80, 26), 0.9);
}

// Two arrows chasing each other round a circle.
void PaintCycleArrows(QPainter& p, QPointF centre, double radius) {
  // The same arrow is drawn twice, the second time turned by 180 degrees about the centre. One
  // body covers 80 to 200 degrees and the other 260 to 380, and each head lies in a gap of 60
  // degrees between them.
  for (int half = 0; half < 2; ++half) {
    p.save();
    p.translate(centre);
    p.rotate(180.0 * half);
    QPainterPath arc;
    const QRectF outer(-radius, -radius, 2 * radius, 2 * radius);
    const double inner = radius * 0.52;
    const QRectF in(-inner, -inner, 2 * inner, 2 * inner);
    // The outline runs clockwise along the outer arc from 200 to 80 degrees, round the corners of
    // the head, then back along the inner arc from 80 to 200. The sines are negated because y
    // grows downward while the angles count anticlockwise.
    arc.arcMoveTo(outer, 200);
    arc.arcTo(outer, 200, -120);
    arc.lineTo(std::cos(M_PI * 60 / 180) * radius * 1.28,
               -std::sin(M_PI * 60 / 180) * radius * 1.28);
    arc.lineTo(std::cos(M_PI * 40 / 180) * radius * 0.76,
               -std::sin(M_PI * 40 / 180) * radius * 0.76);
    arc.lineTo(std::cos(M_PI * 80 / 180) * inner * 0.62, -std::sin(M_PI * 80 / 180) * inner * 0.62);
    arc.arcTo(in, 80, 120);
    arc.closeSubpath();
    Shape(p, arc, Vertical(-radius, radius, QColor(120, 214, 86), QColor(30, 128, 40)),
          QColor(18, 76, 24), 0.8);
    p.restore();
  }
}

// The order makes the depth: the sheet covers the back, and the front panel covers the sheet below
// y = 11.5, so the paper seems to stand inside.
void PaintOpenFolder(QPainter& p) {
  Folder(p, QColor(214, 160, 40), QColor(130, 86, 14), 0);
  Sheet(p, QRectF(5, 3, 13, 13), QColor(255, 255, 255), QColor(150, 170, 200));
  FolderFront(p, QColor(255, 226, 120), QColor(226, 168, 40), QColor(130, 86, 14));
}

// Round and back to the start: most of a circle, turning anticlockwise.
void PaintRestart(QPainter& p) {
  PaintArrowIcon(p, ArcArrow(QPointF(12, 12.5), 6.8, -40, 270, 3.6, 4.4), QColor(255, 116, 100),
                 QColor(170, 18, 22), QColor(100, 8, 12));
}

void PaintNewSheet(QPainter& p) {
  QPainterPath page;
  page.moveTo(3.5, 2.5);
  page.lineTo(14, 2.5);
  page.lineTo(18.5, 7);
  page.lineTo(18.5, 21.5);
  page.lineTo(3.5, 21.5);
  page.closeSubpath();
  Shape(p, page, Vertical(2.5, 21.5, QColor(236, 244, 255), QColor(170, 200, 240)),
        QColor(44, 84, 150));
  QPainterPath fold;
  fold.moveTo(14, 2.5);
  fold.lineTo(14, 7);
  fold.lineTo(18.5, 7);
  fold.closeSubpath();
  Shape(p, fold, QColor(150, 186, 236), QColor(44, 84, 150), 0.7);
  p.setPen(QPen(QColor(90, 130, 200), 0.8));
  for (double y = 9; y < 20; y += 2.6) p.drawLine(QPointF(6, y), QPointF(15.5, y));
  // The pencil, corner to corner.
  p.save();
  p.translate(14.5, 13.5);
  // After this turn the local x axis points up and to the right. The pencil lies along it from the
  // tip at -12 to the end of the cap at 7, or from about (6, 22) to (19.5, 8.5) in the icon.
  p.rotate(-45);
  QPainterPath wood;
  wood.addRect(QRectF(-8, -2, 12, 4));
  Shape(p, wood, Vertical(-2, 2, QColor(255, 214, 80), QColor(214, 130, 20)), QColor(110, 64, 10),
        0.7);
  QPainterPath tip;
  tip.moveTo(-8, -2);
  tip.lineTo(-12, 0);
  tip.lineTo(-8, 2);
  tip.closeSubpath();
  Shape(p, tip, QColor(240, 206, 160), QColor(110, 64, 10), 0.7);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 40, 40));
  p.drawEllipse(QPointF(-11.4, 0), 0.8, 0.8);
  QPainterPath cap;
  cap.addRect(QRectF(4, -2, 3, 4));
  Shape(p, cap, Vertical(-2, 2, QColor(250, 150, 160), QColor(200, 70, 90)), QColor(110, 40, 50),
        0.7);
  p.restore();
}

void PaintPadlock(QPainter& p) {
  QPainterPath shackle;
  shackle.moveTo(7, 12);
  shackle.lineTo(7, 8);
  shackle.cubicTo(7, 1.5, 17, 1.5, 17, 8);
  shackle.lineTo(17, 12);
  p.setBrush(Qt::NoBrush);
  // Stroking one path first 3.6 wide in dark and then 2.0 wide in light leaves a dark rim of 0.8
  // on each side. The flat ends at y = 12 are covered by the body, which starts at 10.5 and so
  // must be drawn later.
  p.setPen(QPen(QColor(70, 70, 76), 3.6, Qt::SolidLine, Qt::FlatCap));
  p.drawPath(shackle);
  p.setPen(QPen(QColor(200, 202, 210), 2.0, Qt::SolidLine, Qt::FlatCap));
  p.drawPath(shackle);
  QPainterPath body;
  body.addRoundedRect(QRectF(3.5, 10.5, 17, 11.5), 2.2, 2.2);
  QLinearGradient gold(0, 10.5, 0, 22);
  gold.setColorAt(0, QColor(255, 236, 140));
  gold.setColorAt(0.45, QColor(232, 178, 40));
  gold.setColorAt(1, QColor(160, 104, 10));
  Shape(p, body, gold, QColor(110, 70, 8), 1.0);
  Gloss(p, body, 10.5, 15);
  QPainterPath hole;
  hole.addEllipse(QPointF(12, 15), 1.7, 1.7);
  hole.moveTo(11.2, 15.5);
  hole.lineTo(12.8, 15.5);
  hole.lineTo(13.2, 19);
  hole.lineTo(10.8, 19);
  hole.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 40, 6));
  p.drawPath(hole.simplified());
}

void PaintMagnifier(QPainter& p) {
  // The handle comes first because its inner end lies under the lens: it starts about 6.4 from the
  // lens centre, within the radius of 6.8.
  p.setPen(QPen(QColor(50, 34, 26), 4.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(14.5, 14.5), QPointF(20.5, 20.5));
  p.setPen(QPen(QColor(140, 90, 60), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(15.5, 15.5), QPointF(20.2, 20.2));
  QRadialGradient glass(QPointF(8, 7.5), 8);
  glass.setColorAt(0, QColor(250, 254, 255, 240));
  glass.setColorAt(1, QColor(150, 200, 240, 230));
  p.setPen(QPen(QColor(60, 64, 74), 2.4));
  p.setBrush(glass);
  p.drawEllipse(QPointF(10, 10), 6.8, 6.8);
  p.setPen(QPen(QColor(190, 194, 204), 1.0));
  p.setBrush(Qt::NoBrush);
  // drawArc takes sixteenths of a degree, hence the factor 16: this light runs from 30 to 150
  // degrees, over the top of the rim.
  p.drawArc(QRectF(3.6, 3.6, 12.8, 12.8), 30 * 16, 120 * 16);
  p.setPen(QPen(QColor(255, 255, 255, 230), 1.2, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(6, 6, 8, 8), 100 * 16, 70 * 16);
}

// Back to an earlier board: a half turn over the top, ending to the left.
void PaintBack(QPainter& p) {
  // The arc ends at -10 + 190 = 180 degrees, where the tangent points straight down: the head's
  // base is centred on (5.3, 15) and its point is at about y = 19.8.
  PaintArrowIcon(p, ArcArrow(QPointF(12.5, 15), 7.2, -10, 190, 3.8, 4.6), QColor(156, 232, 112),
                 QColor(30, 130, 38), QColor(16, 76, 22));
}

void PaintQuestion(QPainter& p) {
  QPainterPath mark = kit::TextPath("?", kit::Face::SerifBold, 27);
  // Centring the bounding box of the outline on (12, 12) makes the placement independent of where
  // TextPath puts the glyph.
  const QRectF b = mark.boundingRect();
  mark.translate(12 - b.center().x(), 12 - b.center().y());
  QLinearGradient blue(0, 1, 0, 23);
  blue.setColorAt(0, QColor(120, 180, 255));
  blue.setColorAt(0.5, QColor(30, 100, 220));
  blue.setColorAt(1, QColor(14, 50, 150));
  Shape(p, mark, blue, QColor(10, 34, 100), 1.0);
  Gloss(p, mark, 1, 9);
}

void PaintLoad(QPainter& p) {
  Folder(p, QColor(214, 160, 40), QColor(130, 86, 14), 1);
  FolderFront(p, QColor(255, 226, 120), QColor(226, 168, 40), QColor(130, 86, 14));
  // The heads reach 1.11 radii above and below the centre, so with 6.2 the upper one ends near y =
  // 0.6. Allowing for the outline, a radius above about 6.4 would run out of the square at the
  // top.
  PaintCycleArrows(p, QPointF(16, 7.5), 6.2);
}

void PaintSave(QPainter& p) {
  Folder(p, QColor(54, 110, 200), QColor(20, 50, 110), 1);
  FolderFront(p, QColor(160, 204, 255), QColor(50, 104, 196), QColor(20, 50, 110));
  // With its tip at y = 15 and a height of 11 x 1.05, the arrow starts at about 3.5 and overlaps
  // the front panel, so it is drawn last.
  PaintDownArrow(p, QPointF(14, 15), 1.05);
}

// A book seen from the front with a ribbon bookmark hanging from its top edge,
// the tail cut in a notch: the page marked to come back to.
void PaintBookmark(QPainter& p) {
  QPainterPath cover;
  cover.addRoundedRect(QRectF(3.5, 2.5, 15, 19), 1.4, 1.4);
  Shape(p, cover, Vertical(2.5, 21.5, QColor(92, 134, 214), QColor(30, 62, 140)),
        QColor(18, 36, 90));
  QPainterPath pages;
  pages.addRect(QRectF(16.5, 4, 3.2, 16.2));
  Shape(p, pages, Vertical(4, 20, QColor(255, 252, 240), QColor(214, 208, 190)),
        QColor(120, 110, 96), 0.7);
  p.setPen(QPen(QColor(14, 30, 80, 150), 0.8));
  p.drawLine(QPointF(5.8, 3), QPointF(5.8, 21));
  // This sheen also lightens the part of the page edge that lies on the cover. The ribbon is drawn
  // afterwards and gets a sheen of its own.
  Gloss(p, cover, 2.5, 10);
  QPainterPath ribbon;
  ribbon.moveTo(10.5, 1);
  ribbon.lineTo(16, 1);
  ribbon.lineTo(16, 22.5);
  ribbon.lineTo(13.25, 19.6);
  ribbon.lineTo(10.5, 22.5);
  ribbon.closeSubpath();
  QLinearGradient red(10.5, 0, 16, 0);
  red.setColorAt(0, QColor(236, 70, 64));
  red.setColorAt(0.55, QColor(196, 24, 30));
  red.setColorAt(1, QColor(132, 10, 18));
  Shape(p, ribbon, red, QColor(90, 6, 12), 0.8);
  Gloss(p, ribbon, 1, 8);
}

// Entry k - 1 paints icon k, and the menu cuts icons out by number, so reordering this list
// changes which picture appears at each menu place.
const IconPainter kIcons[10] = {PaintOpenFolder, PaintRestart, PaintNewSheet, PaintPadlock,
                                PaintMagnifier,  PaintBack,    PaintQuestion, PaintLoad,
                                PaintSave,       PaintBookmark};

// A printer with a blank sheet fed in at the back and a printed one coming
// out at the front, a small ruled grid on it: the board on paper.
void PaintPrinter(QPainter& p) {
  Sheet(p, QRectF(7, 1.5, 10, 8), QColor(255, 255, 255), QColor(255, 255, 255, 0));
  QPainterPath body;
  body.addRoundedRect(QRectF(1.5, 8, 21, 9.5), 2, 2);
  Shape(p, body, Vertical(8, 17.5, QColor(150, 152, 160), QColor(70, 72, 82)), QColor(36, 38, 46));
  Gloss(p, body, 8, 12);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(110, 230, 120));
  p.drawEllipse(QPointF(19, 11), 1.1, 1.1);
  p.setPen(QPen(QColor(30, 30, 36), 1.0));
  p.drawLine(QPointF(4.5, 15), QPointF(19.5, 15));
  QPainterPath out;
  out.addRect(QRectF(5.5, 15, 13, 8));
  Shape(p, out, Vertical(15, 23, QColor(255, 255, 255), QColor(226, 226, 232)), QColor(96, 96, 108),
        0.7);
  p.setPen(QPen(QColor(40, 40, 48), 0.6));
  for (int i = 0; i <= 3; ++i) {
    const double x = 8.5 + 2.3 * i, y = 15.9 + 2.0 * i;
    p.drawLine(QPointF(x, 15.9), QPointF(x, 21.9));
    p.drawLine(QPointF(8.5, y), QPointF(15.4, y));
  }
}

// A lit bulb on a threaded base with a few short rays: an idea, the hint.
void PaintBulb(QPainter& p) {
  p.setPen(QPen(QColor(236, 170, 20), 1.3, Qt::SolidLine, Qt::RoundCap));
  for (const QLineF& ray :
       {QLineF(12, 0.8, 12, 2.6), QLineF(3.2, 4.2, 4.6, 5.6), QLineF(20.8, 4.2, 19.4, 5.6),
        QLineF(0.8, 11, 2.6, 11), QLineF(23.2, 11, 21.4, 11)})
    p.drawLine(ray);
  QPainterPath glass;
  glass.moveTo(9, 17);
  glass.cubicTo(9, 14.5, 5, 13.5, 5, 9.5);
  glass.cubicTo(5, 5.6, 8.2, 3.6, 12, 3.6);
  glass.cubicTo(15.8, 3.6, 19, 5.6, 19, 9.5);
  glass.cubicTo(19, 13.5, 15, 14.5, 15, 17);
  glass.closeSubpath();
  QRadialGradient light(QPointF(10.5, 8), 9);
  light.setColorAt(0, QColor(255, 255, 226));
  light.setColorAt(0.5, QColor(255, 226, 90));
  light.setColorAt(1, QColor(232, 164, 24));
  Shape(p, glass, light, QColor(150, 96, 10));
  Gloss(p, glass, 3.6, 9);
  QPainterPath base;
  base.addRoundedRect(QRectF(8.8, 16.8, 6.4, 4.6), 1, 1);
  Shape(p, base, Vertical(16.8, 21.4, QColor(210, 212, 220), QColor(110, 112, 122)),
        QColor(60, 62, 70), 0.8);
  p.setPen(QPen(QColor(70, 72, 82), 0.7));
  p.drawLine(QPointF(9, 18.4), QPointF(15, 18.4));
  p.drawLine(QPointF(9, 19.9), QPointF(15, 19.9));
  QPainterPath tip;
  tip.addRoundedRect(QRectF(10.4, 21.2, 3.2, 1.8), 0.8, 0.8);
  Shape(p, tip, QColor(60, 62, 70), QColor(40, 42, 48), 0.6);
}

// An icon drawn in the 24 x 24 middle of a 28 x 28 square, its shadow kept
// clear of the square's two outer columns on each side.
QImage ShadedIcon(const IconPainter& paint) {
  const QImage icon = kit::Render(24, 24, paint);
  QImage shaded = kit::Canvas(28, 28);
  shaded.fill(Qt::transparent);
  kit::Over(shaded, icon, 2, 2);
  QImage withShadow = kit::Canvas(28, 28);
  withShadow.fill(Qt::transparent);
  kit::Over(withShadow, kit::Silhouette(shaded, QColor(0, 0, 0, 90), 1, 1, 1));
  kit::Over(withShadow, shaded);
  // The shadow's faint tail must not reach the columns a neighbour's cut shares.
  for (int y = 0; y < 28; ++y) {
    for (int x : {0, 1, 26, 27}) kit::Put(withShadow, x, y, 0);
  }
  return withShadow;
}

}  // namespace

QImage DrawCommandIcons() {
  QImage strip = kit::Canvas(280, 28, QImage::Format_RGB32);
  strip.fill(kit::kMenu);
  for (int k = 1; k <= 10; ++k) kit::Over(strip, ShadedIcon(kIcons[k - 1]), CutLeft(k), 0);
  return strip;
}

QImage DrawPrintIcon() {
  QImage icon = kit::Canvas(28, 28, QImage::Format_RGB32);
  icon.fill(kit::kMenu);
  kit::Over(icon, ShadedIcon(PaintPrinter));
  return icon;
}

QImage DrawHintIcon() {
  QImage icon = kit::Canvas(28, 28, QImage::Format_RGB32);
  icon.fill(kit::kMenu);
  kit::Over(icon, ShadedIcon(PaintBulb));
  return icon;
}
