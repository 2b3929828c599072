// The start picture: the empty board filled with a complete solution in the
// three digit styles, washed out under a soft light, with a faded cursor.
//
// The solution comes from the game's own generator steps, so the picture shows
// a board the game could deal; the chain of steps is fixed, so the picture is
// the same on every run.
#include <QPainter>
#include <cmath>

#include "art.h"
#include "board.h"
#include "generator.h"
#include "paint_kit.h"
#include "platform/layout.h"

namespace {

constexpr QRect kField(21, 39, 312, 312);

void MakeSolution() {
  LoadBaseGrid(2);
  ShiftDigits(4, true);
  SwapColumnsInStack(1, 2);
  SwapRowsInBand(3, 1);
  SwapStacks(2);
  SwapBands(1);
  RotateCounterClockwise();
}

// Roughly a third of the cells read as givens, a third as the player's, the
// rest as the solution overlay; a fixed hash keeps the mixture irregular.
DigitStyle StyleOf(int x, int y) {
  const unsigned h = (static_cast<unsigned>(x) * 2654435761u) ^ (static_cast<unsigned>(y) * 40503u);
  const unsigned pick = (h >> 7) % 7;
  if (pick < 3) return DigitStyle::Red;
  if (pick < 5) return DigitStyle::Bronze;
  return DigitStyle::Grey;
}

// Lighter by `base` everywhere and by up to `base + spot` under a light
// falling from the upper left.
void Wash(QImage& board, double base, double spot) {
  const QPointF centre(kField.left() + 118, kField.top() + 104);
  for (int y = kit::Device(kField.top()); y < kit::Device(kField.bottom() + 1); ++y) {
    auto* row = reinterpret_cast<QRgb*>(board.scanLine(y));
    for (int x = kit::Device(kField.left()); x < kit::Device(kField.right() + 1); ++x) {
      const double dx = kit::Logical(x) - centre.x();
      const double dy = kit::Logical(y) - centre.y();
      const double light = std::exp(-(dx * dx + dy * dy) / (2 * 120.0 * 120.0));
      const double w = base + spot * light;
      const QRgb p = row[x];
      auto lift = [w](int c) { return static_cast<int>(std::lround(c + (255 - c) * w)); };
      row[x] = qRgb(lift(qRed(p)), lift(qGreen(p)), lift(qBlue(p)));
    }
  }
}

}  // namespace

QImage DrawStartBoard() {
  QImage board = DrawBoard();
  Wash(board, 0.24, 0.30);
  MakeSolution();
  // Everything from here on lands on the layout's device pixels: the digits
  // are drawn at the cell's own size, as the game's strips are.
  const double factor = kit::Scale();
  const TFactorLayout& l = LayoutOf(factor);
  auto origin = [factor](int x, int y) {
    return QPoint(DeviceCellOrigin(TAxis::BoardColumns, factor, x - 1),
                  DeviceCellOrigin(TAxis::BoardRows, factor, y - 1));
  };
  board.setDevicePixelRatio(1);
  QPainter p(&board);
  kit::SetScale(l.cell / 30.0);
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      // The grey overlay digits are light already; the others fade more.
      const DigitStyle style = StyleOf(x, y);
      p.setOpacity(style == DigitStyle::Grey ? 0.9 : style == DigitStyle::Red ? 0.5 : 0.55);
      QImage layer = DrawDigitLayer(style, Board(x, y).Value);
      layer.setDevicePixelRatio(1);
      p.drawImage(origin(x, y), layer);
    }
  }
  kit::SetScale(factor);
  p.end();
  board.setDevicePixelRatio(factor);
  Wash(board, 0.0, 0.30);
  // The cursor frame at cell (4, 7), where the game would draw it: four bars
  // of the layout's ring width, a ring inside the cell, never a smear.
  board.setDevicePixelRatio(1);
  p.begin(&board);
  p.setOpacity(1.0);
  const QRect frame =
      QRect(origin(4, 7), QSize(l.cell, l.cell)).adjusted(l.ring, l.ring, -l.ring, -l.ring);
  const QColor blue(128, 150, 236);
  p.fillRect(frame.left(), frame.top(), frame.width(), l.ring, blue);
  p.fillRect(frame.left(), frame.bottom() + 1 - l.ring, frame.width(), l.ring, blue);
  p.fillRect(frame.left(), frame.top(), l.ring, frame.height(), blue);
  p.fillRect(frame.right() + 1 - l.ring, frame.top(), l.ring, frame.height(), blue);
  p.end();
  board.setDevicePixelRatio(factor);
  return board;
}
