// The embedded pictures, sprites and sounds keep the sizes, strip layouts and
// pixel geometry the painter places things by, and the decoder reads them
// through the game's own lookup without ever drawing garbage.
#include "platform/assets.h"

#include <gtest/gtest.h>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The alpha byte is FF because QImage::pixel() reports RGB32 pixels as opaque, so a plain ==
// against this value works wherever a test wants an exact match.
constexpr QRgb kCell = 0xFFDCD9D9;  // 220,217,217
constexpr QRgb kMenu = 0xFFEAEAEA;  // 234,234,234
// Opaque magenta that targets are filled with before a decode. A pixel that still equals it
// afterwards counts as one the decoder did not write.
constexpr QRgb kSentinel = 0xFFFF00FF;
// Levels a flat area may stray from its colour next to a one-pixel dark line
// after JPEG coding.
constexpr int kJpeg = 10;
// First pixel of each 30-pixel cell along x; rows use the same numbers plus 18. Inside a box the
// step is 33: the cell, two ring pixels and the light pixel between them. Across boxes it is 36,
// because four light pixels stand there: 93 + 36 = 129.
constexpr int kOrigins[9] = {27, 60, 93, 129, 162, 195, 231, 264, 297};

// The largest difference in any one colour channel, with alpha ignored. Cell against menu grey
// gives max(14, 17, 17) = 17, so a limit of 10 still tells the two apart.
int Distance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b))});
}

// A name that is not found or cannot be opened gives an empty array, so callers assert the size
// before they read header offsets.
QByteArray Bytes(const QString& folder, const QString& name) {
  QFile file(ResourcePath(folder, name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The picture decoded through the game's lookup into a target of its size at
// the art scale, which picks the set.
QImage Decoded(const QString& name, QSize size, int scale = 1) {
  QImage target(size * scale, QImage::Format_RGB32);
  target.fill(kSentinel);
  // Set before the load, since the loader gets no other hint of the scale; Block() later reads the
  // same ratio back. At scale 2 a 352 x 387 picture has a target of 704 x 774 pixels.
  target.setDevicePixelRatio(scale);
  LoadJpegResource(name, target);
  return target;
}

// The pixels that stand for the logical pixel (x, y) in a set: one at 1x, a
// 2 x 2 block at 2x.
std::vector<QRgb> Block(const QImage& image, int x, int y) {
  // Callers pass logical coordinates and the image's own ratio does the scaling. At 2x, (10, 5)
  // gives pixels (20,10), (21,10), (20,11) and (21,11), row by row, so blocks of two images of one
  // scale can be compared with ==.
  const int s = qRound(image.devicePixelRatio());
  std::vector<QRgb> block;
  for (int j = 0; j < s; ++j)
    for (int i = 0; i < s; ++i) block.push_back(image.pixel(x * s + i, y * s + j));
  return block;
}
// Judges the block by its worst pixel, so one stray pixel at 2x is enough to fail a limit.
int MaxDistance(const QImage& image, QPoint at, QRgb colour) {
  int d = 0;
  for (QRgb p : Block(image, at.x(), at.y())) d = std::max(d, Distance(p, colour));
  return d;
}

// Red may run higher than green and blue, so a reddish dark line still passes. Levels between this
// limit and that of IsLight are neither dark nor light, and fail both checks.
bool IsDark(QRgb p) {
  return qRed(p) < 130 && qGreen(p) < 110 && qBlue(p) < 110;
}
// The lowest channel decides, so a strongly tinted pixel is not light. The cell colour passes with
// 217.
bool IsLight(QRgb p) {
  return std::min({qRed(p), qGreen(p), qBlue(p)}) > 200;
}
// Every pixel of the block.
bool IsDark(const QImage& image, QPoint at) {
  // The lambda hands over a single QRgb and so picks the one-pixel overload, not this function
  // again.
  const auto block = Block(image, at.x(), at.y());
  return std::all_of(block.begin(), block.end(), [](QRgb p) { return IsDark(p); });
}
bool IsLight(const QImage& image, QPoint at) {
  const auto block = Block(image, at.x(), at.y());
  return std::all_of(block.begin(), block.end(), [](QRgb p) { return IsLight(p); });
}
// Lightest or darkest grey level of the block, starting from the opposite extreme so that the
// first pixel replaces it. Comparing the lightest of one block with the darkest of another makes a
// contrast hold for every pair of their pixels.
int Grey(const QImage& image, QPoint at, bool lightest) {
  int grey = lightest ? 0 : 255;
  for (QRgb p : Block(image, at.x(), at.y()))
    grey = lightest ? std::max(grey, qGray(p)) : std::min(grey, qGray(p));
  return grey;
}

// The 1x set and the 2x set, each held to the same pixel geometry: at 2x every
// logical pixel is a 2 x 2 block.
class ArtSet : public ::testing::TestWithParam<int> {};
// Runs each ArtSet test twice and puts 1x or 2x in its name, so a failure tells which set is
// wrong.
INSTANTIATE_TEST_SUITE_P(Scales, ArtSet, ::testing::Values(1, 2),
                         [](const auto& info) { return std::to_string(info.param) + "x"; });

// The names are spelled in odd cases on purpose. The size check goes through LoadJpegPicture,
// which makes its own image, and the sentinel count through LoadJpegResource, which fills a given
// one, so both ways in are covered.
TEST_P(ArtSet, EachPictureDecodesWhollyToItsSizeWhateverTheCaseOfItsName) {
  const int scale = GetParam();
  const struct {
    const char* name;
    QSize size;
  } pictures[] = {{"PlanszaStart", {352, 387}}, {"plansza", {352, 387}}, {"TLOHELP", {102, 102}},
                  {"tloMENU", {162, 331}},      {"Teksty", {162, 60}},   {"Poziomy", {69, 23}},
                  {"Ikonki", {280, 28}},        {"Tlo", {700, 500}},     {"Prosba", {200, 100}},
                  {"Gratulacje", {200, 200}},   {"Zakladki", {110, 150}}};
  for (const auto& picture : pictures) {
    SCOPED_TRACE(picture.name);
    EXPECT_EQ(LoadJpegPicture(picture.name, scale).size(), picture.size * scale);
    const QImage image = Decoded(picture.name, picture.size, scale);
    int untouched = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) untouched += image.pixel(x, y) == kSentinel;
    }
    EXPECT_EQ(untouched, 0);
  }
}

TEST_P(ArtSet, BoardGridMatchesTheCellOriginsAndRings) {
  const QImage board = Decoded("Plansza", {352, 387}, GetParam());
  const QImage start = Decoded("PlanszaStart", {352, 387}, GetParam());
  for (int column = 0; column < 9; ++column) {
    for (int row = 0; row < 9; ++row) {
      SCOPED_TRACE(testing::Message() << "cell " << column + 1 << "," << row + 1);
      const int x = kOrigins[column];
      // The grid lies 18 pixels lower than it lies to the right, hence the shift that each
      // vertical position on the board carries.
      const int y = kOrigins[row] + 18;
      for (int j = 0; j < 30; ++j) {
        for (int i = 0; i < 30; ++i) ASSERT_LE(MaxDistance(board, {x + i, y + j}, kCell), kJpeg);
      }
      for (int i = 0; i < 30; ++i) {
        // Ring pixel, then the light pixel just outside it.
        const QPoint rings[4][2] = {{{x - 1, y + i}, {x - 2, y + i}},
                                    {{x + 30, y + i}, {x + 31, y + i}},
                                    {{x + i, y - 1}, {x + i, y - 2}},
                                    {{x + i, y + 30}, {x + i, y + 31}}};
        for (const auto& ring : rings) {
          // The ASSERTs in these loops end the test at the first bad pixel, which keeps a shifted
          // picture from reporting thousands of failures.
          ASSERT_TRUE(IsDark(board, ring[0])) << ring[0].x() << "," << ring[0].y();
          // The start picture is washed lighter, yet its rings still stand out.
          ASSERT_LT(Grey(start, ring[0], true), Grey(start, ring[1], false) - 20)
              << ring[0].x() << "," << ring[0].y();
        }
      }
    }
  }
  // One light pixel between the rings of a box, four between boxes, and the
  // light margin before the dark frame.
  for (int light : {58, 91, 124, 125, 126, 127, 160, 193, 226, 229, 262, 295, 21, 25, 328, 332}) {
    // Each probe line runs through cell interiors, so it crosses the rings at right angles: x =
    // 150 is in the column 129..158 and y = 200 in the row 180..209. For example, 58 lies between
    // the rings at 57 and 59, and 124 to 127 between those at 123 and 128.
    EXPECT_TRUE(IsLight(board, {light, 200})) << "x " << light;
    EXPECT_TRUE(IsLight(board, {150, light + 18})) << "y " << light + 18;
  }
  for (QPoint frame : {QPoint(10, 200), QPoint(340, 200), QPoint(150, 20), QPoint(150, 370)}) {
    EXPECT_TRUE(IsDark(board, frame)) << frame.x() << "," << frame.y();
    // Exact equality, with no allowance for coding: the frame must not change by a single level
    // when one picture takes the other's place.
    EXPECT_EQ(Block(board, frame.x(), frame.y()), Block(start, frame.x(), frame.y()));
  }
}

TEST_P(ArtSet, StartPictureShowsAFadedDigitInEveryCellAndABlueCursorAtColumn4Row7) {
  const QImage start = Decoded("PlanszaStart", {352, 387}, GetParam());
  for (int column = 0; column < 9; ++column) {
    for (int row = 0; row < 9; ++row) {
      int darkest = 255;
      int lightest = 0;
      // These bounds are the glyph box, x 6..26 and y 3..27 of the cell, which keeps the rings out
      // of the measurement.
      for (int j = 3; j < 28; ++j) {
        for (int i = 6; i < 27; ++i) {
          const QPoint at(kOrigins[column] + i, kOrigins[row] + 18 + j);
          darkest = std::min(darkest, Grey(start, at, false));
          lightest = std::max(lightest, Grey(start, at, true));
        }
      }
      // A spread of grey levels shows that something is drawn in the cell; it does not tell which
      // digit.
      EXPECT_GT(lightest - darkest, 30) << "cell " << column + 1 << "," << row + 1;
    }
  }
  // Indexes count from 0, so [3] is column 4 and [6] is row 7, which puts the cell's corner at
  // (129, 249).
  const int x = kOrigins[3];
  const int y = kOrigins[6] + 18;
  // One sample on each side of the cursor, one pixel in from the cell's edge: the cursor lies
  // inside the 30 x 30 cell, not on the dark ring around it.
  for (QPoint frame : {QPoint(x + 1, y + 10), QPoint(x + 28, y + 20), QPoint(x + 15, y + 1),
                       QPoint(x + 15, y + 28)}) {
    for (QRgb p : Block(start, frame.x(), frame.y()))
      EXPECT_GT(qBlue(p), qRed(p) + 40) << frame.x() << "," << frame.y();
  }
}

// Three cells of 30 at a step of 33 fill the 102 pixels exactly. From the left come border 0,
// light 1, ring 2 and cell 3..32, then ring 33, light 34, ring 35 and the next cell at 36; the
// last cell ends at 98, with ring 99, light 100 and border 101.
TEST_P(ArtSet, PaletteGridHasItsInteriorsRingsAndBorder) {
  const QImage grid = Decoded("TloHelp", {102, 102}, GetParam());
  for (int across : {3, 36, 69}) {
    for (int down : {3, 36, 69}) {
      for (int j = 0; j < 30; ++j) {
        for (int i = 0; i < 30; ++i)
          ASSERT_LE(MaxDistance(grid, {across + i, down + j}, kCell), kJpeg);
      }
    }
  }
  // The other coordinate stays at 20, inside the first cell, so each probe meets one line at a
  // time.
  for (int v : {0, 2, 33, 35, 66, 68, 99, 101}) {
    EXPECT_TRUE(IsDark(grid, {v, 20})) << "x " << v;
    EXPECT_TRUE(IsDark(grid, {20, v})) << "y " << v;
  }
  for (int v : {1, 34, 67, 100}) {
    EXPECT_TRUE(IsLight(grid, {v, 20})) << "x " << v;
    EXPECT_TRUE(IsLight(grid, {20, v})) << "y " << v;
  }
}

TEST_P(ArtSet, MenuBackgroundIsPlainLightGrey) {
  const QImage menu = Decoded("TloMenu", {162, 331}, GetParam());
  // Walks real pixels, not logical ones, so the same loop covers both sets. The limit of 2 is
  // tighter than kJpeg because no dark line lies nearby to disturb the coding.
  for (int y = 0; y < menu.height(); ++y) {
    for (int x = 0; x < menu.width(); ++x) ASSERT_LE(Distance(menu.pixel(x, y), kMenu), 2);
  }
}

// Every piece cut by the menu holds something, and its edges are the menu's
// grey, so no cut shows a sliver of its neighbour.
TEST_P(ArtSet, StripCutsHoldOneWholePieceEach) {
  const int s = GetParam();
  const struct {
    const char* name;
    QSize size;
    // Cuts in logical pixels. They need not be evenly spaced: in Ikonki the ninth starts at 223
    // while the eighth runs to 224, so those two columns belong to both and must be plain grey for
    // either cut to pass.
    std::vector<QRect> cuts;
  } strips[] = {
      {"Ikonki",
       {280, 28},
       {{1, 0, 28, 28},
        {29, 0, 28, 28},
        {57, 0, 28, 28},
        {85, 0, 28, 28},
        {113, 0, 28, 28},
        {141, 0, 28, 28},
        {169, 0, 28, 28},
        {197, 0, 28, 28},
        {223, 0, 28, 28},
        {251, 0, 28, 28}}},
      {"Teksty",
       {162, 60},
       {{0, 0, 162, 15}, {0, 15, 162, 15}, {0, 30, 162, 15}, {0, 45, 162, 15}}},
      // A lamp's last three rows lie under the next lamp, so they stay empty.
      {"Poziomy", {69, 23}, {{0, 0, 23, 20}, {23, 0, 23, 20}, {46, 0, 23, 20}}},
  };
  for (const auto& strip : strips) {
    const QImage image = Decoded(strip.name, strip.size, s);
    for (size_t k = 0; k < strip.cuts.size(); ++k) {
      SCOPED_TRACE(testing::Message() << strip.name << " piece " << k + 1);
      const QRect logical = strip.cuts[k];
      // Position and size are both scaled, so the lamp cut {23, 0, 23, 20} becomes {46, 0, 46, 40}
      // at 2x.
      const QRect cut(logical.topLeft() * s, logical.size() * s);
      int ink = 0;
      int edge = 0;
      for (int y = cut.top(); y <= cut.bottom(); ++y) {
        for (int x = cut.left(); x <= cut.right(); ++x) {
          const int d = Distance(image.pixel(x, y), kMenu);
          ink += d > 60;
          // An edge is one logical pixel wide, thus s real ones. right() is inclusive: for a cut
          // of 0..45 at 2x, x > 43 takes columns 44 and 45. The top row is left out for Teksty,
          // and the bottom row is not tested for any strip.
          const bool onEdge = x < cut.left() + s || x > cut.right() - s ||
                              (strip.name != std::string("Teksty") && y < cut.top() + s);
          if (onEdge) edge = std::max(edge, d);
        }
      }
      // The count grows with the area of a logical pixel: more than 20 pixels at 1x, more than 80
      // at 2x.
      EXPECT_GT(ink, 20 * s * s);
      EXPECT_LE(edge, 12);
    }
  }
  const QImage lamps = Decoded("Poziomy", {69, 23}, s);
  for (int y = 20; y < 23; ++y) {
    for (int x = 0; x < 69; ++x) EXPECT_LE(MaxDistance(lamps, {x, y}, kMenu), 12);
  }
}

TEST_P(ArtSet, SpriteStripsAre24BitBitmapsOfTheirSizes) {
  const int s = GetParam();
  const struct {
    const char* name;
    int width;
  } sprites[] = {{"CyfryRed", 270}, {"CyfryBronz", 270}, {"CyfrySzare", 270}, {"CyfraPusta", 30}};
  for (const auto& sprite : sprites) {
    SCOPED_TRACE(sprite.name);
    const QByteArray bmp = Bytes(s == 1 ? "sprites" : "sprites/2x", sprite.name);
    // 54 bytes are the file header (14) and the info header (40); the reads below stay within
    // them.
    ASSERT_GE(bmp.size(), 54);
    EXPECT_TRUE(bmp.startsWith("BM"));
    // Fields are read byte-wise as little-endian at fixed offsets: width at 18, height at 22, bits
    // per pixel at 28 and compression at 30. This works whatever the machine's byte order.
    const auto* header = reinterpret_cast<const uchar*>(bmp.constData());
    EXPECT_EQ(qFromLittleEndian<qint32>(header + 18), sprite.width * s);
    EXPECT_EQ(qFromLittleEndian<qint32>(header + 22), 30 * s);
    EXPECT_EQ(qFromLittleEndian<quint16>(header + 28), 24);
    EXPECT_EQ(qFromLittleEndian<quint32>(header + 30), 0u);  // uncompressed
  }
  // The four sprite pointers are shared globals, valid from this call until FreeDigitSprites,
  // which must leave them null.
  LoadDigitSprites();
  for (QImage* sprite : {SpriteRed, SpriteBronze, SpriteGrey}) {
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->size(), QSize(270, 30));
    EXPECT_EQ(sprite->format(), QImage::Format_RGB32);
    // The global strip keeps its 1x size in both runs; the art for the wanted factor is reached
    // through it.
    const QImage& other = ArtAtFactor(*sprite, s);
    EXPECT_EQ(other.size(), QSize(270, 30) * s);
    EXPECT_EQ(other.devicePixelRatio(), s);
    EXPECT_EQ(other.format(), QImage::Format_RGB32);
  }
  ASSERT_NE(SpriteEmpty, nullptr);
  EXPECT_EQ(SpriteEmpty->size(), QSize(30, 30));
  EXPECT_EQ(ArtAtFactor(*SpriteEmpty, s).size(), QSize(30, 30) * s);
  FreeDigitSprites();
  EXPECT_EQ(SpriteRed, nullptr);
  EXPECT_EQ(SpriteBronze, nullptr);
  EXPECT_EQ(SpriteGrey, nullptr);
  EXPECT_EQ(SpriteEmpty, nullptr);
}

// Outside x 6..26, y 3..27 of its square a glyph is the cell colour exactly
// or a shadow within three levels of it; the frame ring never touches it.
TEST_P(ArtSet, GlyphsStayInsideTheirBoxOnTheCellColour) {
  const int s = GetParam();
  LoadDigitSprites();
  const struct {
    const char* name;
    // A reference, not a copy, so the strips are read before FreeDigitSprites at the end of the
    // test.
    const QImage& strip;
  } strips[] = {{"red", ArtAtFactor(*SpriteRed, s)},
                {"bronze", ArtAtFactor(*SpriteBronze, s)},
                {"grey", ArtAtFactor(*SpriteGrey, s)}};
  for (const auto& strip : strips) {
    for (int digit = 1; digit <= 9; ++digit) {
      SCOPED_TRACE(testing::Message() << strip.name << " " << digit);
      // Digits stand side by side from 1 to 9 in squares of 30 logical pixels: digit 7 at 2x
      // starts at 30 * 6 * 2 = 360.
      const int left = 30 * (digit - 1) * s;
      int ink = 0;
      for (int y = 0; y < 30 * s; ++y) {
        for (int x = 0; x < 30 * s; ++x) {
          const QRgb p = strip.strip.pixel(left + x, y);
          // Integer division turns a real pixel into its logical one. At 2x, x = 53 gives 26 and
          // is inside the box, while 54 gives 27 and is outside.
          const bool inBox = x / s >= 6 && x / s <= 26 && y / s >= 3 && y / s <= 27;
          if (!inBox) {
            ASSERT_LE(Distance(p, kCell), 3) << x << "," << y;
          }
          ink += Distance(p, kCell) > 40;
        }
      }
      EXPECT_GT(ink, 40 * s * s);
      // Two opposite corners must be the cell colour exactly, without the three levels allowed to
      // shadows.
      EXPECT_EQ(strip.strip.pixel(left, 0), kCell);
      EXPECT_EQ(strip.strip.pixel(left + 30 * s - 1, 30 * s - 1), kCell);
    }
  }
  const QImage& grey = strips[2].strip;
  const QImage& empty = ArtAtFactor(*SpriteEmpty, s);
  // The solution overlay is flat grey, not shaded.
  bool flat = false;
  // Searches the square of digit 5, which starts at 120 logical pixels, and stops at the first
  // pixel of exactly this grey; one match is enough.
  for (int x = 0; x < 30 * s && !flat; ++x) {
    for (int y = 0; y < 30 * s && !flat; ++y)
      flat = grey.pixel(120 * s + x, y) == qRgb(169, 169, 169);
  }
  EXPECT_TRUE(flat);
  for (int y = 0; y < 30 * s; ++y) {
    // No tolerance here: a sprite that clears a cell would otherwise leave a visible square on it.
    for (int x = 0; x < 30 * s; ++x) ASSERT_EQ(empty.pixel(x, y), kCell);
  }
  FreeDigitSprites();
}

// Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted by how
// bright it looks. The cell colour comes to about 0.70.
double Luminance(QRgb p) {
  auto linear = [](int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(p)) + 0.7152 * linear(qGreen(p)) + 0.0722 * linear(qBlue(p));
}

// WCAG contrast ratio of a pixel against the cell interior.
double ContrastOnCell(QRgb p) {
  // The lighter colour goes on top, so the ratio is at least 1 whichever is lighter. Ink needs a
  // luminance of about 0.116 or less to reach 4.5 on the cell, while the flat grey 169 gives about
  // 1.7.
  const double a = Luminance(p);
  const double b = Luminance(kCell);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Takes its argument by value because it sorts it. An even count yields the upper of the two
// middle values, and an empty list yields 0.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// The givens and the player's digits read clearly: the median contrast of a
// glyph's ink (its pixels more than 48 levels from the cell) against the cell
// is 4.5:1 or more over the whole glyph and over its top third alone, so no
// glyph fades towards its top. The overlay digits stay a light flat grey well
// below that, and the givens stay red where the player's digits are grey
// metal: three styles that cannot be mistaken.
TEST_P(ArtSet, DigitInkContrastsWithTheCellAndTheStylesStayApart) {
  const int s = GetParam();
  LoadDigitSprites();
  enum Kind { kRed, kBronze, kGrey };
  const struct {
    const char* name;
    const QImage& strip;
    Kind kind;
  } strips[] = {{"red", ArtAtFactor(*SpriteRed, s), kRed},
                {"bronze", ArtAtFactor(*SpriteBronze, s), kBronze},
                {"grey", ArtAtFactor(*SpriteGrey, s), kGrey}};
  for (const auto& strip : strips) {
    for (int digit = 1; digit <= 9; ++digit) {
      SCOPED_TRACE(testing::Message() << strip.name << " " << digit);
      struct Ink {
        int y;
        QRgb colour;
      };
      std::vector<Ink> ink;
      for (int y = 0; y < 30 * s; ++y) {
        for (int x = 0; x < 30 * s; ++x) {
          const QRgb p = strip.strip.pixel(30 * s * (digit - 1) + x, y);
          if (Distance(p, kCell) > 48) ink.push_back({y, p});
        }
      }
      // Must hold before the medians are taken: without ink there would be no middle element to
      // index below.
      ASSERT_FALSE(ink.empty());
      int top = 30 * s;
      int bottom = 0;
      for (const Ink& i : ink) {
        top = std::min(top, i.y);
        bottom = std::max(bottom, i.y);
      }
      std::vector<double> whole;
      std::vector<double> upper;
      std::vector<int> redOverGreen;
      for (const Ink& i : ink) {
        whole.push_back(ContrastOnCell(i.colour));
        // Keeps the top third of the ink's own height, not of the square. Ink in rows 3 to 27 is
        // 25 high, so 3 * (y - 3) < 25 keeps rows 3 to 11. The topmost ink row always passes, so
        // upper is never empty.
        if (3 * (i.y - top) < bottom - top + 1) upper.push_back(ContrastOnCell(i.colour));
        redOverGreen.push_back(qRed(i.colour) - qGreen(i.colour));
      }
      std::sort(redOverGreen.begin(), redOverGreen.end());
      // Median of red minus green: 0 for a neutral grey, large for red. The median keeps a few
      // highlight or edge pixels from deciding the style.
      const int hue = redOverGreen[redOverGreen.size() / 2];
      switch (strip.kind) {
        case kRed:
        case kBronze:
          EXPECT_GE(Median(whole), 4.5);
          EXPECT_GE(Median(upper), 4.5);
          if (strip.kind == kRed) {
            // The limits leave a gap: red must be above 60 and bronze below 20, so a hue between
            // them fails for both.
            EXPECT_GT(hue, 60);
          } else {
            EXPECT_LT(hue, 20);
          }
          break;
        case kGrey:
          EXPECT_LT(Median(whole), 2.0);
          EXPECT_EQ(hue, 0);
          break;
      }
    }
  }
  FreeDigitSprites();
}

TEST(Sounds, AreCompleteMonoPcmWavesThatNeverClip) {
  const struct {
    const char* name;
    quint32 rate;
    quint16 bits;
    quint32 bytes;
  } sounds[] = {{"blond", 22050, 16, 14894}, {"KONIEC", 11025, 8, 15823}};
  for (const auto& sound : sounds) {
    SCOPED_TRACE(sound.name);
    const QByteArray wave = Bytes("sounds", sound.name);
    // 44 bytes is the header of a plain PCM wave whose data chunk directly follows the format
    // chunk; the fixed offsets below rely on that layout.
    ASSERT_GE(wave.size(), 44);
    const auto* h = reinterpret_cast<const uchar*>(wave.constData());
    EXPECT_EQ(wave.left(4), "RIFF");
    // The RIFF size leaves out the first eight bytes, the tag and the size field itself.
    EXPECT_EQ(qFromLittleEndian<quint32>(h + 4), static_cast<quint32>(wave.size() - 8));
    EXPECT_EQ(wave.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(qFromLittleEndian<quint16>(h + 20), 1);  // PCM
    EXPECT_EQ(qFromLittleEndian<quint16>(h + 22), 1);  // mono
    EXPECT_EQ(qFromLittleEndian<quint32>(h + 24), sound.rate);
    // Bytes per second for one channel: 22050 * 16 / 8 = 44100 for the first sound, 11025 for the
    // second.
    EXPECT_EQ(qFromLittleEndian<quint32>(h + 28), sound.rate * sound.bits / 8);
    EXPECT_EQ(qFromLittleEndian<quint16>(h + 34), sound.bits);
    EXPECT_EQ(wave.mid(36, 4), "data");
    // This and the next check are ASSERTs because the sample loop reads as many bytes as the table
    // states. The file may be longer than 44 + bytes: a chunk of odd length, such as 15823, is
    // followed by a pad byte.
    ASSERT_EQ(qFromLittleEndian<quint32>(h + 40), sound.bytes);
    ASSERT_GE(static_cast<quint32>(wave.size()), 44 + sound.bytes);
    // Bytes to samples: 14894 bytes of 16 bits are 7447 samples, while at 8 bits each byte is one.
    const int count = static_cast<int>(sound.bytes * 8 / sound.bits);
    auto level = [&](int i) {  // -1..1
      // 16-bit samples are signed around 0, but 8-bit ones are unsigned with silence at 128, so
      // the two need different scaling to share the limits below.
      return sound.bits == 16 ? qFromLittleEndian<qint16>(h + 44 + 2 * i) / 32768.0
                              : (h[44 + i] - 128) / 128.0;
    };
    double peak = 0;
    for (int i = 0; i < count; ++i) peak = std::max(peak, std::abs(level(i)));
    // The lower limit catches a silent or very faint sound, the upper one a sound that comes close
    // to full scale.
    EXPECT_GT(peak, 0.3);
    EXPECT_LT(peak, 0.95);
    // Soft attack and release: no jump from or to silence.
    EXPECT_LT(std::abs(level(0)), 0.02);
    EXPECT_LT(std::abs(level(count - 1)), 0.02);
  }
}

TEST(Lookup, FindsEmbeddedPathsWithoutRegardToCase) {
  // The result carries the stored spelling and the extension, whether or not the caller gave one.
  EXPECT_EQ(ResourcePath("sounds", "BLOND"), ":/sounds/Blond.wav");
  EXPECT_EQ(ResourcePath("pictures", "plansza.JPG"), ":/pictures/Plansza.jpg");
  EXPECT_EQ(ResourcePath("sprites", "cyfrapusta"), ":/sprites/CyfraPusta.bmp");
  // The start of a longer name is no match, and a picture's name is not found among the sounds:
  // both give an empty path.
  EXPECT_EQ(ResourcePath("pictures", "PlanszaS"), "");
  EXPECT_EQ(ResourcePath("sounds", "Plansza"), "");
}

TEST(Decoder, RefusesDamagedBytesAndLeavesTheTargetUntouched) {
  const QByteArray good = Bytes("pictures", "Poziomy");
  // Cut in the middle of the pixel data, cut within the first bytes, not a JPEG at all, and empty.
  // The first is the hard one: libjpeg by default merely warns about data that ends early and
  // fills in the rest, so a decoder has to treat that as a failure itself.
  const QByteArray damaged[] = {good.left(good.size() / 2), good.left(40),
                                QByteArray("not a picture"), QByteArray()};
  for (const QByteArray& bytes : damaged) {
    QImage target(69, 23, QImage::Format_RGB32);
    target.fill(kSentinel);
    EXPECT_FALSE(DecodeJpegInto(bytes, target));
    // The first and last pixels are sampled. A decoder that wrote rows straight into the target
    // would already have changed the first one before it met the cut.
    EXPECT_EQ(target.pixel(0, 0), kSentinel);
    EXPECT_EQ(target.pixel(68, 22), kSentinel);
  }
  QImage target(69, 23, QImage::Format_RGB32);
  // The whole bytes must succeed in the same kind of target, which ties the refusals above to the
  // damage and not to the size or format.
  EXPECT_TRUE(DecodeJpegInto(good, target));
}

// libjpeg's plain RGB output, three bytes a pixel: the reference the game's
// decoder must match pixel for pixel whatever layout it asks libjpeg for.
QImage PlainRgbDecode(const QByteArray& bytes) {
  jpeg_decompress_struct info;
  jpeg_error_mgr errors;
  // The error handler is set before the decompressor is created, since creation can already report
  // errors. The standard handler ends the process on a fatal error, so this helper is for intact
  // pictures.
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  // libjpeg reads from this memory without copying it, so bytes must stay alive until the decoding
  // ends.
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // Has to stand between reading the header, which sets the default output colours, and starting
  // the decompression, which fixes them.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  QImage image(int(info.output_width), int(info.output_height), QImage::Format_RGB888);
  while (info.output_scanline < info.output_height) {
    // scanLine() finds each row, so any padding QImage adds at row ends does no harm. Every read
    // moves output_scanline on by one, which ends the loop.
    JSAMPROW row = image.scanLine(int(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return image;
}

TEST(Decoder, PixelsAreLibjpegsOwnAtNaturalSizeWhateverTheTarget) {
  const QByteArray bytes = Bytes("pictures", "Ikonki");  // many colours, 280x28
  const QImage reference = PlainRgbDecode(bytes);
  ASSERT_EQ(reference.size(), QSize(280, 28));
  // The same size, smaller, larger, and another pixel format. The picture is never scaled to fit:
  // a smaller target gets its top left part, and a larger one keeps its own pixels beyond it.
  const struct {
    QSize size;
    QImage::Format format;
  } targets[] = {{{280, 28}, QImage::Format_RGB32},
                 {{100, 10}, QImage::Format_RGB32},
                 {{300, 40}, QImage::Format_RGB32},
                 {{280, 28}, QImage::Format_ARGB32_Premultiplied}};
  for (const auto& t : targets) {
    SCOPED_TRACE(testing::Message()
                 << t.size.width() << "x" << t.size.height() << " format " << t.format);
    QImage target(t.size, t.format);
    target.fill(kSentinel);
    ASSERT_TRUE(DecodeJpegInto(bytes, target));
    EXPECT_EQ(target.size(), t.size);
    EXPECT_EQ(target.format(), t.format);
    int wrong = 0;
    for (int y = 0; y < t.size.height(); ++y) {
      for (int x = 0; x < t.size.width(); ++x) {
        // In the 300 x 40 target, for example, pixel (279, 27) must be the picture's and (280, 27)
        // still the sentinel.
        const QRgb want = x < 280 && y < 28 ? reference.pixel(x, y) : kSentinel;
        wrong += target.pixel(x, y) != want;  // alpha included: decoded pixels are opaque
      }
    }
    EXPECT_EQ(wrong, 0);
  }
  // The reference is RGB888 and QImage's == also compares formats, so it is converted first.
  EXPECT_EQ(LoadJpegPicture("Ikonki"), reference.convertToFormat(QImage::Format_RGB32));
}

// Without debug checks an unknown name leaves the target as it was and yields a null picture; with
// them the process must die.
TEST(Decoder, UnknownPictureNameIsAFault) {
  QImage target(20, 20, QImage::Format_RGB32);
  target.fill(kSentinel);
#ifdef QT_NO_DEBUG
  LoadJpegResource("Nieznany", target);
  EXPECT_EQ(target.pixel(10, 10), kSentinel);
  EXPECT_TRUE(LoadJpegPicture("Nieznany").isNull());
#else
  // This style runs the death test in a freshly started copy of the program, because forking a
  // process that may already have threads is unreliable.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The second argument is a pattern sought in the error output, so the dying message has to name
  // the picture.
  EXPECT_DEATH(LoadJpegResource("Nieznany", target), "Nieznany");
#endif
}

}  // namespace
