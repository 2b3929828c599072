// One page after another: the layout's slots, each a caption, a grid of thin
// and thick lines, the digits centred in their cells and, under a puzzle, its
// line. The painter works in points from the printable area's top left,
// whatever the device's resolution.
#include "render/print_page.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include "render/print_layout.h"

namespace {

const QColor kInk(0, 0, 0);
const QColor kPlayersInk(120, 120, 120);

// A font of this many points on a painter that draws in points: the device
// turns points into its own pixels, and the painter's scale would do it twice.
QFont Font(const char* family, double points, const QPaintDevice& device, bool bold = false) {
  QFont f(family);
  f.setPointSizeF(points * 72.0 / device.logicalDpiY());
  f.setBold(bold);
  return f;
}

// The digits' face on screen (tools/art draws the sprites from it): fontconfig
// knows the condensed serif by its family and its width together.
QFont DigitFont(double points, const QPaintDevice& device) {
  QFont f = Font("DejaVu Serif Condensed", points, device, true);
  f.setStretch(QFont::SemiCondensed);
  return f;
}

// A font shrunk until text fits width.
QFont Fitted(QFont f, const QString& text, double width, const QPaintDevice& device) {
  while (QFontMetricsF(f, &device).horizontalAdvance(text) > width && f.pointSizeF() > 1)
    f.setPointSizeF(f.pointSizeF() * 0.95);
  return f;
}

void PaintGrid(QPainter& p, const QRectF& grid) {
  const double cell = grid.width() / 9;
  const double thin = std::max(0.4, grid.width() * 0.0022);
  // Thin lines first, so the thick ones lie over them where they meet.
  for (int pass = 0; pass < 2; ++pass) {
    const bool thick = pass == 1;
    QPen pen(kInk, thick ? 3 * thin : thin, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.setPen(pen);
    for (int i = 0; i <= 9; ++i) {
      if ((i % 3 == 0) != thick) continue;
      const double at = i * cell;
      p.drawLine(QPointF(grid.left() + at, grid.top()), QPointF(grid.left() + at, grid.bottom()));
      p.drawLine(QPointF(grid.left(), grid.top() + at), QPointF(grid.right(), grid.top() + at));
    }
  }
}

void PaintDigits(QPainter& p, const QRectF& grid, const TBoard& board, bool solution) {
  const double cell = grid.width() / 9;
  p.setFont(DigitFont(cell * 0.62, *p.device()));
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) {
      const TCell& c = board(x, y);
      if (!c.Filled || !IsDigit(c.Value)) continue;
      // In a solution every digit is the puzzle's answer: all black.
      p.setPen(solution || c.Given ? kInk : kPlayersInk);
      const QRectF r(grid.left() + (x - 1) * cell, grid.top() + (y - 1) * cell, cell, cell);
      p.drawText(r, Qt::AlignCenter, QString::number(c.Value));
    }
}

void PaintSlot(QPainter& p, const TPrintSlot& slot, const TBooklet& booklet) {
  const TPrintedPuzzle& puzzle = booklet.Puzzles[slot.Puzzle];
  const QPaintDevice& device = *p.device();
  const QString caption = PrintCaption(puzzle, slot.Solution, booklet.Date);
  p.setPen(kInk);
  p.setFont(Fitted(Font("DejaVu Sans", slot.CaptionPoints, device, true), caption,
                   slot.Caption.width(), device));
  p.drawText(slot.Caption, Qt::AlignLeft | Qt::AlignVCenter, caption);
  PaintGrid(p, slot.Grid);
  PaintDigits(p, slot.Grid, slot.Solution ? puzzle.Solution : puzzle.Puzzle, slot.Solution);
  if (slot.Solution) return;
  p.setPen(kInk);
  p.setFont(Font(kLineFamily, slot.LinePoints, device));
  const QStringList rows = LineRows(puzzle.Line, slot.LineGroups);
  const double row = slot.Line.height() / std::max<qsizetype>(1, rows.size());
  for (qsizetype i = 0; i < rows.size(); ++i)
    p.drawText(QRectF(slot.Line.left(), slot.Line.top() + i * row, slot.Line.width(), row),
               Qt::AlignHCenter | Qt::AlignTop, rows[i]);
}

}  // namespace

QString PrintCaption(const TPrintedPuzzle& puzzle, bool solution, const QString& date) {
  if (solution) return QString("Rozwiązanie nr %1").arg(puzzle.Number);
  return QString("%1 · nr %2 · %3").arg(puzzle.Kind).arg(puzzle.Number).arg(date);
}

QString PaintBooklet(QPagedPaintDevice& device, const TBooklet& booklet) {
  const QRectF printable(QPointF(0, 0), device.pageLayout().paintRect(QPageLayout::Point).size());
  const std::vector<TPrintPage> pages = LayOutBooklet(printable, booklet);
  QPainter p;
  if (!p.begin(&device)) return "drukarka nie przyjęła wydruku";
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
  for (size_t i = 0; i < pages.size(); ++i) {
    if (i > 0 && !device.newPage()) return "drukarka nie przyjęła nowej strony";
    for (const TPrintSlot& slot : pages[i]) PaintSlot(p, slot, booklet);
  }
  if (!p.end()) return "nie udało się dokończyć wydruku";
  return {};
}
