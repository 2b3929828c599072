// The art tool's shared means: the house colours, text and glyph outlines read
// straight from the DejaVu files, drawing at four times the size and reducing
// by exact averaging, soft shadows and a repeatable grain.
//
// Everything here is deterministic: no clock, no system random source, fonts
// by file rather than by whatever the font configuration prefers, so the same
// run writes the same bytes.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <functional>

namespace kit {

// Colours the game's code relies on, pixel for pixel.
inline constexpr QRgb kCell = 0xFFDCD9D9;  // cell interior, sprite background: 220,217,217
inline constexpr QRgb kRing = 0xFF503639;  // dark line around a cell: 80,54,57
inline constexpr QRgb kMenu = 0xFFEAEAEA;  // side menu: 234,234,234

// The house palette around them.
inline constexpr QRgb kGap = 0xFFF3F0EE;        // light pixels between cell rings
inline constexpr QRgb kMaroon = 0xFF370000;     // menu captions: 55,0,0
inline constexpr QRgb kBodyLight = 0xFF4D4A4C;  // window metal, top
inline constexpr QRgb kBodyDark = 0xFF2C2A2C;   // window metal, bottom

enum class Face { SerifBold, SerifCondensedBold, Sans, SansBold, SansCondensedBold };

// Outline of text with its baseline starting at (0,0), kerned by the font.
QPainterPath TextPath(const QString& text, Face face, double pixelSize);
// Width of the same text.
double TextWidth(const QString& text, Face face, double pixelSize);
// Letters set one by one with tracking pixels added after each; for spaced capitals.
QPainterPath TrackedTextPath(const QString& text, Face face, double pixelSize, double tracking);
double TrackedTextWidth(const QString& text, Face face, double pixelSize, double tracking);

// Every picture is drawn at this many times its size and reduced by averaging,
// which gives smooth edges that do not depend on the rasteriser's own rules.
inline constexpr int kSuper = 4;

// The set being drawn: 1 for the game's own pixels, 1.25 to 3 for denser
// screens (platform/layout.h). Every drawing function speaks in the game's
// pixels; the images it makes hold Scale() x Scale() pixels for each of them,
// rounded (their device pixel ratio says so), so QPainter places things by
// the same numbers in every set.
void SetScale(double scale);
double Scale();
// A logical length or position in the set's pixels, rounded as the game rounds.
int Device(int logical);
// An uninitialised width x height picture of the set being drawn.
QImage Canvas(int width, int height, QImage::Format format = QImage::Format_ARGB32_Premultiplied);
// Sets the pixels that stand for the game's pixel (x, y).
void Put(QImage& image, int x, int y, QRgb colour);
// The game's coordinate of the centre of a pixel of the set being drawn: the
// same number at 1x, the middle of its two at 2x.
inline double Logical(int pixel) {
  return (pixel + 0.5) / Scale() - 0.5;
}

// A width x height transparent picture drawn by paint in logical pixels.
QImage Render(int width, int height, const std::function<void(QPainter&)>& paint);

// A soft blur over about radius game pixels (three box passes each way);
// premultiplied alpha in and out.
QImage Blur(const QImage& layer, int radius);
// The layer's silhouette, blurred and tinted, moved by (dx, dy); for drop
// shadows and glows placed under the layer.
QImage Silhouette(const QImage& layer, QColor tint, int radius, int dx, int dy);

// Draws layer over base at (x, y) with source-over.
void Over(QImage& base, const QImage& layer, int x = 0, int y = 0);

// Value noise in -1..1, smooth over about scale pixels; the same for the same
// arguments everywhere, so neighbouring pictures can share one texture.
double Grain(double x, double y, double scale, int seed);

QColor Mix(QColor a, QColor b, double t);

}  // namespace kit
