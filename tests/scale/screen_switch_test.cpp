// A window moved between a 100 % and a 150 % screen (the offscreen platform
// with two screens) keeps its board: every surface is backed again at the new
// factor and redrawn from that factor's art, the digits and frames as they were.
#include <QScreen>
#include <QWindow>

#include "play/state.h"
#include "scale_fixture.h"

namespace {

using ScreenSwitch = ScaledWindow;

// Exact comparison is fine here because 1 and 1.5 both have exact binary forms. With no matching
// screen the result is null, which the caller must check before use.
QScreen* ScreenOfFactor(qreal factor) {
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->devicePixelRatio() == factor) return screen;
  return nullptr;
}

TEST_F(ScreenSwitch, KeptBoardSurvivesAChangeOfFactor) {
  QScreen* single = ScreenOfFactor(1);
  QScreen* dense = ScreenOfFactor(1.5);
  ASSERT_TRUE(single && dense) << "needs the two screens of tests/scale/two_screens.json";
  window->windowHandle()->setScreen(single);
  Settle();
  Click(window->LLatwo);
  const TCellPos open = FirstOpenCell();
  PressCell(open.X, open.Y);
  Type(char('0' + StartBoard(open.X, open.Y).Value));
  // Painted straight onto the board, since the red frame of a real clash is gone once its wait
  // ends.
  FrameCell(*window->ImPlansza, {9, 9}, FrameConflict);
  const QImage menuAt100 = window->ImMenu->Canvas();
  ASSERT_EQ(Scale(), 1);

  // The window starts on the single screen, so each pass is a real change of factor; the middle
  // one returns to 1.
  for (QScreen* screen : {dense, single, dense}) {
    window->windowHandle()->setScreen(screen);
    Settle();
    const double s = ArtFactor(screen->devicePixelRatio());
    SCOPED_TRACE(testing::Message() << "at " << s << "x");
    ASSERT_EQ(Scale(), s);
    ASSERT_EQ(window->ImPlansza->Canvas().size(), DeviceSize(s, QSize(352, 387)));
    for (int x = 1; x <= 9; ++x) {
      for (int y = 1; y <= 9; ++y) {
        const TCell& cell = Board(x, y);
        // Given is tested first because a locked cell is Filled as well, and its digit must be
        // red, not bronze.
        if (cell.Given) {
          EXPECT_TRUE(CellGlyphIs({x, y}, SpriteRed, cell.Value)) << x << "," << y;
        } else if (cell.Filled) {
          EXPECT_TRUE(CellGlyphIs({x, y}, SpriteBronze, cell.Value)) << x << "," << y;
        }
      }
    }
    EXPECT_TRUE(RingIs(open, FrameCursor));
    EXPECT_TRUE(RingIs({9, 9}, FrameConflict));
    EXPECT_EQ(window->ImMenu->Canvas().size(), DeviceSize(s, QSize(162, 331)));
    // The background comes in parts, so its size is the extent of their union: 700 by 500 at 1,
    // 1050 by 750 at 1.5.
    QRegion background;
    for (const QRect& r : window->ImTlo->Parts().rects) background += r;
    EXPECT_EQ(background.boundingRect().size(), DeviceSize(s, QSize(700, 500)));
    if (s == 1) {
      EXPECT_EQ(window->ImMenu->Canvas(), menuAt100);
    }
  }
}

}  // namespace
