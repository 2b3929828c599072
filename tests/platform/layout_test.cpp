// The device-pixel layout of every supported factor, read through the
// mapping the surfaces use: even cells and lines, whole rings, the board
// about as wide as the factor makes it, the palette inside its square, the
// whole factors exact multiples of 100 %, and every device pixel read back to
// the logical pixel that was drawn there.
#include "platform/layout.h"

#include <gtest/gtest.h>

#include <cmath>

void PrintTo(const TFactorLayout& l, std::ostream* out) {
  *out << l.factor * 100 << " %";
}

namespace {

TEST(Layout, NearestSupportedFactor) {
  const struct {
    double asked, supported;
  } cases[] = {{1, 1},       {1.1, 1}, {1.125, 1.25}, {1.25, 1.25}, {1.4, 1.5},  {1.6, 1.5},
               {1.75, 1.75}, {1.9, 2}, {2.2, 2},      {2.3, 2.5},   {2.74, 2.5}, {2.76, 3},
               {0.5, 1},     {4, 3},   {3, 3},        {1.5, 1.5},   {2.5, 2.5},  {2, 2}};
  for (const auto& c : cases) EXPECT_EQ(NearestFactor(c.asked), c.supported) << c.asked;
  EXPECT_EQ(ArtFolder(1), "");
  EXPECT_EQ(ArtFolder(2), "2x");
  EXPECT_EQ(ArtFolder(1.25), "1.25x");
  EXPECT_EQ(ArtFolder(1.4), "1.5x");
}

class EveryFactor : public ::testing::TestWithParam<TFactorLayout> {};

TEST_P(EveryFactor, CellsAndLinesOfAKindAreEvenOnTheBoardThePaletteAndTheStrips) {
  const TFactorLayout l = GetParam();
  const double f = l.factor;
  for (TAxis axis : {TAxis::BoardColumns, TAxis::BoardRows, TAxis::Palette, TAxis::Strip}) {
    const int cells = axis == TAxis::Palette ? 3 : 9;
    for (int i = 0; i < cells; ++i) {
      const int o = LogicalCellOrigin(axis, i);
      const int d = ToDevice(axis, f, o);
      EXPECT_EQ(d, DeviceCellOrigin(axis, f, i));
      EXPECT_EQ(ToDevice(axis, f, o + 30) - d, l.cell) << i;
      // The ring and the frame inside it, a ring's width each, on both sides.
      for (int k : {1, 2}) {
        EXPECT_EQ(ToDevice(axis, f, o + k), d + k * l.ring);
        EXPECT_EQ(ToDevice(axis, f, o + 30 - k), d + l.cell - k * l.ring);
      }
      if (i + 1 == cells) continue;
      const int line = DeviceCellOrigin(axis, f, i + 1) - d - l.cell;
      const bool acrossBoxes =
          (axis == TAxis::BoardColumns || axis == TAxis::BoardRows) && i % 3 == 2;
      EXPECT_EQ(line, axis == TAxis::Strip ? 0 : acrossBoxes ? l.ThickLine() : l.ThinLine()) << i;
    }
  }
  EXPECT_GE(l.ring, 1);
  EXPECT_GT(l.thinGap, 0);
  EXPECT_GT(l.thickGap, l.thinGap);
}

TEST_P(EveryFactor, TheBoardSpansAboutTheFactorTimesItsWidthAndThePaletteFitsItsSquare) {
  const TFactorLayout l = GetParam();
  const double f = l.factor;
  const int span = 9 * l.cell + 6 * l.ThinLine() + 2 * l.ThickLine();
  EXPECT_LE(std::abs(span - 300 * f), 5) << span;
  // The field around the grid (5 pixels at 100 %) keeps a margin.
  const int gridLeft = DeviceCellOrigin(TAxis::BoardColumns, f, 0) - l.ring;
  const int gridRight = DeviceCellOrigin(TAxis::BoardColumns, f, 8) + l.cell + l.ring;
  EXPECT_GE(gridLeft - DevicePixels(f, 21), DevicePixels(f, 4));
  EXPECT_GE(DevicePixels(f, 333) - gridRight, DevicePixels(f, 4));
  const int side = DevicePixels(f, 102);
  const int first = DeviceCellOrigin(TAxis::Palette, f, 0);
  const int last = DeviceCellOrigin(TAxis::Palette, f, 2) + l.cell;
  // Room for a ring, a gap and the outer ring on either side.
  EXPECT_GE(first, 2 * l.ring + 1);
  EXPECT_GE(side - last, 2 * l.ring + 1);
  EXPECT_LE(std::abs((side - last) - first), 1);
}

TEST(Layout, WholeFactorsAreTheHundredPercentLayoutTimesTheFactor) {
  for (int k : {1, 2, 3}) {
    for (TAxis axis :
         {TAxis::Plain, TAxis::BoardColumns, TAxis::BoardRows, TAxis::Palette, TAxis::Strip}) {
      for (int x = -5; x < 400; ++x) ASSERT_EQ(ToDevice(axis, k, x), k * x) << k << " " << x;
    }
  }
}

// Every device pixel belongs to the logical pixel whose device pixels hold
// it, on every axis, so a press reads back what was drawn under it.
TEST_P(EveryFactor, EveryDevicePixelReadsBackToTheLogicalPixelThatHoldsIt) {
  const double f = GetParam().factor;
  for (TAxis axis : {TAxis::Plain, TAxis::BoardColumns, TAxis::BoardRows, TAxis::Palette}) {
    for (int x = 0; x < 400; ++x) {
      const int from = ToDevice(axis, f, x);
      const int to = ToDevice(axis, f, x + 1);
      ASSERT_GE(to - from, 1) << x;  // no logical pixel vanishes
      for (int d = from; d < to; ++d) ASSERT_EQ(ToLogical(axis, f, d), x) << d;
    }
  }
}

TEST(Layout, APressIsTheDevicePixelTheFactorDividedOut) {
  for (const TFactorLayout& l : FactorLayouts()) {
    for (int d = 0; d < 3000; d += 7) {
      EXPECT_EQ(PressedDevicePixel(l.factor, QPointF(d / l.factor, (d + 1) / l.factor)),
                QPoint(d, d + 1))
          << l.factor;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Factors, EveryFactor, ::testing::ValuesIn(FactorLayouts()),
                         [](const auto& info) {
                           return QString::number(info.param.factor * 100).toStdString();
                         });

}  // namespace
