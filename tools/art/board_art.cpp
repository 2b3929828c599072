// The board pictures and the palette grid.
//
// The grid is drawn pixel by pixel, not with a pen: the painter places sprites
// and frames by fixed numbers, so each interior must be exactly 30 x 30 of the
// cell colour and each ring exactly one pixel, with no anti-aliased fringe.
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "art.h"
#include "frame_art.h"
#include "paint_kit.h"

namespace {

constexpr int kBoardWidth = 352;
constexpr int kBoardHeight = 387;
// Where the board picture stands in the window; the frame's metal follows it.
constexpr int kBoardX = 298;
constexpr int kBoardY = 54;
// The light field: the grid (26..327, 44..345) and a 5-pixel margin.
constexpr QRect kField(21, 39, 312, 312);

// Fills the interior and draws the ring of a cell whose interior starts at (x, y).
void PutCell(QImage& image, int x, int y) {
  for (int j = y - 1; j <= y + kCellSize; ++j) {
    for (int i = x - 1; i <= x + kCellSize; ++i) {
      const bool ring = i == x - 1 || i == x + kCellSize || j == y - 1 || j == y + kCellSize;
      kit::Put(image, i, j, ring ? kit::kRing : kit::kCell);
    }
  }
}

void PutGrid(QImage& board) {
  for (int column : kCellOrigin) {
    for (int row : kCellOrigin) PutCell(board, column, row + 18);
  }
}

// The recess the field sits in: shadowed on the upper and left walls, lit on
// the lower and right, the way light from the upper left falls into a cut.
void PaintRecess(QPainter& p) {
  const QRectF edge = QRectF(kField).adjusted(-0.5, -0.5, 0.5, 0.5);
  for (int i = 1; i <= 3; ++i) {
    const QRectF r = edge.adjusted(-i, -i, i, i);
    const int alpha = 150 - i * 35;
    p.setPen(QPen(QColor(0, 0, 0, alpha), 1));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QPen(QColor(150, 146, 148, alpha - 20), 1));
    p.drawLine(r.bottomLeft() + QPointF(1, 0), r.bottomRight());
    p.drawLine(r.topRight() + QPointF(0, 1), r.bottomRight());
  }
  p.setPen(QPen(QColor(14, 12, 13), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(edge);
}

// The margin darkens toward the upper and left walls of the recess.
void ShadeField(QImage& board) {
  board.fill(Qt::transparent);
  const int s = kit::Scale();
  for (int y = kField.top() * s; y < (kField.bottom() + 1) * s; ++y) {
    auto* row = reinterpret_cast<QRgb*>(board.scanLine(y));
    for (int x = kField.left() * s; x < (kField.right() + 1) * s; ++x) {
      const double fromTop = kit::Logical(y) - kField.top();
      const double fromLeft = kit::Logical(x) - kField.left();
      const double shade = 14.0 * std::exp(-fromTop / 2.2) + 10.0 * std::exp(-fromLeft / 2.2);
      const QColor gap(kit::kGap);
      const int d = static_cast<int>(std::lround(shade));
      row[x] = qRgb(gap.red() - d, gap.green() - d, gap.blue() - d);
    }
  }
}

}  // namespace

QImage DrawBoardPlate(int x, int y) {
  QImage plate = DrawMetal(kBoardWidth, kBoardHeight, x, y);
  QImage art = kit::Render(kBoardWidth, kBoardHeight, [](QPainter& p) {
    // A plate a shade darker than the window, with a bevelled rim.
    const QRectF outer(0.5, 0.5, kBoardWidth - 1, kBoardHeight - 1);
    QLinearGradient tone(0, 0, 0, kBoardHeight);
    tone.setColorAt(0, QColor(0, 0, 0, 20));
    tone.setColorAt(1, QColor(0, 0, 0, 60));
    p.fillRect(QRectF(0, 0, kBoardWidth, kBoardHeight), tone);
    p.setPen(QPen(QColor(8, 7, 8, 230), 1));
    p.drawRect(outer);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.drawLine(QPointF(1.5, 1.5), QPointF(kBoardWidth - 2.5, 1.5));
    p.drawLine(QPointF(1.5, 1.5), QPointF(1.5, kBoardHeight - 2.5));
    p.setPen(QPen(QColor(0, 0, 0, 70), 1));
    p.drawLine(QPointF(2.5, kBoardHeight - 1.5), QPointF(kBoardWidth - 1.5, kBoardHeight - 1.5));
    p.drawLine(QPointF(kBoardWidth - 1.5, 2.5), QPointF(kBoardWidth - 1.5, kBoardHeight - 1.5));
    // An engraved line runs round the recess, closer at the sides.
    Engrave(
        p,
        [] {
          QPainterPath groove;
          groove.addRoundedRect(QRectF(kField).adjusted(-11, -14, 11, 11), 5, 5);
          return groove;
        }(),
        0.8);
    // Fine strokes in the two upper corners.
    p.save();
    p.translate(9, 6);
    InlayTapered(p, CornerFlourish(false), 1.5);
    p.restore();
    p.save();
    p.translate(kBoardWidth - 9, 6);
    InlayTapered(p, CornerFlourish(true), 1.5);
    p.restore();
    PaintRecess(p);
  });
  kit::Over(plate, art);
  QImage field = kit::Canvas(kBoardWidth, kBoardHeight);
  ShadeField(field);
  kit::Over(plate, field);
  return plate.convertToFormat(QImage::Format_RGB32);
}

QImage DrawBoard() {
  QImage board = DrawBoardPlate(kBoardX, kBoardY);
  PutGrid(board);
  return board;
}

QImage DrawPaletteGrid() {
  QImage grid = kit::Canvas(102, 102, QImage::Format_RGB32);
  grid.fill(kit::kGap);
  for (int i = 0; i < 102; ++i) {
    for (int edge : {0, 101}) {
      kit::Put(grid, i, edge, kit::kRing);
      kit::Put(grid, edge, i, kit::kRing);
    }
  }
  for (int x : {3, 36, 69}) {
    for (int y : {3, 36, 69}) PutCell(grid, x, y);
  }
  return grid;
}
