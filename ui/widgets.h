// Platform pieces the form is built from: an image that keeps its pixels, a
// label that reports presses and clicks, and the translation of Qt's mouse and
// keyboard state into the game's shift-state byte.
#pragma once

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <functional>

// Shift-state bits as the game's handlers compare them.
enum : int {
  ssShift = 1,
  ssAlt = 2,
  ssCtrl = 4,
  ssLeft = 8,
  ssRight = 16,
  ssMiddle = 32,
  ssDouble = 64,
};

class QMouseEvent;
class QInputEvent;

// The set of modifiers and held buttons of an event; a double click adds ssDouble.
int ShiftStateOf(const QInputEvent* event, bool doubleClick = false);

// A surface of fixed size whose pixels stay until drawn over; the window
// repaints it from them whenever it needs to.
class TImage : public QWidget {
  Q_OBJECT
 public:
  TImage(QWidget* parent, int x, int y, int w, int h);
  // A surface that shows a picture made by source, called the first time the
  // surface is painted or its canvas is asked for: a picture that starts out
  // hidden costs nothing until it is seen. A null picture leaves it black.
  TImage(QWidget* parent, int x, int y, int w, int h, std::function<QImage()> source);

  QImage& Canvas();
  // Marks the surface for repaint after drawing into Canvas().
  void Changed() { update(); }
  void Changed(const QRect& r) { update(r); }
  // Copies the rectangle from of source one to one and opaquely to at, and
  // marks that place for repaint: how every sprite and menu piece is drawn.
  void DrawPiece(const QImage& source, const QRect& from, const QPoint& at);
  // Shows the picture scaled to the widget (used by the bookmark list).
  void SetStretched(bool on) { stretched = on; }

 signals:
  void MouseDown(Qt::MouseButton button, int shift, int x, int y);
  void Click();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QImage picture;
  std::function<QImage()> pending;
  bool stretched = false;
  bool pressedInside = false;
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
  bool pressedInside = false;
  bool autoSize = false;
};

// A plain panel: a child widget without bevel at a fixed place.
QWidget* MakePanel(QWidget* parent, int x, int y, int w, int h, bool visible = true);
