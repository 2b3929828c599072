// The window at a factor above 100 % (run with QT_SCALE_FACTOR=2, and with a
// fractional factor the window rounds, also given per screen in
// QT_SCREEN_SCALE_FACTORS): surfaces backed at the whole factor, the 2x
// sprites copied pixel for pixel to their device places, frames on whole
// device pixels, the rounded corners transparent, and presses that hit what
// they hit at 100 % down to the last device pixel of a logical one.
#include "platform/scale.h"

#include <QWindow>
#include <cmath>

#include "play/state.h"
#include "render/palette.h"
#include "scale_fixture.h"

namespace {

using Scaled = ScaledWindow;

TEST(WholeFactors, FractionsBelowThreeQuartersRoundDownTheRestUp) {
  const struct {
    double asked, whole;
  } cases[] = {{1, 1}, {1.25, 1}, {1.5, 1},  {1.74, 1}, {1.75, 2},
               {2, 2}, {2.5, 2},  {2.75, 3}, {3, 3},    {0.5, 1}};
  for (const auto& c : cases) EXPECT_EQ(WholeScaleFactor(c.asked), c.whole) << c.asked;
}

TEST(WholeFactors, EveryScreenFactorOfTheListIsRoundedAndItsNameKept) {
  const struct {
    const char *asked, *whole;
  } cases[] = {{"1.5", "1"},
               {"1.75", "2"},
               {"2", "2"},
               {"1.25;1.75;2.5", "1;2;2"},
               {"DP-1=1.5;HDMI-A-1=1.75", "DP-1=1;HDMI-A-1=2"},
               {"odd=name=2.75", "odd=name=3"},
               {"1.5;big;DP-2=x", "1;big;DP-2=x"},
               {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(WholeScreenScaleFactors(c.asked), c.whole) << c.asked;
}

TEST_F(Scaled, WindowRunsAtAWholeFactorWithEverySurfaceBackedAtIt) {
  const qreal ratio = window->devicePixelRatioF();
  EXPECT_EQ(ratio, std::round(ratio));
  // The factor the test was started with, before the window rounded it.
  for (const QString& argument : QCoreApplication::arguments()) {
    if (argument.startsWith("--asked-factor=")) {
      EXPECT_EQ(ratio, WholeScaleFactor(argument.section('=', 1).toDouble()));
    }
  }
  EXPECT_EQ(window->size(), QSize(700, 500));
  const struct {
    TImage* surface;
    QSize size;
  } surfaces[] = {{window->ImTlo, {700, 500}},  {window->ImPlansza, {352, 387}},
                  {window->ImHelp, {102, 102}}, {window->ImMenu, {162, 331}},
                  {window->Image1, {200, 100}}, {window->Image2, {200, 200}},
                  {window->Image3, {110, 150}}};
  for (const auto& s : surfaces) {
    SCOPED_TRACE(s.surface->parentWidget()->metaObject()->className());
    EXPECT_EQ(s.surface->Scale(), ArtScale(ratio));
    EXPECT_EQ(s.surface->Canvas().size(), s.size * s.surface->Scale());
    EXPECT_EQ(s.surface->Canvas().devicePixelRatio(), s.surface->Scale());
  }
}

TEST_F(Scaled, DealtBoardShowsTheSetsSpritesPixelForPixelAtTheirDevicePlaces) {
  Click(window->LLatwo);
  ASSERT_EQ(PlayMode, pmGame);
  int givens = 0;
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      if (!Board(x, y).Given || TCellPos{x, y} == Cursor) continue;
      ++givens;
      EXPECT_EQ(DeviceSquare(window->ImPlansza, CellOrigin({x, y}), 30),
                SpriteSquare(SpriteRed, Board(x, y).Value, Scale()))
          << x << "," << y;
    }
  }
  EXPECT_GT(givens, 20);
  // The player's digit in the first open cell, with the cursor's ring round it.
  const TCellPos open = FirstOpenCell();
  PressCell(open.X, open.Y);
  Type(char('0' + StartBoard(open.X, open.Y).Value));
  EXPECT_TRUE(CellGlyphIs(open, SpriteBronze, StartBoard(open.X, open.Y).Value));
  EXPECT_TRUE(RingIs(open, FrameCursor));
  // The overlay puts the grey digits into every cell still open.
  Click(window->LPodpowiedz);
  ASSERT_TRUE(SolutionShown);
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      if (Board(x, y).Given || Board(x, y).Filled) continue;
      EXPECT_TRUE(CellGlyphIs({x, y}, SpriteGrey, StartBoard(x, y).Value)) << x << "," << y;
    }
  }
}

TEST_F(Scaled, FramesCoverWholeDevicePixels) {
  DrawBoardPicture(*window->ImPlansza);
  DrawDigit(*window->ImPlansza, {9, 9}, dsBronze, 9);
  FrameCell(*window->ImPlansza, {9, 9}, FrameConflict);
  EXPECT_TRUE(RingIs({9, 9}, FrameConflict));
  EXPECT_TRUE(CellGlyphIs({9, 9}, SpriteBronze, 9));  // the glyph is untouched
  FrameCell(*window->ImPlansza, {1, 1}, FrameCursor);
  EXPECT_TRUE(RingIs({1, 1}, FrameCursor));
  FrameCell(*window->ImPlansza, {1, 1}, FrameErase);
  EXPECT_TRUE(RingIs({1, 1}, FrameErase));
}

// The hit rules are the game's own (the board answers inside 27 < x < 327,
// 45 < y < 343; cells by 33-pixel pitches); the same program run at 100 %
// holds the same table.
TEST_F(Scaled, PressesHitTheSameCellPaletteDigitAndLabelAsAt100Percent) {
  // Everything goes through the window, at logical places, as a player's
  // press arrives.
  auto press = [this](QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(window->windowHandle(), button, {}, w->mapTo(window.get(), at));
    Settle();
  };
  auto middle = [](QWidget* w) { return w->rect().center(); };
  press(window->LPomocnik, middle(window->LPomocnik));
  EXPECT_EQ(MenuMode, mmAssist);
  press(window->LNowaPustaPlansza, middle(window->LNowaPustaPlansza));
  ASSERT_EQ(PlayMode, pmEntry);
  const struct {
    QPoint at;
    TCellPos cell;
  } presses[] = {{{28, 46}, {1, 1}},   {{59, 77}, {1, 1}},   {{60, 46}, {2, 1}},
                 {{129, 147}, {4, 4}}, {{158, 176}, {4, 4}}, {{297, 315}, {9, 9}},
                 {{231, 46}, {7, 1}},  {{28, 249}, {1, 7}},  {{326, 342}, {9, 9}},
                 {{27, 100}, {9, 9}},  {{100, 343}, {9, 9}}};
  for (const auto& p : presses) {
    press(window->ImPlansza, p.at);
    EXPECT_EQ(Cursor, p.cell) << p.at.x() << "," << p.at.y();
  }
  // In a dealt game the palette of an open cell takes a digit pressed at
  // its logical place.
  press(window->LGraZKomputrem, middle(window->LGraZKomputrem));
  press(window->LLatwo, middle(window->LLatwo));
  ASSERT_EQ(PlayMode, pmGame);
  const TCellPos open = FirstOpenCell();
  const int digit = StartBoard(open.X, open.Y).Value;
  press(window->ImPlansza, CellOrigin(open) + QPoint(15, 15), Qt::RightButton);
  ASSERT_TRUE(window->PHelp->isVisible());
  press(window->ImHelp, QPoint((digit - 1) % 3 * 33 + 18, (digit - 1) / 3 * 33 + 18));
  EXPECT_EQ(Board(open.X, open.Y).Value, digit);
  EXPECT_TRUE(Board(open.X, open.Y).Filled);
  EXPECT_TRUE(CellGlyphIs(open, SpriteBronze, digit));
}

// The window is translucent (as everywhere but on X11, where its mask cuts
// the corners) and its picture leaves the corners outside the rounded shape
// transparent, at the window's own factor; inside the shape it
// shows what it showed before it had one. The mask, which keeps presses out
// of the corners, is that shape.
TEST_F(Scaled, CornersOutsideTheRoundedShapeAreTransparent) {
  const QRegion shape = RoundedShape(window->size(), 14);
  EXPECT_EQ(window->mask(), shape);
  EXPECT_TRUE(window->testAttribute(Qt::WA_TranslucentBackground));
  const qreal ratio = window->devicePixelRatioF();
  auto shown = [&] {
    QImage image(window->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    window->render(&image, {}, {},
                   QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
    return image;
  };
  const QImage shaped = shown();
  window->ImTlo->SetShape({});
  const QImage whole = shown();
  int corners = 0;
  for (int y = 0; y < shaped.height(); ++y) {
    for (int x = 0; x < shaped.width(); ++x) {
      const QPoint logical(int(x / ratio), int(y / ratio));
      if (shape.contains(logical)) {
        ASSERT_EQ(shaped.pixel(x, y), whole.pixel(x, y)) << x << "," << y;
        continue;
      }
      ++corners;
      ASSERT_EQ(qAlpha(shaped.pixel(x, y)), 0) << x << "," << y;
      ASSERT_EQ(qAlpha(whole.pixel(x, y)), 255) << x << "," << y;
    }
  }
  // Four corners of a radius of 14, in device pixels.
  EXPECT_GT(corners, 4 * 20 * ratio * ratio);
  for (const QPoint corner : {QPoint(0, 0), QPoint(699, 0), QPoint(0, 499), QPoint(699, 499)})
    EXPECT_FALSE(shape.contains(corner));
  for (const QPoint edge : {QPoint(14, 0), QPoint(0, 14), QPoint(685, 499), QPoint(699, 485)})
    EXPECT_TRUE(shape.contains(edge));
}

// A press belongs to the logical pixel that holds it. At 200 % a logical
// pixel is two device pixels wide, and its right-hand one is half a logical
// pixel further on: it must still hit that pixel's cell or label.
TEST_F(Scaled, APressOnTheLastDevicePixelOfALogicalPixelStaysInIt) {
  const qreal ratio = window->devicePixelRatioF();
  const qreal last = (ratio - 1) / ratio;  // where the last device pixel starts
  auto send = [this](QWidget* w, QPointF at, QEvent::Type type) {
    static int clock = 1000000;  // far apart: no two presses make a double click
    const QPointF local = QPointF(w->mapTo(window.get(), QPoint())) + at;
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    qt_handleMouseEvent(window->windowHandle(), local, window->mapToGlobal(local), held,
                        Qt::LeftButton, type, {}, clock += 10000);
  };
  // A click on "Nowa plansza" whose release is on the caption's last column.
  Click(window->LPomocnik);
  TLabel* command = window->LNowaPustaPlansza;
  send(command, command->rect().center(), QEvent::MouseButtonPress);
  send(command, QPointF(command->width() - 1 + last, 6), QEvent::MouseButtonRelease);
  Settle();
  ASSERT_EQ(PlayMode, pmEntry);
  // Cells by the board's 33-pixel pitches, at the last device pixels of
  // their last columns and rows.
  const struct {
    QPointF at;
    TCellPos cell;
  } presses[] = {{{59 + last, 46}, {1, 1}},          {{60, 46}, {2, 1}},
                 {{46, 77 + last}, {1, 1}},          {{46, 78}, {1, 2}},
                 {{158 + last, 176 + last}, {4, 4}}, {{326 + last, 342 + last}, {9, 9}},
                 {{92 + last, 46}, {2, 1}}};
  for (const auto& p : presses) {
    send(window->ImPlansza, p.at, QEvent::MouseButtonPress);
    send(window->ImPlansza, p.at, QEvent::MouseButtonRelease);
    Settle();
    EXPECT_EQ(Cursor, p.cell) << p.at.x() << "," << p.at.y();
  }
}

}  // namespace
