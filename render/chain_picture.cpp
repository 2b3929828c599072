// A node's place comes from the board's own device layout (the note square
// of its digit), so a ring sits on the note it names at every factor.
#include "render/chain_picture.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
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

// Where a node's links meet it: its candidate's centre, a group's middle.
QPointF AnchorOf(TImage& board, const TLink& link) {
  QPointF sum;
  const std::vector<int> cells = CellsOf(link);
  for (int c : cells) sum += SquareOf(board, c, link.digit).center();
  return sum / double(cells.size());
}

void PaintLink(QPainter& p, QPointF from, QPointF to, bool strong) {
  const QPointF d = to - from;
  const double length = std::hypot(d.x(), d.y());
  if (length < 2 * kRing + 2) return;  // two candidates of one cell: the rings touch
  const QPointF unit = d / length;
  const QPointF a = from + unit * kRing, b = to - unit * kRing;
  QPen pen(ChainInk, 1.4);
  if (!strong) pen.setDashPattern({4, 3});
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
    QRectF around;
    for (int c : cells) around |= SquareOf(board, c, link.digit);
    p.setPen(QPen(ChainInk, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(around.adjusted(-1, -1, 1, 1), 4, 4);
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
  for (size_t i = 1; i < chain.size(); ++i)
    PaintLink(p, AnchorOf(board, chain[i - 1]), AnchorOf(board, chain[i]), chain[i].strong);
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
