// A node's place comes from the board's own device layout (the note square
// of its digit), so a ring sits on the note it names at every factor.
#include "render/chain_picture.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "platform/widgets.h"
#include "render/notes.h"
#include "render/painter.h"
#include "solver.h"

namespace {

constexpr double kRing = 4.2;  // a ring's radius: two candidates of a cell about touch

// The logical rectangle that a candidate's note square covers on the device.
QRectF SquareOf(TImage& board, int cell, int digit) {
  const QRect logical(CellOrigin(CellPos(cell)) + NoteSquare(digit), QSize(8, 8));
  const QRect device = board.DeviceRectOf(logical);
  const double f = board.Scale();
  return {device.x() / f, device.y() / f, device.width() / f, device.height() / f};
}

std::vector<int> CellsOf(const TLink& link) {
  std::vector<int> cells{link.cell};
  cells.insert(cells.end(), link.group.begin(), link.group.end());
  return cells;
}

// The outline round a group's candidates.
QRectF OutlineOf(TImage& board, const TLink& link) {
  QRectF around;
  for (int c : CellsOf(link)) around |= SquareOf(board, c, link.digit);
  return around.adjusted(-1, -1, 1, 1);
}

// Where a node's links meet it: its candidate's middle, a group's middle;
// and how far from there along a direction its ring or outline reaches.
QPointF AnchorOf(TImage& board, const TLink& link) {
  return link.group.empty() ? SquareOf(board, link.cell, link.digit).center()
                            : OutlineOf(board, link).center();
}
double ReachOf(TImage& board, const TLink& link, QPointF unit) {
  if (link.group.empty()) return kRing;
  const QRectF box = OutlineOf(board, link);
  const double across = std::abs(unit.x()) > 1e-6 ? box.width() / 2 / std::abs(unit.x()) : 1e9;
  const double down = std::abs(unit.y()) > 1e-6 ? box.height() / 2 / std::abs(unit.y()) : 1e9;
  return std::min(across, down);
}

void PaintLink(QPainter& p, TImage& board, const TLink& before, const TLink& node) {
  const QPointF from = AnchorOf(board, before), to = AnchorOf(board, node);
  const QPointF d = to - from;
  const double length = std::hypot(d.x(), d.y());
  if (length < 1e-6) return;
  const QPointF unit = d / length;
  const double start = ReachOf(board, before, unit), end = ReachOf(board, node, unit);
  if (length < start + end + 2) return;  // two candidates of one cell: the rings touch
  const QPointF a = from + unit * start, b = to - unit * end;
  QPen pen(ChainInk, 1.4);
  if (!node.strong) pen.setDashPattern({4, 3});
  pen.setCapStyle(Qt::FlatCap);
  p.setPen(pen);
  p.drawLine(a, b - unit * 2);
  const QPointF side(-unit.y(), unit.x());
  QPainterPath arrow(b);
  arrow.lineTo(b - unit * 3.2 + side * 1.8);
  arrow.lineTo(b - unit * 3.2 - side * 1.8);
  arrow.closeSubpath();
  p.fillPath(arrow, ChainInk);
}

void PaintNode(QPainter& p, TImage& board, const TLink& link, bool holds) {
  const std::vector<int> cells = CellsOf(link);
  if (cells.size() > 1) {
    p.setPen(QPen(ChainInk, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(OutlineOf(board, link), 4, 4);
  }
  QFont font("DejaVu Sans");
  font.setBold(true);
  font.setPixelSize(7);
  p.setFont(font);
  for (int c : cells) {
    const QPointF centre = SquareOf(board, c, link.digit).center();
    p.setPen(QPen(holds ? HintTarget : HintReason, 1.4));
    p.setBrush(QColor(255, 250, 232));
    p.drawEllipse(centre, kRing, kRing);
    p.setPen(QColor(40, 32, 24));
    p.drawText(QRectF(centre - QPointF(kRing, kRing), QSizeF(2 * kRing, 2 * kRing)),
               Qt::AlignCenter, QString::number(link.digit));
  }
}

void PaintOne(QPainter& p, TImage& board, const TChain& chain) {
  for (size_t i = 1; i < chain.size(); ++i) PaintLink(p, board, chain[i - 1], chain[i]);
  // As the words say it: a strong first node is taken false, a weak one
  // true; after it a strong link makes its node true and a weak one false.
  for (size_t i = 0; i < chain.size(); ++i)
    PaintNode(p, board, chain[i], i == 0 ? !chain[i].strong : chain[i].strong);
}

}  // namespace

void PaintChain(QPainter& painter, TImage& board, const TChain& chain,
                const std::vector<TChain>& branches) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  if (!chain.empty()) {
    PaintOne(painter, board, chain);
    return;
  }
  for (const TChain& branch : branches) PaintOne(painter, board, branch);
}
