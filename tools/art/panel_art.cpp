// The three pictures shown on panels over the window: the request for the
// player's help, the congratulation, and the bookmark list's background.
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "art.h"
#include "frame_art.h"
#include "paint_kit.h"

namespace {

// Dark slate with a thin light border inside a darker edge, lit from above.
void PaintSlate(QPainter& p, int width, int height) {
  QLinearGradient fill(0, 0, 0, height);
  fill.setColorAt(0, QColor(74, 71, 74));
  fill.setColorAt(1, QColor(40, 38, 40));
  p.fillRect(QRectF(0, 0, width, height), fill);
  QRadialGradient glow(QPointF(width * 0.5, height * 0.2), width * 0.7);
  glow.setColorAt(0, QColor(255, 255, 255, 26));
  glow.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(QRectF(0, 0, width, height), glow);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(12, 11, 12), 1));
  p.drawRect(QRectF(0.5, 0.5, width - 1, height - 1));
  p.setPen(QPen(QColor(206, 196, 178), 1));
  p.drawRect(QRectF(3.5, 3.5, width - 7, height - 7));
  p.setPen(QPen(QColor(0, 0, 0, 90), 1));
  p.drawRect(QRectF(4.5, 4.5, width - 9, height - 9));
}

// Light letters with a dark shadow, each line centred; the size shrinks so
// the longest line keeps a margin of 16 pixels from the panel's edges.
void PaintLines(QPainter& p, const QStringList& lines, kit::Face face, double size,
                double firstBaseline, double leading, double width, QColor ink) {
  double widest = 0;
  for (const QString& line : lines) widest = std::max(widest, kit::TextWidth(line, face, size));
  if (widest > width - 32) size *= (width - 32) / widest;
  for (int i = 0; i < lines.size(); ++i) {
    const double w = kit::TextWidth(lines[i], face, size);
    const QPainterPath text = kit::TextPath(lines[i], face, size)
                                  .translated((width - w) / 2, firstBaseline + i * leading);
    p.fillPath(text.translated(0.8, 1.1), QColor(0, 0, 0, 190));
    p.fillPath(text, ink);
  }
}

// A short inlaid rule with a lozenge in the middle.
void PaintDivider(QPainter& p, double centreX, double y, double halfWidth) {
  QPainterPath rule;
  rule.moveTo(centreX - halfWidth, y);
  rule.lineTo(centreX - 6, y);
  rule.moveTo(centreX + 6, y);
  rule.lineTo(centreX + halfWidth, y);
  Inlay(p, rule, 0.7);
  QPainterPath lozenge;
  lozenge.moveTo(centreX - 3.5, y);
  lozenge.lineTo(centreX, y - 2.5);
  lozenge.lineTo(centreX + 3.5, y);
  lozenge.lineTo(centreX, y + 2.5);
  lozenge.closeSubpath();
  p.setPen(QPen(QColor(20, 16, 14, 160), 1.2));
  p.setBrush(QColor(196, 172, 132));
  p.drawPath(lozenge.translated(0.3, 0.5));
  p.setPen(Qt::NoPen);
  p.drawPath(lozenge);
}

void PaintStar(QPainter& p, QPointF centre, double outer, double inner) {
  QPainterPath star;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    const double a = -M_PI / 2 + i * M_PI / 5;
    const QPointF point(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
    if (i == 0) {
      star.moveTo(point);
    } else {
      star.lineTo(point);
    }
  }
  star.closeSubpath();
  p.fillPath(star.translated(1, 1.5), QColor(0, 0, 0, 140));
  QLinearGradient gold(0, centre.y() - outer, 0, centre.y() + outer);
  gold.setColorAt(0, QColor(255, 240, 170));
  gold.setColorAt(0.5, QColor(236, 184, 50));
  gold.setColorAt(1, QColor(170, 110, 16));
  p.setPen(QPen(QColor(110, 66, 6), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(gold);
  p.drawPath(star);
}

const QColor kInk(244, 238, 226);

}  // namespace

QImage DrawRequestPanel() {
  return kit::Render(200, 100,
                     [](QPainter& p) {
                       PaintSlate(p, 200, 100);
                       PaintLines(p,
                                  {QString::fromUtf8("Konieczna jest Twoja pomoc."),
                                   QString::fromUtf8("Dokonaj samodzielnie wyboru"),
                                   QString::fromUtf8("liczby na jednym z pól.")},
                                  kit::Face::SansCondensedBold, 12.5, 37, 17, 200, kInk);
                     })
      .convertToFormat(QImage::Format_RGB32);
}

QImage DrawCongratulations() {
  return kit::Render(200, 200,
                     [](QPainter& p) {
                       PaintSlate(p, 200, 200);
                       PaintStar(p, QPointF(100, 40), 19, 8);
                       PaintStar(p, QPointF(66, 48), 9, 3.8);
                       PaintStar(p, QPointF(134, 48), 9, 3.8);
                       PaintLines(p, {QString::fromUtf8("Gratulacje.")}, kit::Face::SerifBold, 24,
                                  94, 0, 200, QColor(250, 226, 160));
                       PaintDivider(p, 100, 110, 60);
                       PaintLines(p,
                                  {QString::fromUtf8("To jest rozwiązanie"),
                                   QString::fromUtf8("do którego zmierzałeś.")},
                                  kit::Face::SansCondensedBold, 13, 139, 19, 200, kInk);
                     })
      .convertToFormat(QImage::Format_RGB32);
}

// Shown squeezed from 150 to 110 rows, so it holds nothing but a soft fall of
// tone, a light inner edge and the dark border, all of which survive the squeeze.
QImage DrawBookmarkPanel() {
  QImage panel = kit::Canvas(110, 150, QImage::Format_RGB32);
  QPainter p(&panel);
  QLinearGradient tone(0, 0, 0, 150);
  tone.setColorAt(0, QColor(242, 240, 238));
  tone.setColorAt(1, QColor(226, 223, 221));
  p.fillRect(QRect(0, 0, 110, 150), tone);
  // Lines as bars of whole pixels, one game pixel wide in either set.
  const QColor white(255, 255, 255);
  p.fillRect(1, 1, 108, 1, white);
  p.fillRect(1, 1, 1, 148, white);
  const QColor ring(kit::kRing);
  p.fillRect(0, 0, 110, 1, ring);
  p.fillRect(0, 149, 110, 1, ring);
  p.fillRect(0, 0, 1, 150, ring);
  p.fillRect(109, 0, 1, 150, ring);
  return panel;
}
