// The player's notes on the board surface: each small digit in its own
// square inside the frame ring, in an ink that reads against the cell at
// 4.5:1 and is blue where givens are red and the player's digits grey metal;
// the rest of the cell stays the empty cell's own pixels.
#include "render/notes.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/assets.h"
#include "platform/widgets.h"
#include "render/painter.h"

namespace {

double Luminance(QRgb p) {
  auto linear = [](int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(p)) + 0.7152 * linear(qGreen(p)) + 0.0722 * linear(qBlue(p));
}

TEST(Notes, SmallDigitsStandInTheirSquaresInABlueInkThatReads) {
  LoadDigitSprites();
  TImage board(nullptr, 0, 0, 352, 387);
  board.SetAxes(TAxis::BoardColumns, TAxis::BoardRows);
  DrawBoardPicture(board);
  const TCellPos cell{4, 7};
  const uint16_t notes = (1u << 1) | (1u << 5) | (1u << 9);
  DrawNotes(board, cell, notes);
  DrawEmptyCell(board, {5, 7});
  const QImage& canvas = board.Canvas();
  const QPoint o = CellOrigin(cell);
  const QPoint empty = CellOrigin({5, 7});
  const QRgb background =
      canvas.pixel(board.DeviceRectOf(QRect(empty + QPoint(15, 15), QSize(1, 1))).topLeft());

  for (int d = 1; d <= 9; ++d) {
    SCOPED_TRACE(d);
    const QRect square = board.DeviceRectOf(QRect(o + NoteSquare(d), QSize(8, 8)));
    const QRect same = board.DeviceRectOf(QRect(empty + NoteSquare(d), QSize(8, 8)));
    std::vector<double> contrast;
    bool bluish = true;
    int differing = 0;
    for (int y = 0; y < square.height(); ++y)
      for (int x = 0; x < square.width(); ++x) {
        const QRgb p = canvas.pixel(square.topLeft() + QPoint(x, y));
        if (p == canvas.pixel(same.topLeft() + QPoint(x, y))) continue;
        ++differing;
        const double a = Luminance(p), b = Luminance(background);
        const double ratio = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
        if (ratio > 2) {
          contrast.push_back(ratio);
          bluish = bluish && qBlue(p) > qRed(p) + 20;
        }
      }
    if (!(notes >> d & 1)) {
      EXPECT_EQ(differing, 0) << "an unnoted square stays the empty cell";
      continue;
    }
    ASSERT_FALSE(contrast.empty()) << "no ink";
    std::sort(contrast.begin(), contrast.end());
    EXPECT_GE(contrast[contrast.size() / 2], 4.5);
    EXPECT_TRUE(bluish);
  }
  // The ring a frame takes is the empty cell's, whatever the notes.
  const QRect ring = board.DeviceRectOf(QRect(o + QPoint(1, 1), QSize(28, 1)));
  const QRect emptyRing = board.DeviceRectOf(QRect(empty + QPoint(1, 1), QSize(28, 1)));
  EXPECT_EQ(canvas.copy(ring), canvas.copy(emptyRing));
  FreeDigitSprites();
}

}  // namespace
