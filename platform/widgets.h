// Platform pieces the form is built from: an image that keeps its pixels, a
// label that reports presses and clicks, and the translation of Qt's mouse and
// keyboard state into the game's shift-state byte.
#pragma once

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <span>
#include <vector>

#include "input_codes.h"
#include "platform/assets.h"
#include "platform/layout.h"

class QMouseEvent;
class QInputEvent;
class QPainter;

// The set of modifiers and held buttons of an event; a double click adds ssDouble.
int ShiftStateOf(const QInputEvent* event, bool doubleClick = false);

// A click on a label or a picture: a left press and a left release over it.
// The second press of a double click arms nothing, so a widget runs its click
// once however fast it is clicked.
class TClickArm {
 public:
  void Press() { armed = true; }
  void SecondPress() { armed = false; }
  // True when the release at pos, inside the widget's area or not, ends a click.
  bool Release(const QMouseEvent* e, const QRect& area, QPoint pos);

 private:
  bool armed = false;
};

// A surface of fixed size whose pixels stay until drawn over; the window
// repaints it from them whenever it needs to.
//
// Everything here counts in the window's logical pixels. The surface is backed
// at the art factor of the screen it shows on (ArtFactor: the supported factor
// nearest to the screen's) and is the one place that turns logical rectangles
// into device pixels, through the layout of platform/layout.h: its picture
// comes from the matching art set, every piece is cut from the matching strip
// and lands where the layout puts it, and a press is read back through the
// same layout. It remembers its picture and the pieces and bars drawn over it
// since, so a move to a screen of another factor redraws the same surface
// from the other set.
class TImage : public QWidget {
  Q_OBJECT
 public:
  // A black surface.
  TImage(QWidget* parent, int x, int y, int w, int h);
  // A surface that shows the named picture, decoded the first time the
  // surface is painted or its canvas is asked for: a picture that starts out
  // hidden costs nothing until it is seen. A missing picture leaves it black.
  TImage(QWidget* parent, int x, int y, int w, int h, const QString& picture);

  // The axes of the surface's cells (the board's, the palette's): pieces,
  // bars and presses then follow the factor's device-pixel layout. Plain
  // axes by default.
  void SetAxes(TAxis columns, TAxis rows);
  // The pixels, device pixel ratio = the art factor; read them, draw through
  // the functions below.
  QImage& Canvas();
  // The art factor the canvas is backed at.
  double Scale();
  // The device rectangle of the canvas that a logical rectangle covers.
  QRect DeviceRectOf(const QRect& logical);
  // Shows the named picture at (0,0), natural size, forgetting what was drawn;
  // decoded when next needed.
  void ShowPicture(const QString& name);
  // Copies the rectangle from of source (logical pixels of the art) one to one
  // and opaquely to at, and marks that place for repaint: how every sprite and
  // menu piece is drawn.
  void DrawPiece(const QImage& source, const QRect& from, const QPoint& at);
  // Opaque bars of colour over whole logical pixels: the frame rings.
  void FillRects(const std::vector<QRect>& rects, const QColor& colour);
  // Shows the picture scaled to the widget (used by the bookmark list).
  void SetStretched(bool on) { stretched = on; }
  // Shows the surface only inside region (logical pixels) and paints the rest
  // transparent, so that a translucent window shows the desktop there.
  void SetShape(const QRegion& region) { shape = region; }
  // Where the surface can show at all (logical pixels), when opaque widgets
  // above always cover the rest: a surface that shows a picture and takes no
  // pieces or bars (the window's background) then paints the picture only
  // there, and its Canvas() is null. It keeps those pixels only until the
  // frame it first paints them in has gone out, since the window's buffer
  // holds them from then on; a later repaint decodes the rows it needs.
  void SetShown(const QRegion& region);
  // A surface over which nothing moves but its own labels (the menu) lets its
  // canvas go once the frame it was painted in is out; a later repaint or
  // stroke backs it anew from its picture and strokes.
  void LetPixelsGoOncePainted() { letGoOncePainted = true; }
  // A surface whose strokes are opaque pieces of art kept for the run and
  // opaque bars (the board) keeps no canvas at a whole factor (100, 200 and
  // 300 %), where its layout is the logical pixels times the factor: each
  // repaint draws the picture's rows that no stroke covers under it, then
  // the strokes over it, straight into the window's buffer, which holds the
  // pixels between repaints. A typed digit's repaint is its own piece alone.
  // Canvas() then makes a canvas for its caller, kept up to date by the
  // strokes that follow until the surface is backed anew.
  void PaintWithoutCanvas();
  // The picture inside the shown region, as the surface paints it: its kept
  // parts, or once those are let go, decoded anew for the caller.
  TPictureParts Parts();

 signals:
  void MouseDown(Qt::MouseButton button, int shift, int x, int y);
  void Click();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  // A surface that the game hides lets its pixels go; shown again, it is
  // backed anew from its picture and strokes (pixels written into Canvas()
  // by other means keep it backed).
  void hideEvent(QHideEvent* e) override;

 private:
  // A piece (art not null) or a bar (art null) drawn over the picture.
  struct Stroke {
    QImage art;
    QRect from;
    QRect to;
    QColor colour;
  };
  void Back(double factor);
  void MakeCanvas();
  bool WithoutCanvas() const;
  void PaintStrokes(QPainter& p, const QRegion& region);
  void Paint(std::span<const Stroke> some);
  void Remember(Stroke stroke);
  void ShowCanvas(QPainter& p, const TPictureParts& some);
  QRect Repainted(const QRect& logical) const;
  QPoint PressedPixel(const QMouseEvent* e) const;

  void LetPixelsGo();
  bool LetCanvasGo();
  void Painted();

  QImage picture;
  TPictureParts parts;      // the picture inside shown, when shown is set
  QRegion shown;            // empty: the whole surface
  bool partsLetGo = false;  // parts dropped: each repaint decodes its rows
  bool letGoPosted = false;
  bool letGoOncePainted = false;
  bool withoutCanvas = false;
  qint64 ownPixels = 0;  // picture's cacheKey after the surface's own last write
  static void ShowParts(QPainter& p, double unit, const TPictureParts& some);
  QString pictureName;
  std::vector<Stroke> strokes;
  double factor = 0;  // 0: to be backed (and its picture decoded) when next needed
  TAxis columns = TAxis::Plain;
  TAxis rows = TAxis::Plain;
  bool stretched = false;
  QRegion shape;  // empty: the whole surface shows
  TClickArm click;
};

// A transparent label used as a button or as text. It draws a disabled
// caption in the engraved grey of the classic desktop, and reports presses,
// moves, releases and clicks with the game's shift state.
class TLabel : public QLabel {
  Q_OBJECT
 public:
  TLabel(QWidget* parent, int x, int y, int w, int h, const QString& caption = QString());

  void SetTop(int top) { move(x(), top); }
  // Fits the label to its caption whenever it is shown; its font is measured
  // only once someone can see it.
  void SetAutoSize(bool on) { autoSize = on; }
  // What the label is to a screen reader: text unless told otherwise; a
  // push button runs its click.
  void SetAccessibleRole(QAccessible::Role role) { accessibleRole = role; }
  QAccessible::Role AccessibleRole() const { return accessibleRole; }

 signals:
  void MouseDown(Qt::MouseButton button, int shift, int x, int y);
  void MouseMove(int shift, int x, int y);
  void MouseUp(Qt::MouseButton button, int shift, int x, int y);
  void Click();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  TClickArm click;
  bool autoSize = false;
  QAccessible::Role accessibleRole = QAccessible::StaticText;
};

// A ring drawn on top of the form around part of another widget: where
// keyboard focus stands. The mouse goes through it.
class TRing : public QWidget {
  Q_OBJECT
 public:
  explicit TRing(QWidget* form);
  // Rings area, in target's own pixels, two pixels clear of it.
  void Around(const QWidget* target, const QRect& area);

 protected:
  void paintEvent(QPaintEvent*) override;
};

// A rectangle of size with rounded corners of radius, cut along whole
// logical pixels as a window mask is.
QRegion RoundedShape(QSize size, int radius);

// A plain panel: a child widget without bevel at a fixed place.
QWidget* MakePanel(QWidget* parent, int x, int y, int w, int h, bool visible = true);

// Runs then once, from the event loop, after the frame in which widget was
// first painted has gone to the window system; for work the first frame must
// not wait for. A widget not painted within kFirstPaintPatienceMs (a window
// that starts minimised) runs it then. Nothing runs if widget goes first.
inline constexpr int kFirstPaintPatienceMs = 1000;
void AfterFirstPaint(QWidget* widget, std::function<void()> then);
