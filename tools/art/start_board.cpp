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
  const int s = kit::Scale();
  for (int y = kField.top() * s; y < (kField.bottom() + 1) * s; ++y) {
    auto* row = reinterpret_cast<QRgb*>(board.scanLine(y));
    for (int x = kField.left() * s; x < (kField.right() + 1) * s; ++x) {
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
  QPainter p(&board);
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      // The grey overlay digits are light already; the others fade more.
      const DigitStyle style = StyleOf(x, y);
      p.setOpacity(style == DigitStyle::Grey ? 0.9 : style == DigitStyle::Red ? 0.5 : 0.55);
      p.drawImage(kCellOrigin[x - 1], kCellOrigin[y - 1] + 18,
                  DrawDigitLayer(style, Board(x, y).Value));
    }
  }
  p.end();
  Wash(board, 0.0, 0.30);
  // The cursor frame at cell (4, 7), where the painter would draw it.
  p.begin(&board);
  // Four bars of whole pixels, so the 2x set's ring is two pixels, never a smear.
  p.setOpacity(1.0);
  const QRect frame(kCellOrigin[3] + 1, kCellOrigin[6] + 18 + 1, 28, 28);
  const QColor blue(128, 150, 236);
  p.fillRect(frame.left(), frame.top(), 28, 1, blue);
  p.fillRect(frame.left(), frame.bottom(), 28, 1, blue);
  p.fillRect(frame.left(), frame.top(), 1, 28, blue);
  p.fillRect(frame.right(), frame.top(), 1, 28, blue);
  return board;
}
