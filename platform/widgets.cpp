// Qt implementation of the form's building blocks.
#include "platform/widgets.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <utility>

#include "platform/assets.h"

namespace {

// The logical pixel that holds a press. Above 100 % a press falls between
// logical pixels, and rounding would hand the right or lower half of a pixel
// to its neighbour: at 200 % the last device pixel of a cell's last column
// would land in the next cell. Qt's widget window rounds a press before the
// widget sees it and keeps the exact place only as the scene position, in
// the window's pixels; that is taken when it agrees with the rounded one (an
// event sent straight to a widget has the widget's own place there).
QPoint PixelOf(const QWidget* w, const QMouseEvent* e) {
  const QPointF exact = e->scenePosition() - QPointF(w->mapTo(w->window(), QPoint()));
  const QPointF off = exact - e->position();
  const QPointF p = qAbs(off.x()) <= 0.5 && qAbs(off.y()) <= 0.5 ? exact : e->position();
  return {qFloor(p.x()), qFloor(p.y())};
}

}  // namespace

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

bool TClickArm::Release(const QMouseEvent* e, const QRect& area, QPoint pos) {
  const bool click = armed && e->button() == Qt::LeftButton && area.contains(pos);
  // A release of another button with the left still down keeps the click armed.
  if (e->buttons() == Qt::NoButton || click) armed = false;
  return click;
}

namespace {

// The mouse of pictures and labels alike: every press is reported with its
// shift state; the second press of a double click carries the double bit,
// which the board's handler ignores, and arms no click, so a widget runs its
// click once however fast it is clicked.
template <class Widget>
void Pressed(Widget* w, TClickArm& click, QMouseEvent* e, bool second) {
  if (second)
    click.SecondPress();
  else
    click.Press();
  const QPoint pos = PixelOf(w, e);
  emit w->MouseDown(e->button(), ShiftStateOf(e, second), pos.x(), pos.y());
}

template <class Widget>
void Released(Widget* w, TClickArm& click, QMouseEvent* e) {
  if (click.Release(e, w->rect(), PixelOf(w, e))) emit w->Click();
}

}  // namespace

TImage::TImage(QWidget* parent, int x, int y, int w, int h) : QWidget(parent) {
  setGeometry(x, y, w, h);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

TImage::TImage(QWidget* parent, int x, int y, int w, int h, const QString& picture)
    : TImage(parent, x, y, w, h) {
  pictureName = picture;
}

int TImage::Scale() {
  const int wanted = ArtScale(devicePixelRatioF());
  if (wanted != scale) Back(wanted);
  return scale;
}

QImage& TImage::Canvas() {
  Scale();
  return picture;
}

// A new backing at the scale: the picture from that scale's set, then every
// piece and bar again, cut from that set's strips.
void TImage::Back(int newScale) {
  scale = newScale;
  picture = QImage();
  if (!pictureName.isEmpty()) {
    picture = LoadJpegPicture(pictureName, scale);
    if (!picture.isNull()) picture = picture.convertToFormat(QImage::Format_RGB32);
  }
  if (picture.isNull()) {
    picture = QImage(size() * scale, QImage::Format_RGB32);
    picture.fill(Qt::black);
    picture.setDevicePixelRatio(scale);
  }
  for (const Stroke& stroke : strokes) Paint(stroke);
  update();
}

// The picture is decoded when the surface is next painted or drawn on, so a
// hidden surface (the palette at start-up) costs nothing until it is seen.
void TImage::ShowPicture(const QString& name) {
  pictureName = name;
  strokes.clear();
  scale = 0;
  update();
}

void TImage::Paint(const Stroke& stroke) {
  QPainter p(&picture);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  if (stroke.art.isNull()) {
    p.fillRect(stroke.to, stroke.colour);
    return;
  }
  // The source rectangle of drawImage counts the strip's own pixels; at equal
  // scales the copy is one to one, with no resampling.
  const QImage& art = ArtAtScale(stroke.art, scale);
  const qreal artScale = art.devicePixelRatio();
  const QRectF from(stroke.from.topLeft() * artScale, QSizeF(stroke.from.size()) * artScale);
  p.drawImage(QPointF(stroke.to.topLeft()), art, from);
}

// A stroke hides every earlier one inside its rectangle: those are dropped,
// so the list stays as short as what shows, however long the game.
void TImage::Remember(Stroke stroke) {
  std::erase_if(strokes, [&](const Stroke& old) { return stroke.to.contains(old.to); });
  strokes.push_back(std::move(stroke));
}

void TImage::DrawPiece(const QImage& source, const QRect& from, const QPoint& at) {
  Scale();
  const Stroke stroke{source, from, QRect(at, from.size()), {}};
  Paint(stroke);
  Remember(stroke);
  update(stroke.to);
}

void TImage::FillRects(const std::vector<QRect>& rects, const QColor& colour) {
  Scale();
  QPainter p(&picture);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  QRect changed;
  for (const QRect& r : rects) {
    p.fillRect(r, colour);
    Remember({{}, {}, r, colour});
    changed |= r;
  }
  p.end();
  update(changed);
}

void TImage::paintEvent(QPaintEvent* e) {
  const QImage& shown = Canvas();
  QPainter p(this);
  // Outside the shape the pixels are replaced, not painted over: they must
  // end up transparent whatever the backing store held there.
  if (!shape.isEmpty()) {
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setClipRegion(QRegion(rect()) - shape);
    p.fillRect(rect(), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setClipRegion(shape);
  }
  // At the surface's own scale the copy is one to one; a screen between the
  // sets (a factor the rounding did not reach) is served smoothly.
  if (!qFuzzyCompare(devicePixelRatioF(), qreal(scale)))
    p.setRenderHint(QPainter::SmoothPixmapTransform);
  if (stretched) {
    p.drawImage(rect(), shown);
    return;
  }
  const QRect r = e->rect();
  p.drawImage(r, shown, QRect(r.topLeft() * scale, r.size() * scale));
}

void TImage::mousePressEvent(QMouseEvent* e) {
  Pressed(this, click, e, false);
}

void TImage::mouseDoubleClickEvent(QMouseEvent* e) {
  Pressed(this, click, e, true);
}

void TImage::mouseReleaseEvent(QMouseEvent* e) {
  Released(this, click, e);
}

TLabel::TLabel(QWidget* parent, int x, int y, int w, int h, const QString& caption)
    : QLabel(parent) {
  // The caption is set only now that the object is a TLabel: set inside
  // QLabel's constructor, its change would make Qt fix the stock label
  // interface to this object for good, before the game's could answer.
  setText(caption);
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
  Pressed(this, click, e, false);
}

void TLabel::mouseDoubleClickEvent(QMouseEvent* e) {
  Pressed(this, click, e, true);
}

void TLabel::mouseMoveEvent(QMouseEvent* e) {
  const QPoint pos = PixelOf(this, e);
  emit MouseMove(ShiftStateOf(e), pos.x(), pos.y());
}

void TLabel::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint pos = PixelOf(this, e);
  emit MouseUp(e->button(), ShiftStateOf(e), pos.x(), pos.y());
  Released(this, click, e);
}

TRing::TRing(QWidget* form) : QWidget(form) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_TranslucentBackground);
  hide();
}

void TRing::Around(const QWidget* target, const QRect& area) {
  const int pad = 2 + 2;  // the gap, then the ring's two pixels
  setGeometry(
      area.translated(target->mapTo(parentWidget(), QPoint(0, 0))).adjusted(-pad, -pad, pad, pad));
  raise();
  show();
  update();
}

void TRing::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The bronze of the player's digits, dark enough on the light menu and
  // bright enough on the dark frame; a pale inner line keeps it apart from
  // dark text beside it.
  p.setPen(QPen(QColor(176, 112, 24), 2));
  p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
  p.setPen(QPen(QColor(255, 236, 190, 160), 1));
  p.drawRoundedRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5), 3, 3);
}

QRegion RoundedShape(QSize size, int radius) {
  QBitmap shape(size);
  shape.fill(Qt::color0);
  QPainter painter(&shape);
  painter.setBrush(Qt::color1);
  painter.setPen(Qt::NoPen);
  painter.drawRoundedRect(QRect(QPoint(), size), radius, radius);
  painter.end();
  return QRegion(shape);
}

QWidget* MakePanel(QWidget* parent, int x, int y, int w, int h, bool visible) {
  auto* panel = new QWidget(parent);
  panel->setGeometry(x, y, w, h);
  panel->setVisible(visible);
  return panel;
}
