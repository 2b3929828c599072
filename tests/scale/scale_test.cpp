// The window at every supported factor (run with QT_SCALE_FACTOR at each, at
// factors between them, and given per screen in QT_SCREEN_SCALE_FACTORS):
// the window at the factor times 700x500, surfaces backed at it, the set's
// sprites copied pixel for pixel to the layout's cells, every interior and
// every line of a kind as wide as the others, frames on whole device pixels,
// glyphs as sharp as at 100 %, the rounded corners transparent, and presses
// that hit what is drawn under them down to the last device pixel.
#include "platform/scale.h"

#include <QFontMetricsF>
#include <QWindow>
#include <cmath>
#include <map>
#include <set>

#include "play/state.h"
#include "render/palette.h"
#include "scale_fixture.h"

namespace {

using Scaled = ScaledWindow;

// The factor the test was started with, before the window put it to a supported one.
double AskedFactor() {
  for (const QString& argument : QCoreApplication::arguments())
    if (argument.startsWith("--asked-factor=")) return argument.section('=', 1).toDouble();
  return 1;
}

TEST(SupportedFactors, EveryScreenFactorOfTheListGoesToTheNearestAndItsNameIsKept) {
  const struct {
    const char *asked, *supported;
  } cases[] = {{"1.5", "1.5"},
               {"1.4", "1.5"},
               {"1.1", "1"},
               {"1.125", "1.25"},
               {"2.2", "2"},
               {"1.25;1.75;2.5", "1.25;1.75;2.5"},
               {"DP-1=1.3;HDMI-A-1=2.9", "DP-1=1.25;HDMI-A-1=3"},
               {"odd=name=2.75", "odd=name=3"},
               {"0.5;4", "1;3"},
               {"1.5;big;DP-2=x", "1.5;big;DP-2=x"},
               {"", ""}};
  for (const auto& c : cases)
    EXPECT_EQ(SupportedScreenScaleFactors(c.asked), c.supported) << c.asked;
}

TEST_F(Scaled, WindowIsThePictureTimesTheFactorWithEverySurfaceBackedAtIt) {
  const qreal ratio = window->devicePixelRatioF();
  EXPECT_EQ(ratio, NearestFactor(AskedFactor()));
  const std::map<double, QSize> windows{
      {1, {700, 500}},   {1.25, {875, 625}},  {1.5, {1050, 750}}, {1.75, {1225, 875}},
      {2, {1400, 1000}}, {2.5, {1750, 1250}}, {3, {2100, 1500}}};
  EXPECT_EQ(window->size(), QSize(700, 500));
  EXPECT_EQ(window->grab().size(), windows.at(ratio));
  const struct {
    TImage* surface;
    QSize size;
  } surfaces[] = {{window->ImPlansza, {352, 387}}, {window->ImHelp, {102, 102}},
                  {window->ImMenu, {162, 331}},    {window->Image1, {200, 100}},
                  {window->Image2, {200, 200}},    {window->Image3, {110, 150}}};
  for (const auto& s : surfaces) {
    SCOPED_TRACE(s.surface->parentWidget()->metaObject()->className());
    EXPECT_EQ(s.surface->Scale(), ratio);
    EXPECT_EQ(s.surface->Canvas().size(), DeviceSize(ratio, s.size));
    EXPECT_EQ(s.surface->Canvas().devicePixelRatio(), ratio);
  }
}

// The background keeps its picture only where the board and the menu leave
// it showing (and a logical pixel under their edges), to every device pixel
// of that, each pixel once and as the picture has it.
TEST_F(Scaled, BackgroundKeepsThePictureExactlyWhereItShows) {
  const double ratio = Scale();
  const auto device = [&](const QRect& logical) {
    return DeviceRect(TAxis::Plain, TAxis::Plain, ratio, logical);
  };
  const QImage picture = LoadJpegPicture("Tlo", ratio);
  const TPictureParts& parts = window->ImTlo->Parts();
  ASSERT_EQ(parts.rects.size(), parts.images.size());
  EXPECT_TRUE(window->ImTlo->Canvas().isNull());
  QRegion kept;
  qint64 pixels = 0;
  for (size_t i = 0; i < parts.rects.size(); ++i) {
    const QRect& r = parts.rects[i];
    EXPECT_EQ(parts.images[i].devicePixelRatio(), ratio);
    EXPECT_EQ(parts.images[i].convertToFormat(QImage::Format_RGB32), picture.copy(r))
        << r.x() << "," << r.y();
    kept += r;
    pixels += qint64(r.width()) * r.height();
  }
  qint64 area = 0;
  for (const QRect& r : kept) area += qint64(r.width()) * r.height();
  EXPECT_EQ(pixels, area);
  const QRect board = window->PPlansza->geometry();
  const QRect menu = window->PMenu->geometry();
  EXPECT_EQ(kept + device(board) + device(menu), QRegion(device(window->rect())));
  EXPECT_FALSE(kept.intersects(device(board.adjusted(1, 1, -1, -1))));
  EXPECT_FALSE(kept.intersects(device(menu.adjusted(1, 1, -1, -1))));
}

// Once its first frame is out the background lets its pixels go, as the
// window's buffer holds them; a strip of it painted again later (where the
// palette or a picture stood, beside the board, round the status line) is
// the picture's own pixels, decoded for that strip alone. The strips' corners
// are whole device pixels at every factor.
TEST_F(Scaled, TheBackgroundPaintsAStripAgainFromThePictureOnceItsPixelsAreGone) {
  const double ratio = Scale();
  window->ImTlo->grab();
  Settle();
  const QImage picture = LoadJpegPicture("Tlo", ratio);
  for (const QRect& strip : {QRect(4, 444, 692, 8), QRect(652, 60, 40, 300),
                             QRect(600, 460, 80, 28), QRect(16, 0, 668, 52)}) {
    SCOPED_TRACE(strip.y());
    const QImage shown = window->ImTlo->grab(strip).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.size(), DeviceSize(ratio, strip.size()));
    const QRect device = DeviceRect(TAxis::Plain, TAxis::Plain, ratio, strip);
    QImage expected = picture.copy(device);
    expected.setDevicePixelRatio(shown.devicePixelRatio());
    EXPECT_EQ(shown, expected);
  }
}

// A surface the game hides lets its canvas go and is backed anew when shown:
// its picture and the pieces drawn on it come back pixel for pixel (the
// palette, with digits of both kinds; the congratulation). A pixel written
// into its canvas by other means keeps the canvas through the hide.
TEST_F(Scaled, AHiddenSurfaceShowsTheSamePixelsWhenShownAgain) {
  for (int d = 1; d <= 9; ++d) Excluded[d] = d % 3 == 0;
  DrawPalette(*window->ImHelp);
  const struct {
    QWidget* panel;
    TImage* surface;
    bool writtenBeside;
  } cases[] = {{window->PHelp, window->ImHelp, false},
               {window->PGratulacje, window->Image2, false},
               {window->PProsba, window->Image1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.surface->width());
    c.panel->show();
    Settle();
    if (c.writtenBeside) c.surface->Canvas().setPixel(5, 5, qRgb(1, 2, 3));
    const QImage before = c.surface->grab().toImage();
    c.panel->hide();
    Settle();
    c.panel->show();
    Settle();
    EXPECT_EQ(c.surface->grab().toImage(), before);
    c.panel->hide();
  }
  for (int d = 1; d <= 9; ++d) Excluded[d] = false;
}

// At 100, 200 and 300 % the board keeps no canvas: a repaint draws the
// picture where no stroke covers it, then the strokes over it. Whole or in
// any part (a cell, a cell with its lines, strips across the picture's rows
// and columns), it paints what a canvas backed from the same picture and
// strokes holds: the start picture, a dealt board with the player's digit,
// rings of each kind and the hint's marks, and a sweep begun over the start
// picture.
TEST_F(Scaled, TheBoardPaintsWhatItsCanvasWouldHoldWholeAndInParts) {
  const double ratio = Scale();
  if (ratio != std::floor(ratio)) GTEST_SKIP() << "between whole factors the board keeps a canvas";
  TImage* board = window->ImPlansza;
  const auto paintsItsCanvas = [&](const char* when) {
    SCOPED_TRACE(when);
    const QImage canvas = board->Canvas().convertToFormat(QImage::Format_RGB32);
    const QRect parts[] = {board->rect(),
                           QRect(CellOrigin({5, 5}), QSize(30, 30)),
                           QRect(CellOrigin({2, 3}) - QPoint(2, 2), QSize(70, 35)),
                           QRect(0, 100, 352, 7),
                           QRect(300, 0, 52, 387),
                           QRect(CellOrigin({4, 1}).x() - 5, 40, 7, 310)};
    for (const QRect& part : parts) {
      SCOPED_TRACE(QString("%1,%2 %3x%4")
                       .arg(part.x())
                       .arg(part.y())
                       .arg(part.width())
                       .arg(part.height())
                       .toStdString());
      QImage painted = board->grab(part).toImage().convertToFormat(QImage::Format_RGB32);
      painted.setDevicePixelRatio(1);
      EXPECT_EQ(painted, canvas.copy(DeviceRect(TAxis::Plain, TAxis::Plain, ratio, part)));
    }
  };
  paintsItsCanvas("the start picture");
  Click(window->LLatwo);
  ASSERT_EQ(PlayMode, pmGame);
  const TCellPos open = FirstOpenCell();
  PressCell(open.X, open.Y);
  Type(char('0' + StartBoard(open.X, open.Y).Value));
  FrameCell(*board, {5, 5}, FrameConflict);
  FrameCell(*board, {2, 3}, FrameErase);
  MarkCell(*board, {3, 3}, HintTarget);
  MarkCell(*board, {9, 1}, HintReason);
  paintsItsCanvas("a dealt board");
  DrawStartPicture(*board);
  for (const TCellPos pos : {TCellPos{1, 1}, TCellPos{4, 1}, TCellPos{5, 5}, TCellPos{2, 3}})
    DrawEmptyCell(*board, pos);
  FrameCell(*board, {4, 1}, FrameCursor);
  paintsItsCanvas("a sweep begun");
}

// The widths of the runs of the cell colour and of what lies between them
// along a line of the board picture, starting in the first cell.
std::vector<std::pair<bool, int>> Runs(const QImage& image, QPoint from, QPoint step, int count) {
  std::vector<std::pair<bool, int>> runs;
  for (QPoint p = from; count-- > 0; p += step) {
    // The board picture is a JPEG: its cells are the cell colour within a level or two.
    const QColor c = image.pixelColor(p);
    const bool cell = std::abs(c.red() - 220) <= 4 && std::abs(c.green() - 217) <= 4 &&
                      std::abs(c.blue() - 217) <= 4;
    if (runs.empty() || runs.back().first != cell) runs.push_back({cell, 0});
    ++runs.back().second;
  }
  return runs;
}

// Across row 1 and down column 1 of the bare board picture: nine interiors
// of the layout's cell, and between them six thin lines and two thick ones,
// each kind of one width.
TEST_F(Scaled, EveryCellAndEveryLineOfAKindIsAsWideAsTheOthers) {
  DrawBoardPicture(*window->ImPlansza);
  const QImage& canvas = window->ImPlansza->Canvas();
  const TFactorLayout& l = Layout();
  const QRect first = window->ImPlansza->DeviceRectOf(QRect(CellOrigin({1, 1}), QSize(30, 30)));
  const int span = 9 * l.cell + 6 * l.ThinLine() + 2 * l.ThickLine();
  for (const QPoint step : {QPoint(1, 0), QPoint(0, 1)}) {
    SCOPED_TRACE(step.x() ? "across" : "down");
    const QPoint from = first.topLeft() + QPoint(step.y(), step.x()) * (l.cell / 2);
    const auto runs = Runs(canvas, from, step, span);
    ASSERT_EQ(runs.size(), 17u);
    for (size_t i = 0; i < runs.size(); ++i) {
      const bool acrossBoxes = i == 5 || i == 11;
      EXPECT_EQ(runs[i].second, i % 2 == 0    ? l.cell
                                : acrossBoxes ? l.ThickLine()
                                              : l.ThinLine())
          << "run " << i;
    }
  }
}

// How sharp the glyphs of a strip are: the mean over the strip's rows that
// cross a glyph of the largest step between two neighbouring pixels. A glyph
// blown up from a smaller set, or blurred, steps more gently.
double Steepness(const QImage& strip) {
  double sum = 0;
  int rows = 0;
  for (int y = 0; y < strip.height(); ++y) {
    int steepest = 0;
    for (int x = 1; x < strip.width(); ++x)
      steepest =
          std::max(steepest, std::abs(qGray(strip.pixel(x, y)) - qGray(strip.pixel(x - 1, y))));
    if (steepest > 20) {
      sum += steepest;
      ++rows;
    }
  }
  return rows ? sum / rows : 0;
}

TEST_F(Scaled, GlyphEdgesAreAsSteepPerDevicePixelAsAt100Percent) {
  for (const QImage* strip : {SpriteRed, SpriteBronze, SpriteGrey}) {
    const double at100 = Steepness(ArtAtFactor(*strip, 1));
    const QImage& here = ArtAtFactor(*strip, Scale());
    EXPECT_EQ(here.size(), QSize(9 * Layout().cell, Layout().cell));
    EXPECT_GE(Steepness(here), 0.85 * at100) << ArtName(*strip).toStdString();
  }
}

// Every picture of the factor's set is the factor times its size, whether
// drawn for the factor or made from the 300 % set; the lettering and the
// icons of those made ones are as sharp as the 100 % pictures'.
TEST_F(Scaled, EachPictureIsTheFactorTimesItsSizeAndItsLetteringSharp) {
  const struct {
    const char* name;
    QSize size;
    QRect lettering;  // empty: none
  } pictures[] = {{"PlanszaStart", {352, 387}, {}},
                  {"Plansza", {352, 387}, {}},
                  {"TloHelp", {102, 102}, {}},
                  {"TloMenu", {162, 331}, {}},
                  {"Teksty", {162, 60}, {0, 0, 162, 60}},
                  {"Poziomy", {69, 23}, {}},
                  {"Ikonki", {280, 28}, {0, 0, 280, 28}},
                  {"Tlo", {700, 500}, {38, 40, 170, 42}},  // the game's name
                  {"Prosba", {200, 100}, {0, 0, 200, 100}},
                  {"Gratulacje", {200, 200}, {0, 0, 200, 200}},
                  {"Zakladki", {110, 150}, {}}};
  for (const auto& p : pictures) {
    SCOPED_TRACE(p.name);
    const QImage picture = LoadJpegPicture(p.name, Scale());
    EXPECT_EQ(picture.size(), DeviceSize(Scale(), p.size));
    if (p.lettering.isEmpty()) continue;
    const QImage at100 = LoadJpegPicture(p.name, 1).copy(p.lettering);
    const QImage here = picture.copy(DeviceRect(TAxis::Plain, TAxis::Plain, Scale(), p.lettering));
    EXPECT_GE(Steepness(here), 0.85 * Steepness(at100));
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

// The palette's counts at the factor: the corner they stand in is the flat
// cell colour in every digit's sprite of both kinds, so a count lies on a
// digit's own pixels and leaves the digit and its shadow whole; each count
// is its own glyph, drawn in its full ink as at 100 % (none blown up from a
// smaller one), and the palette shows the count of what is left of each
// digit beside it, none for a digit with nothing left.
TEST_F(Scaled, ThePalettesCountsStandBesideTheirDigitsSharpAndOnTheirOwnPixels) {
  const double f = Scale();
  const QRect corner = CountSquare();
  const QRect device = DeviceRect(TAxis::Strip, TAxis::Strip, f, corner);
  const QImage flat = ArtAtFactor(*SpriteEmpty, f).copy(device);
  for (const QImage* strip : {SpriteBronze, SpriteGrey})
    for (int d = 1; d <= 9; ++d)
      EXPECT_EQ(ArtAtFactor(*strip, f).copy(
                    device.translated(DeviceCellOrigin(TAxis::Strip, f, d - 1), 0)),
                flat)
          << ArtName(*strip).toStdString() << " " << d << ": a glyph reaches the count's corner";
  for (const bool grey : {false, true}) {
    SCOPED_TRACE(grey ? "grey" : "bronze");
    const QImage& counts = CountStrip(grey, f);
    EXPECT_EQ(counts.size(), QSize(9 * Layout().cell, Layout().cell));
    const QColor ink = grey ? CountInkGrey : CountInk;
    std::set<QByteArray> seen;
    for (int n = 1; n <= 9; ++n) {
      const QImage square =
          counts.copy(device.translated(DeviceCellOrigin(TAxis::Strip, f, n - 1), 0));
      seen.insert(
          QByteArray(reinterpret_cast<const char*>(square.constBits()), square.sizeInBytes()));
      int nearest = 255 * 3;
      for (int y = 0; y < square.height(); ++y)
        for (int x = 0; x < square.width(); ++x) {
          const QColor c = square.pixelColor(x, y);
          nearest =
              std::min(nearest, std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) +
                                    std::abs(c.blue() - ink.blue()));
        }
      EXPECT_LE(nearest, 45) << n << ": no pixel in the full ink";
    }
    EXPECT_EQ(seen.size(), 9u) << "two counts look alike";
  }

  // On the board of base grid 1 without its first column, each digit has
  // one of it left; 5 is grey for a cell of that column and 4 lies beyond
  // the count's reach with no 4 left to place.
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y)
      Board(x, y) = {int32_t(BaseGrids[0][y - 1][x - 1] - '0'), 1, 1, {}};
  for (int y = 1; y <= 9; ++y) Board(1, y) = {};
  for (int y = 1; y <= 9; ++y)
    if (BaseGrids[0][y - 1][0] == '4') Board(1, y) = {4, 0, 1, {}};
  for (int d = 1; d <= 9; ++d) Excluded[d] = d == 5;
  DrawPalette(*window->ImHelp);
  for (int d = 1; d <= 9; ++d) {
    SCOPED_TRACE(d);
    const QImage shown = DeviceSquare(window->ImHelp, PaletteSquare(d), 30).copy(device);
    if (d == 4)
      EXPECT_EQ(shown, flat);
    else
      EXPECT_EQ(shown, CountStrip(d == 5, f).copy(device));
  }
  for (int d = 1; d <= 9; ++d) Excluded[d] = false;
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
// holds the same table. Each press goes through the window as a player's
// arrives, at the first device pixel where the logical pixel is drawn.
TEST_F(Scaled, PressesHitTheSameCellPaletteDigitAndLabelAsAt100Percent) {
  auto press = [this](QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    ClickAt(DevicePixelOf(w, at), button);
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
      // A device pixel shared by two logical ones may go either way.
      const QPoint logical(int(x / ratio), int(y / ratio));
      if (QPoint(int((x + 0.999) / ratio), int((y + 0.999) / ratio)) != logical) continue;
      if (shape.contains(logical)) {
        ASSERT_EQ(shaped.pixel(x, y), whole.pixel(x, y)) << x << "," << y;
        continue;
      }
      ++corners;
      ASSERT_EQ(qAlpha(shaped.pixel(x, y)), 0) << x << "," << y;
      ASSERT_EQ(qAlpha(whole.pixel(x, y)), 255) << x << "," << y;
    }
  }
  // Four corners of a radius of 14, in device pixels not shared by two logical ones.
  EXPECT_GT(corners, 40);
  for (const QPoint corner : {QPoint(0, 0), QPoint(699, 0), QPoint(0, 499), QPoint(699, 499)})
    EXPECT_FALSE(shape.contains(corner));
  for (const QPoint edge : {QPoint(14, 0), QPoint(0, 14), QPoint(685, 499), QPoint(699, 485)})
    EXPECT_TRUE(shape.contains(edge));
}

// A press lands in the cell drawn under its device pixel: the last device
// pixel of a cell's interior, on the right and at the bottom, is that cell's,
// and the first of the next cell is the next cell's. The platform reports
// the device pixel and Qt divides it by the factor, as sent here.
TEST_F(Scaled, APressOnTheLastDevicePixelOfACellLandsInIt) {
  const qreal ratio = window->devicePixelRatioF();
  // A click on "Nowa plansza" whose release is on the caption's last device pixel.
  Click(window->LPomocnik);
  TLabel* command = window->LNowaPustaPlansza;
  const QPointF inWindow(command->mapTo(window.get(), QPoint()));
  SendAt(DevicePixelOf(command, command->rect().center()), QEvent::MouseButtonPress);
  SendAt(QPoint(int(std::ceil((inWindow.x() + command->width()) * ratio)) - 1,
                DevicePixels(ratio, int(inWindow.y()) + 6)),
         QEvent::MouseButtonRelease);
  Settle();
  ASSERT_EQ(PlayMode, pmEntry);
  // The cells whose last pixels the 33-pixel pitches give to them at 100 %
  // too, in the first box and the middle one; the board answers inside
  // 27 < x and 45 < y only, so no first pixel of row or column 1.
  const struct {
    TCellPos cell;
    bool last;  // the last device pixel right and down, else the first
  } presses[] = {{{2, 2}, false}, {{1, 1}, true}, {{2, 2}, true}, {{3, 2}, false}, {{4, 4}, true},
                 {{4, 4}, false}, {{5, 5}, true}, {{3, 3}, true}, {{6, 6}, true},  {{5, 6}, false}};
  for (const auto& p : presses) {
    const QRect r = DeviceRect(TAxis::BoardColumns, TAxis::BoardRows, ratio,
                               QRect(CellOrigin(p.cell), QSize(30, 30)));
    const QPoint device = DevicePixelOf(window->ImPlansza, CellOrigin(p.cell)) - r.topLeft() +
                          (p.last ? r.bottomRight() : r.topLeft());
    ClickAt(device);
    EXPECT_EQ(Cursor, p.cell) << device.x() << "," << device.y();
  }
}

// What the kept game says at start-up fits the status line at this factor:
// measured in the line's own font and device, and with the last device
// column of the drawn line clear of the white text.
TEST_F(Scaled, TheKeptGamesStatusTextsFitTheStatusLine) {
  TLabel* line = window->LStatus;
  for (const QString& text : {
           QStringLiteral("Zapisana gra była uszkodzona, odłożona jako „state.damaged-1”"),
           QStringLiteral("Zapisana gra to nie zwykły plik, odłożona jako „state.damaged-1”"),
           QStringLiteral("Zapisana gra jest uszkodzona i nie da się jej odłożyć"),
           QStringLiteral("Grę zachowuje już inne okno; ta nie będzie zachowana"),
           QStringLiteral("Zapisana gra czytała się za długo; ta nie będzie zachowana"),
           QStringLiteral("Gra nie będzie zachowana: Brak miejsca na urządzeniu"),
           QStringLiteral("Gra nie będzie zachowana: No space left on device"),
       }) {
    SCOPED_TRACE(text.toStdString());
    line->setText(text);
    EXPECT_LE(QFontMetricsF(line->font(), line).horizontalAdvance(text), line->width());
    const QImage drawn = line->grab().toImage();
    for (int y = 0; y < drawn.height(); ++y)
      ASSERT_LT(qGray(drawn.pixel(drawn.width() - 1, y)), 160) << "ink at the edge, row " << y;
  }
}

}  // namespace
