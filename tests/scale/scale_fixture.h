// The window on a dense screen: the board surface's pixels read in device
// pixels, and the sprite squares of the set the surface is backed at.
#pragma once

#include "../window_fixture.h"
#include "render/painter.h"

class ScaledWindow : public WindowTest {
 protected:
  int Scale() const { return window->ImPlansza->Scale(); }

  // The device pixels of a logical square of a surface.
  static QImage DeviceSquare(TImage* surface, QPoint at, int size) {
    const int s = surface->Scale();
    return surface->Canvas().copy(at.x() * s, at.y() * s, size * s, size * s);
  }

  // A digit's square of a strip, from the set of the given scale; inset
  // trims that many logical pixels on each side (2 leaves the glyph without
  // the frame ring).
  static QImage SpriteSquare(const QImage* strip, int digit, int scale, int inset = 0) {
    const QImage& art = ArtAtScale(*strip, scale);
    const int side = (30 - 2 * inset) * scale;
    return art.copy((30 * (digit - 1) + inset) * scale, inset * scale, side, side);
  }

  // The glyph of cell p, without its frame ring, equals the strip's at the
  // board surface's scale.
  bool CellGlyphIs(TCellPos p, const QImage* strip, int digit) const {
    const QPoint o = CellOrigin(p) + QPoint(2, 2);
    return DeviceSquare(window->ImPlansza, o, 26) == SpriteSquare(strip, digit, Scale(), 2);
  }

  // Every device pixel of the 28x28 ring one logical pixel inside cell p's
  // square is colour, and the device pixels on either side of it are not.
  ::testing::AssertionResult RingIs(TCellPos p, const QColor& colour) const {
    const int s = Scale();
    const QImage& canvas = window->ImPlansza->Canvas();
    const QPoint o = CellOrigin(p) * s;
    for (int i = 0; i < 30 * s; ++i) {
      for (int j = 0; j < 30 * s; ++j) {
        const int fromEdge = std::min({i, j, 30 * s - 1 - i, 30 * s - 1 - j});
        const bool onRing = fromEdge >= s && fromEdge < 2 * s;
        if ((canvas.pixelColor(o.x() + i, o.y() + j) == colour) != onRing)
          return ::testing::AssertionFailure()
                 << "device pixel " << i << "," << j << " of the square "
                 << (onRing ? "is not" : "is") << " the ring colour";
      }
    }
    return ::testing::AssertionSuccess();
  }
};
