// Shared drawing means of the art tool; see paint_kit.h.
#include "paint_kit.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/layout.h"

namespace kit {
namespace {

// Turns drawing code written in logical pixels into images at the current scale. SetScale comes
// before any drawing, because Canvas, Put, Render, Blur and Silhouette all read that one shared
// value. Render paints enlarged and averages down to a layer; Silhouette makes a blurred, tinted
// copy of such a layer, and Over stacks layers onto a base. Text becomes outlines from named font
// files, and Grain hashes whole coordinates, so its noise repeats exactly.
const char* FontFile(Face face) {
  switch (face) {
    case Face::SerifBold: return "DejaVuSerif-Bold.ttf";
    case Face::SerifCondensedBold: return "DejaVuSerifCondensed-Bold.ttf";
    case Face::Sans: return "DejaVuSans.ttf";
    case Face::SansBold: return "DejaVuSans-Bold.ttf";
    case Face::SansCondensedBold: return "DejaVuSansCondensed-Bold.ttf";
  }
  return "";
}

// Registers each file once and asks for it by the family and style the file
// itself declares, so no other font on the machine can stand in for it.
QFont FontOf(Face face, double pixelSize) {
  static QHash<int, QStringList> families;
  const int key = static_cast<int>(face);
  if (!families.contains(key)) {
    const int id = QFontDatabase::addApplicationFont(QString("/usr/share/fonts/truetype/dejavu/") +
                                                     FontFile(face));
    if (id < 0) qFatal("DejaVu font %s is missing (fonts-dejavu-extra)", FontFile(face));
    families.insert(key, QFontDatabase::applicationFontFamilies(id));
  }
  const QString family = families.value(key).value(0);
  const bool condensed = face == Face::SerifCondensedBold || face == Face::SansCondensedBold;
  const bool bold = face != Face::Sans;
  const QString style =
      condensed ? (bold ? "Condensed Bold" : "Condensed") : (bold ? "Bold" : "Book");
  // The 12 only satisfies the call; the pixel size set next replaces it.
  QFont font = QFontDatabase::font(family, style, 12);
  // Qt rejects a pixel size below one, hence the floor. A size of 10.5 asks for 168.
  font.setPixelSize(qMax(1, qRound(pixelSize * 16)));
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferOutline);
  return font;
}

}  // namespace

// Outlines are taken at sixteen times the size and scaled down, because a
// QFont's pixel size is whole and text sizes here are not.
QPainterPath TextPath(const QString& text, Face face, double pixelSize) {
  const QFont font = FontOf(face, pixelSize);
  QPainterPath path;
  path.addText(0, 0, font, text);
  QTransform scale;
  // Divides by the size the font really got, not by sixteen, so the rounding in FontOf cancels
  // out: 17.03 asks for 272, and the outline still ends up at 17.03.
  scale.scale(pixelSize / font.pixelSize(), pixelSize / font.pixelSize());
  return scale.map(path);
}

double TextWidth(const QString& text, Face face, double pixelSize) {
  const QFont font = FontOf(face, pixelSize);
  return QFontMetricsF(font).horizontalAdvance(text) * pixelSize / font.pixelSize();
}

// Places letters one by one, so pairs are not kerned. TrackedTextWidth adds the same advances and
// must stay in step, since headings are fitted by it.
QPainterPath TrackedTextPath(const QString& text, Face face, double pixelSize, double tracking) {
  QPainterPath path;
  double x = 0;
  for (const QChar letter : text) {
    path.addPath(TextPath(letter, face, pixelSize).translated(x, 0));
    x += TextWidth(letter, face, pixelSize) + tracking;
  }
  return path;
}

double TrackedTextWidth(const QString& text, Face face, double pixelSize, double tracking) {
  double width = 0;
  for (const QChar letter : text) width += TextWidth(letter, face, pixelSize) + tracking;
  // The gap after the last letter is not part of the text: three letters have two gaps.
  return width - tracking;
}

namespace {
// Global rather than kept per image; DrawDigitStrip changes it for its own cell size and puts the
// old value back.
double scale = 1;
}  // namespace

void SetScale(double s) {
  scale = s;
}

double Scale() {
  return scale;
}

int Device(int logical) {
  return DevicePixels(scale, logical);
}

QImage Canvas(int width, int height, QImage::Format format) {
  QImage image(Device(width), Device(height), format);
  image.setDevicePixelRatio(scale);
  return image;
}

// Each block ends where the next one starts, so neighbouring logical pixels leave no gap or
// overlap at fractional scales. Nothing is clipped: the image must be 32-bit, made at the current
// scale, and contain (x, y).
void Put(QImage& image, int x, int y, QRgb colour) {
  for (int j = Device(y); j < Device(y + 1); ++j) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(j));
    for (int i = Device(x); i < Device(x + 1); ++i) row[i] = colour;
  }
}

QImage Render(int logicalWidth, int logicalHeight, const std::function<void(QPainter&)>& paint) {
  const int width = Device(logicalWidth);
  const int height = Device(logicalHeight);
  // Premultiplied, so that plain averaging is correct: transparent samples add no colour and edges
  // do not darken.
  QImage big(width * kSuper, height * kSuper, QImage::Format_ARGB32_Premultiplied);
  big.fill(Qt::transparent);
  {
    // The block ends the painter before the pixels are read below.
    QPainter painter(&big);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kSuper * scale, kSuper * scale);
    paint(painter);
  }
  QImage small = Canvas(logicalWidth, logicalHeight);
  const int area = kSuper * kSuper;
  for (int y = 0; y < height; ++y) {
    auto* out = reinterpret_cast<QRgb*>(small.scanLine(y));
    for (int x = 0; x < width; ++x) {
      int sum[4] = {0, 0, 0, 0};
      for (int sy = 0; sy < kSuper; ++sy) {
        const auto* in = reinterpret_cast<const QRgb*>(big.constScanLine(y * kSuper + sy));
        for (int sx = 0; sx < kSuper; ++sx) {
          const QRgb p = in[x * kSuper + sx];
          sum[0] += qRed(p);
          sum[1] += qGreen(p);
          sum[2] += qBlue(p);
          sum[3] += qAlpha(p);
        }
      }
      // Adding half the area rounds to nearest. All four channels round alike, so no colour
      // exceeds its alpha, as the premultiplied format requires.
      out[x] = qRgba((sum[0] + area / 2) / area, (sum[1] + area / 2) / area,
                     (sum[2] + area / 2) / area, (sum[3] + area / 2) / area);
    }
  }
  return small;
}

// Three box passes each way approach a Gaussian; integer sums keep it exact.
QImage Blur(const QImage& layer, int logicalRadius) {
  QImage image = layer.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // The radius grows with the scale: 1 at a scale of 1.5 becomes 2 device pixels. A radius of zero
  // returns just the converted copy.
  const int radius = static_cast<int>(std::lround(logicalRadius * scale));
  if (radius <= 0) return image;
  const int w = image.width();
  const int h = image.height();
  std::vector<int> line;
  auto pass = [&](bool horizontal) {
    const int length = horizontal ? w : h;
    const int count = horizontal ? h : w;
    // Holds the untouched values of one row or column, because the results are written back in
    // place and later sums still need the old neighbours.
    line.assign(static_cast<size_t>(length) * 4, 0);
    for (int i = 0; i < count; ++i) {
      auto at = [&](int j) -> QRgb& {
        return horizontal ? reinterpret_cast<QRgb*>(image.scanLine(i))[j]
                          : reinterpret_cast<QRgb*>(image.scanLine(j))[i];
      };
      for (int j = 0; j < length; ++j) {
        const QRgb p = at(j);
        line[j * 4 + 0] = qRed(p);
        line[j * 4 + 1] = qGreen(p);
        line[j * 4 + 2] = qBlue(p);
        line[j * 4 + 3] = qAlpha(p);
      }
      const int span = 2 * radius + 1;
      for (int j = 0; j < length; ++j) {
        int sum[4] = {0, 0, 0, 0};
        for (int k = j - radius; k <= j + radius; ++k) {
          // Pixels past the edge count as transparent, since the sum is still divided by the full
          // span. With radius 1, an edge pixel of 255 beside another 255 becomes 510 / 3 = 170.
          if (k < 0 || k >= length) continue;
          for (int c = 0; c < 4; ++c) sum[c] += line[k * 4 + c];
        }
        at(j) = qRgba((sum[0] + span / 2) / span, (sum[1] + span / 2) / span,
                      (sum[2] + span / 2) / span, (sum[3] + span / 2) / span);
      }
    }
  };
  for (int round = 0; round < 3; ++round) {
    pass(true);
    pass(false);
  }
  return image;
}

// Takes only the alpha of the layer, which must be 32-bit; its colours are ignored. Positive
// offsets move the shape right and down, and whatever leaves the image is lost.
QImage Silhouette(const QImage& layer, QColor tint, int radius, int logicalDx, int logicalDy) {
  QImage shape(layer.size(), QImage::Format_ARGB32_Premultiplied);
  shape.setDevicePixelRatio(layer.devicePixelRatio());
  shape.fill(Qt::transparent);
  const int dx = static_cast<int>(std::lround(logicalDx * scale));
  const int dy = static_cast<int>(std::lround(logicalDy * scale));
  for (int y = 0; y < layer.height(); ++y) {
    const int sy = y - dy;
    if (sy < 0 || sy >= layer.height()) continue;
    const auto* in = reinterpret_cast<const QRgb*>(layer.constScanLine(sy));
    auto* out = reinterpret_cast<QRgb*>(shape.scanLine(y));
    for (int x = 0; x < layer.width(); ++x) {
      const int sx = x - dx;
      if (sx < 0 || sx >= layer.width()) continue;
      // Scales the tint by the layer's coverage, then premultiplies the colour by the result:
      // coverage 128 with a tint of alpha 120 and red 70 gives alpha 60 and red 16.
      const int a = qAlpha(in[sx]) * tint.alpha() / 255;
      out[x] = qRgba(tint.red() * a / 255, tint.green() * a / 255, tint.blue() * a / 255, a);
    }
  }
  return Blur(shape, radius);
}

// QPainter honours both device pixel ratios, so x and y are logical pixels of the base, and a
// layer of the same ratio lands pixel for pixel.
void Over(QImage& base, const QImage& layer, int x, int y) {
  QPainter painter(&base);
  painter.drawImage(x, y, layer);
}

namespace {

// A fixed pseudo-random value from -1 to 1 for each lattice point. The arithmetic is unsigned so
// that it wraps by definition, also for negative coordinates.
double Lattice(int x, int y, int seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFF) / 32767.5 - 1.0;
}

// Flat at 0 and 1, so the noise shows no creases along the lattice lines.
double Smooth(double t) {
  return t * t * (3 - 2 * t);
}

}  // namespace

// Blends the four lattice points around (x, y), so the result stays within -1 to 1. Here scale is
// the lattice spacing and hides the drawing scale: x 270 at spacing 180 lies halfway between
// points 1 and 2.
double Grain(double x, double y, double scale, int seed) {
  const double fx = x / scale;
  const double fy = y / scale;
  // Floor, not a bare cast, keeps the fraction within 0 to 1 left of zero: -0.5 belongs to cell
  // -1, where a cast would give 0.
  const int ix = static_cast<int>(std::floor(fx));
  const int iy = static_cast<int>(std::floor(fy));
  const double tx = Smooth(fx - ix);
  const double ty = Smooth(fy - iy);
  const double top = Lattice(ix, iy, seed) * (1 - tx) + Lattice(ix + 1, iy, seed) * tx;
  const double bottom = Lattice(ix, iy + 1, seed) * (1 - tx) + Lattice(ix + 1, iy + 1, seed) * tx;
  return top * (1 - ty) + bottom * ty;
}

// Expects t from 0 to 1, since nothing is clamped here; DrawMetal clamps before calling. Alpha is
// blended too.
QColor Mix(QColor a, QColor b, double t) {
  return QColor::fromRgbF(
      a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
      a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

}  // namespace kit
