// Qt implementation of the form's building blocks.
#include "ui/widgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

int ShiftStateOf(const QInputEvent* event, bool doubleClick) {
  int s = 0;
  const Qt::KeyboardModifiers m = event->modifiers();
  if (m & Qt::ShiftModifier) s |= ssShift;
  if (m & Qt::AltModifier) s |= ssAlt;
  if (m & Qt::ControlModifier) s |= ssCtrl;
  if (auto* me = dynamic_cast<const QMouseEvent*>(event)) {
    const Qt::MouseButtons b = me->buttons();
    if (b & Qt::LeftButton) s |= ssLeft;
    if (b & Qt::RightButton) s |= ssRight;
    if (b & Qt::MiddleButton) s |= ssMiddle;
  }
  if (doubleClick) s |= ssDouble;
  return s;
}

TImage::TImage(QWidget* parent, int x, int y, int w, int h)
    : QWidget(parent), picture(w, h, QImage::Format_RGB32) {
  picture.fill(Qt::black);
  setGeometry(x, y, w, h);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

TImage::TImage(QWidget* parent, int x, int y, int w, int h, std::function<QImage()> source)
    : QWidget(parent), pending(std::move(source)) {
  setGeometry(x, y, w, h);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& TImage::Canvas() {
  if (pending) {
    picture = std::exchange(pending, nullptr)();
    if (picture.isNull()) {
      picture = QImage(size(), QImage::Format_RGB32);
      picture.fill(Qt::black);
    }
  }
  return picture;
}

void TImage::DrawPiece(const QImage& source, const QRect& from, const QPoint& at) {
  QPainter p(&Canvas());
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(at, source, from);
  p.end();
  update(QRect(at, from.size()));
}

void TImage::paintEvent(QPaintEvent* e) {
  const QImage& shown = Canvas();
  QPainter p(this);
  if (stretched)
    p.drawImage(rect(), shown);
  else
    p.drawImage(e->rect(), shown, e->rect());
}

void TImage::mousePressEvent(QMouseEvent* e) {
  pressedInside = true;
  const QPoint pos = e->position().toPoint();
  emit MouseDown(e->button(), ShiftStateOf(e), pos.x(), pos.y());
}

void TImage::mouseDoubleClickEvent(QMouseEvent* e) {
  // The second press of a double click reaches the board as a press with the
  // double bit, which its handler ignores, and never makes a second click.
  pressedInside = false;
  const QPoint pos = e->position().toPoint();
  emit MouseDown(e->button(), ShiftStateOf(e, true), pos.x(), pos.y());
}

void TImage::mouseReleaseEvent(QMouseEvent* e) {
  // Like a label's, an image's click is a left press and release over it.
  const bool click =
      pressedInside && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  if (e->buttons() == Qt::NoButton || click) pressedInside = false;
  if (click) emit Click();
}

TLabel::TLabel(QWidget* parent, int x, int y, int w, int h, const QString& caption)
    : QLabel(caption, parent) {
  setGeometry(x, y, w, h);
  setAttribute(Qt::WA_TranslucentBackground);
  setAutoFillBackground(false);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setTextFormat(Qt::PlainText);
}

void TLabel::paintEvent(QPaintEvent*) {
  if (text().isEmpty()) return;
  QPainter p(this);
  p.setFont(font());
  const QRect r = rect();
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
  if (isEnabled()) {
    p.setPen(palette().color(QPalette::Active, QPalette::WindowText));
    p.drawText(r, flags, text());
    return;
  }
  // The engraved look of a disabled caption: a white echo under a grey text.
  p.setPen(QColor(255, 255, 255));
  p.drawText(r.translated(1, 1), flags, text());
  p.setPen(QColor(160, 160, 160));
  p.drawText(r, flags, text());
}

void TLabel::showEvent(QShowEvent* e) {
  if (autoSize) adjustSize();
  QLabel::showEvent(e);
}

void TLabel::mousePressEvent(QMouseEvent* e) {
  pressedInside = true;
  const QPoint pos = e->position().toPoint();
  emit MouseDown(e->button(), ShiftStateOf(e), pos.x(), pos.y());
}

void TLabel::mouseDoubleClickEvent(QMouseEvent* e) {
  // The second press of a double click is a press but no click: a label runs
  // its command once however fast it is clicked.
  pressedInside = false;
  const QPoint pos = e->position().toPoint();
  emit MouseDown(e->button(), ShiftStateOf(e, true), pos.x(), pos.y());
}

void TLabel::mouseMoveEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  emit MouseMove(ShiftStateOf(e), pos.x(), pos.y());
}

void TLabel::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  emit MouseUp(e->button(), ShiftStateOf(e), pos.x(), pos.y());
  // A click is a left press and release over the label.
  const bool click = pressedInside && e->button() == Qt::LeftButton && rect().contains(pos);
  if (e->buttons() == Qt::NoButton || click) pressedInside = false;
  if (click) emit Click();
}

QWidget* MakePanel(QWidget* parent, int x, int y, int w, int h, bool visible) {
  auto* panel = new QWidget(parent);
  panel->setGeometry(x, y, w, h);
  panel->setVisible(visible);
  return panel;
}
