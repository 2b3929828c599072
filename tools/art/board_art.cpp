// The board pictures and the palette grid.
//
// The grid is drawn pixel by pixel, not with a pen: the game places sprites
// and frames by the device-pixel layout of each factor (platform/layout.h),
// so each interior must be exactly the layout's cell of the cell colour and
// each ring exactly its width, with no anti-aliased fringe.
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "art.h"
#include "frame_art.h"
#include "paint_kit.h"
#include "platform/layout.h"

namespace {

constexpr int kBoardWidth = 352;
constexpr int kBoardHeight = 387;
// Where the board picture stands in the window; the frame's metal follows it.
constexpr int kBoardX = 298;
constexpr int kBoardY = 54;
// The light field: the grid (26..327, 44..345) and a 5-pixel margin.
constexpr QRect kField(21, 39, 312, 312);

// Fills the interior and draws the ring of a cell whose interior starts at
// the device pixel (x, y), both as the layout of the set being drawn has them.
void PutCell(QImage& image, int x, int y) {
  const TFactorLayout& l = LayoutOf(kit::Scale());
  for (int j = y - l.ring; j < y + l.cell + l.ring; ++j) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(j));
    for (int i = x - l.ring; i < x + l.cell + l.ring; ++i) {
      const bool inside = i >= x && i < x + l.cell && j >= y && j < y + l.cell;
      row[i] = inside ? kit::kCell : kit::kRing;
    }
  }
}

// The cells where the board surface's axes put them.
void PutGrid(QImage& board) {
  for (int column = 0; column < 9; ++column) {
    for (int row = 0; row < 9; ++row) {
      PutCell(board, DeviceCellOrigin(TAxis::BoardColumns, kit::Scale(), column),
              DeviceCellOrigin(TAxis::BoardRows, kit::Scale(), row));
    }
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
  for (int y = kit::Device(kField.top()); y < kit::Device(kField.bottom() + 1); ++y) {
    auto* row = reinterpret_cast<QRgb*>(board.scanLine(y));
    for (int x = kit::Device(kField.left()); x < kit::Device(kField.right() + 1); ++x) {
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
  // The outer ring, a cell ring's width, along the square's edges.
  const int ring = LayoutOf(kit::Scale()).ring;
  const int side = grid.width();
  QPainter p(&grid);
  p.resetTransform();
  p.setWorldTransform(QTransform::fromScale(1 / kit::Scale(), 1 / kit::Scale()));
  for (const QRect& bar : {QRect(0, 0, side, ring), QRect(0, side - ring, side, ring),
                           QRect(0, 0, ring, side), QRect(side - ring, 0, ring, side)})
    p.fillRect(bar, QColor(kit::kRing));
  p.end();
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      PutCell(grid, DeviceCellOrigin(TAxis::Palette, kit::Scale(), x),
              DeviceCellOrigin(TAxis::Palette, kit::Scale(), y));
    }
  }
  return grid;
}
