// The window on a dense screen: the board surface's pixels read in device
// pixels, and the sprite squares of the set the surface is backed at.
#pragma once

#include "../window_fixture.h"
#include "platform/layout.h"
#include "render/painter.h"

class ScaledWindow : public WindowTest {
 protected:
  // The device pixel of the window where a widget's logical pixel is drawn:
  // through the surface's layout on an image surface, rounded elsewhere.
  QPoint DevicePixelOf(QWidget* w, QPoint logical) const {
    const double ratio = window->devicePixelRatioF();
    const QPoint inWindow = w->mapTo(window.get(), QPoint());
    const QPoint origin(DevicePixels(ratio, inWindow.x()), DevicePixels(ratio, inWindow.y()));
    if (auto* surface = qobject_cast<TImage*>(w))
      return origin + surface->DeviceRectOf(QRect(logical, QSize(1, 1))).topLeft();
    return QPoint(DevicePixels(ratio, inWindow.x() + logical.x()),
                  DevicePixels(ratio, inWindow.y() + logical.y()));
  }

  // A press or a release at a device pixel of the window, as the platform
  // reports it: Qt divides the pixel by the factor.
  void SendAt(QPoint device, QEvent::Type type, Qt::MouseButton button = Qt::LeftButton) {
    static int clock = 1000000;  // far apart: no two presses make a double click
    const double ratio = window->devicePixelRatioF();
    const QPointF at(device.x() / ratio, device.y() / ratio);
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
    qt_handleMouseEvent(window->windowHandle(), at, window->mapToGlobal(at), held, button, type, {},
                        clock += 10000);
  }
  void ClickAt(QPoint device, Qt::MouseButton button = Qt::LeftButton) {
    SendAt(device, QEvent::MouseButtonPress, button);
    SendAt(device, QEvent::MouseButtonRelease, button);
    Settle();
  }

  double Scale() const { return window->ImPlansza->Scale(); }
  const TFactorLayout& Layout() const { return LayoutOf(Scale()); }

  // The device pixels of a logical square of a surface, through its layout.
  static QImage DeviceSquare(TImage* surface, QPoint at, int size) {
    return surface->Canvas().copy(surface->DeviceRectOf(QRect(at, QSize(size, size))));
  }

  // A digit's square of a strip, from the set of the given factor; inset
  // trims that many logical pixels on each side (2 leaves the glyph without
  // the frame ring).
  static QImage SpriteSquare(const QImage* strip, int digit, double factor, int inset = 0) {
    const QImage& art = ArtAtFactor(*strip, factor);
    const QRect logical(30 * (digit - 1) + inset, inset, 30 - 2 * inset, 30 - 2 * inset);
    return art.copy(DeviceRect(TAxis::Strip, TAxis::Strip, factor, logical));
  }

  // The glyph of cell p, without its frame ring, equals the strip's at the
  // board surface's factor.
  bool CellGlyphIs(TCellPos p, const QImage* strip, int digit) const {
    const QPoint o = CellOrigin(p) + QPoint(2, 2);
    return DeviceSquare(window->ImPlansza, o, 26) == SpriteSquare(strip, digit, Scale(), 2);
  }

  // Every device pixel of the ring one ring's width inside cell p's square
  // is colour, and the device pixels on either side of it are not.
  ::testing::AssertionResult RingIs(TCellPos p, const QColor& colour) const {
    const int ring = Layout().ring;
    const int side = Layout().cell;
    const QImage& canvas = window->ImPlansza->Canvas();
    const QRect square = window->ImPlansza->DeviceRectOf(QRect(CellOrigin(p), QSize(30, 30)));
    if (square.size() != QSize(side, side))
      return ::testing::AssertionFailure() << "the cell is not " << side << " device pixels";
    for (int i = 0; i < side; ++i) {
      for (int j = 0; j < side; ++j) {
        const int fromEdge = std::min({i, j, side - 1 - i, side - 1 - j});
        const bool onRing = fromEdge >= ring && fromEdge < 2 * ring;
        if ((canvas.pixelColor(square.x() + i, square.y() + j) == colour) != onRing)
          return ::testing::AssertionFailure()
                 << "device pixel " << i << "," << j << " of the square "
                 << (onRing ? "is not" : "is") << " the ring colour";
      }
    }
    return ::testing::AssertionSuccess();
  }
};
