// Qt implementation of the form's building blocks.
#include "platform/widgets.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QTimer>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/assets.h"
#include "platform/pages.h"

namespace {

// Where a press lies in the widget, in logical pixels, unrounded. Qt's widget
// window rounds a press before the widget sees it and keeps the exact place
// only as the scene position, in the window's pixels; that is taken when it
// agrees with the rounded one (an event sent straight to a widget has the
// widget's own place there).
QPointF ExactPosition(const QWidget* w, const QMouseEvent* e) {
  const QPointF exact = e->scenePosition() - QPointF(w->mapTo(w->window(), QPoint()));
  const QPointF off = exact - e->position();
  return qAbs(off.x()) <= 0.5 && qAbs(off.y()) <= 0.5 ? exact : e->position();
}

// The logical pixel that holds a press. Above 100 % a press falls between
// logical pixels, and rounding would hand the right or lower half of a pixel
// to its neighbour: at 200 % the last device pixel of a cell's last column
// would land in the next cell.
QPoint PixelOf(const QWidget* w, const QMouseEvent* e) {
  const QPointF p = ExactPosition(w, e);
  return {qFloor(p.x()), qFloor(p.y())};
}

// Where the window's device pixels put a widget: its logical place rounded,
// as the surface's canvas is shown there.
QPoint DeviceOrigin(const QWidget* w, double factor) {
  const QPoint at = w->mapTo(w->window(), QPoint());
  return {DevicePixels(factor, at.x()), DevicePixels(factor, at.y())};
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
// pos: the widget's pixel under the press, as the widget reads it.
template <class Widget>
void Pressed(Widget* w, TClickArm& click, QMouseEvent* e, bool second, QPoint pos) {
  if (second)
    click.SecondPress();
  else
    click.Press();
  emit w->MouseDown(e->button(), ShiftStateOf(e, second), pos.x(), pos.y());
}

template <class Widget>
void Released(Widget* w, TClickArm& click, QMouseEvent* e, QPoint pos) {
  if (click.Release(e, w->rect(), pos)) emit w->Click();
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

void TImage::SetAxes(TAxis newColumns, TAxis newRows) {
  columns = newColumns;
  rows = newRows;
  factor = 0;
  update();
}

double TImage::Scale() {
  const double wanted = ArtFactor(devicePixelRatioF());
  if (wanted != factor) {
    Back(wanted);
    update();
  }
  return factor;
}

QImage& TImage::Canvas() {
  Scale();
  if (picture.isNull() && shown.isEmpty()) MakeCanvas();
  return picture;
}

void TImage::PaintWithoutCanvas() {
  withoutCanvas = true;
  factor = 0;
  update();
}

bool TImage::WithoutCanvas() const {
  return withoutCanvas && shown.isEmpty() && shape.isEmpty() && !stretched && factor >= 1 &&
         factor == std::floor(factor) && qFuzzyCompare(devicePixelRatioF(), factor);
}

void TImage::SetShown(const QRegion& region) {
  Q_ASSERT(strokes.empty());
  shown = region;
  factor = 0;
  update();
}

TPictureParts TImage::Parts() {
  Scale();
  if (!partsLetGo) return parts;
  return LoadJpegParts(pictureName, factor, shown);
}

QRect TImage::DeviceRectOf(const QRect& logical) {
  return DeviceRect(columns, rows, Scale(), logical);
}

// A new backing at the factor: the picture from that factor's set, then every
// piece and bar again, cut from that set's strips.
void TImage::Back(double newFactor) {
  factor = newFactor;
  picture = QImage();
  parts = {};
  partsLetGo = false;
  if (!pictureName.isEmpty() && !shown.isEmpty()) {
    parts = LoadJpegParts(pictureName, factor, shown);
    if (!parts.images.empty()) {
      ownPixels = picture.cacheKey();
      return;
    }
  }
  if (!WithoutCanvas()) MakeCanvas();
}

void TImage::MakeCanvas() {
  if (!pictureName.isEmpty()) {
    picture = LoadJpegPicture(pictureName, factor);
    if (!picture.isNull()) picture = picture.convertToFormat(QImage::Format_RGB32);
  }
  if (picture.isNull()) {
    picture = QImage(DeviceSize(factor, size()), QImage::Format_RGB32);
    picture.fill(Qt::black);
    picture.setDevicePixelRatio(factor);
  }
  Paint(strokes);
}

// The picture is decoded when the surface is next painted or drawn on, so a
// hidden surface (the palette at start-up) costs nothing until it is seen.
void TImage::ShowPicture(const QString& name) {
  pictureName = name;
  strokes.clear();
  factor = 0;
  update();
}

namespace {

// An opaque fill of an opaque canvas, or a piece of art in the canvas's own
// opaque pixels copied one to one, is what the painter would write pixel for
// pixel; done here, it costs no painter, which takes longer to open than a
// digit's pixels take to copy.
bool FillStraight(QImage& canvas, const QRect& to, const QColor& colour) {
  if (canvas.format() != QImage::Format_RGB32 || colour.alpha() != 255) return false;
  const QRect inside = to & canvas.rect();
  const QRgb pixel = colour.rgba();
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(canvas.scanLine(y));
    std::fill(row + inside.left(), row + inside.left() + inside.width(), pixel);
  }
  return true;
}

bool CopyStraight(QImage& canvas, const QPoint& at, const QImage& art, const QRect& from) {
  if (canvas.format() != QImage::Format_RGB32 || art.format() != QImage::Format_RGB32 ||
      !art.rect().contains(from) || !canvas.rect().contains(QRect(at, from.size())))
    return false;
  const size_t bytes = size_t(from.width()) * sizeof(QRgb);
  for (int y = 0; y < from.height(); ++y)
    std::memcpy(canvas.scanLine(at.y() + y) + size_t(at.x()) * sizeof(QRgb),
                art.constScanLine(from.top() + y) + size_t(from.left()) * sizeof(QRgb), bytes);
  return true;
}

}  // namespace

// Strokes are placed in device pixels by the layout and drawn on the canvas's
// own pixels, so nothing is resampled. A painter is opened only for a stroke
// that needs one, and serves the rest.
void TImage::Paint(std::span<const Stroke> some) {
  std::optional<QPainter> p;
  const auto painter = [&]() -> QPainter& {
    if (!p) {
      picture.setDevicePixelRatio(1);
      p.emplace(&picture);
      p->setCompositionMode(QPainter::CompositionMode_Source);
    }
    return *p;
  };
  // Whatever returns below, the canvas then holds only the surface's own
  // writes: a hide may let it go.
  struct OwnWrites {
    TImage* surface;
    ~OwnWrites() { surface->ownPixels = surface->picture.cacheKey(); }
  } own{this};
  for (const Stroke& stroke : some) {
    const QRect to = DeviceRect(columns, rows, factor, stroke.to);
    if (stroke.art.isNull()) {
      if (!FillStraight(picture, to, stroke.colour)) painter().fillRect(to, stroke.colour);
      continue;
    }
    const QImage& art = ArtAtFactor(stroke.art, factor);
    // A digit strip's cells are the layout's cells; other art rounds.
    const TAxis axis = ArtName(art).startsWith("sprites/") ? TAxis::Strip : TAxis::Plain;
    const QRect from = DeviceRect(axis, axis, factor, stroke.from);
    if (!CopyStraight(picture, to.topLeft(), art, from))
      painter().drawImage(QRect(to.topLeft(), from.size()), art, from);
  }
  if (!p) return;
  p->end();
  picture.setDevicePixelRatio(factor);
}

// A stroke hides every earlier one inside its rectangle: those are dropped,
// so the list stays as short as what shows, however long the game.
void TImage::Remember(Stroke stroke) {
  std::erase_if(strokes, [&](const Stroke& old) { return stroke.to.contains(old.to); });
  strokes.push_back(std::move(stroke));
}

// The logical rectangle to repaint for a stroke: the layout may put its
// device pixels a pixel or two off the logical rectangle times the factor,
// and the canvas stands up to half a device pixel off the widget's place.
QRect TImage::Repainted(const QRect& logical) const {
  const QRect d = DeviceRect(columns, rows, factor, logical);
  // At a whole factor both sit on the logical pixels times the factor.
  const int whole = static_cast<int>(factor);
  if (whole == factor && d == QRect(logical.topLeft() * whole, logical.size() * whole))
    return logical;
  return QRect(QPoint(qFloor(d.left() / factor) - 1, qFloor(d.top() / factor) - 1),
               QPoint(qCeil((d.right() + 1) / factor) + 1, qCeil((d.bottom() + 1) / factor) + 1));
}

void TImage::DrawPiece(const QImage& source, const QRect& from, const QPoint& at) {
  Q_ASSERT(shown.isEmpty());
  Scale();
  const Stroke stroke{source, from, QRect(at, from.size()), {}};
  if (!picture.isNull()) Paint({&stroke, 1});
  Remember(stroke);
  update(Repainted(stroke.to));
}

void TImage::FillRects(const std::vector<QRect>& rects, const QColor& colour) {
  Q_ASSERT(shown.isEmpty());
  Scale();
  std::vector<Stroke> bars;
  bars.reserve(rects.size());
  for (const QRect& r : rects) bars.push_back({{}, {}, r, colour});
  if (!picture.isNull()) Paint(bars);
  QRect changed;
  for (Stroke& bar : bars) {
    changed |= Repainted(bar.to);
    Remember(std::move(bar));
  }
  update(changed);
}

// The canvas goes to the window's device pixels one to one, its corner on
// the device pixel the widget's place rounds to. At a fractional factor the
// widget's edges may cut a device pixel that the canvas does not reach; the
// canvas stretched beneath fills it with the edge's own colours rather than
// leave what the window held there.
void TImage::ShowCanvas(QPainter& p, const TPictureParts& some) {
  const QTransform device = p.deviceTransform();
  const QPointF o = device.map(QPointF(0, 0));
  const QPointF at(std::floor(o.x() + 0.5), std::floor(o.y() + 0.5));
  const qreal ratio = device.m11();
  p.setWorldTransform(QTransform::fromTranslate(at.x() - o.x(), at.y() - o.y()) *
                      QTransform::fromScale(1 / ratio, 1 / ratio));
  // The parts of a surface that shows only where it can, the window's
  // background at the window's corner, reach every device pixel it shows.
  if (picture.isNull()) {
    ShowParts(p, 1, some);
    return;
  }
  const QRectF reach(std::floor(o.x()) - at.x(), std::floor(o.y()) - at.y(),
                     std::ceil(o.x() + width() * ratio) - std::floor(o.x()),
                     std::ceil(o.y() + height() * ratio) - std::floor(o.y()));
  const QRectF own(QPointF(0, 0), QSizeF(picture.size()));
  if (!own.contains(reach)) p.drawImage(reach, picture, own);
  p.drawImage(own, picture, own);
}

// Each part at its place, in units of unit device pixels of the art.
void TImage::ShowParts(QPainter& p, double unit, const TPictureParts& some) {
  for (size_t i = 0; i < some.images.size(); ++i) {
    const QRectF r(some.rects[i]);
    p.drawImage(QRectF(r.topLeft() / unit, r.size() / unit), some.images[i],
                QRectF(some.images[i].rect()));
  }
}

// The window's buffer holds the painted pixels once the frame they were
// painted in has gone out; at 300 % the background's are 3.4 MB and the
// menu's 1.9 MB that nothing reads again until something over them changes.
void TImage::Painted() {
  const bool kept = shown.isEmpty() ? letGoOncePainted && !picture.isNull()
                                    : !partsLetGo && !parts.images.empty();
  if (!kept || letGoPosted) return;
  letGoPosted = true;
  QTimer::singleShot(0, this, [this] { LetPixelsGo(); });
}

void TImage::LetPixelsGo() {
  letGoPosted = false;
  if (!shown.isEmpty()) {
    if (parts.images.empty()) return;
    parts = {};
    partsLetGo = true;
  } else if (!LetCanvasGo()) {
    return;
  }
  ReturnFreeHeapPages();
}

// Only a canvas that holds nothing but the picture and the strokes, which
// the next backing draws again.
bool TImage::LetCanvasGo() {
  if (picture.isNull() || picture.cacheKey() != ownPixels) return false;
  picture = QImage();
  factor = 0;
  return true;
}

void TImage::hideEvent(QHideEvent* e) {
  // Only a hide by the game: a minimised window comes back from its buffer.
  if (!e->spontaneous()) LetCanvasGo();
  QWidget::hideEvent(e);
}

namespace {

// The window's buffer, new at the first paint and after a resize or a move
// to another screen, is faulted in whole before the first surface fills it.
void FaultInWindowBuffer(QPainter& p) {
  QPaintDevice* device = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image) return;
  auto* buffer = static_cast<QImage*>(device);
  static const uchar* faulted = nullptr;
  if (buffer->constBits() == faulted) return;
  faulted = buffer->constBits();
  FaultInPixels(*buffer);
}

}  // namespace

void TImage::paintEvent(QPaintEvent* e) {
  // Backed here without asking for another paint: this one shows it, and a
  // surface that lets its pixels go after each paint would never rest.
  const double wanted = ArtFactor(devicePixelRatioF());
  if (wanted != factor) Back(wanted);
  if (WithoutCanvas()) {
    QPainter p(this);
    FaultInWindowBuffer(p);
    PaintStrokes(p, e->region());
    return;
  }
  // Backed without a canvas at a whole factor, now on a screen between two.
  if (picture.isNull() && shown.isEmpty()) MakeCanvas();
  // Once the kept parts are let go, the picture's rows under the repaint, a
  // logical pixel wider for the device pixels a fractional factor rounds to.
  TPictureParts decoded;
  if (partsLetGo) {
    QRegion strip;
    for (const QRect& r : e->region()) strip += r.adjusted(-1, -1, 1, 1);
    strip &= shown;
    if (!strip.isEmpty()) decoded = LoadJpegParts(pictureName, factor, strip);
  }
  const TPictureParts& some = partsLetGo ? decoded : parts;
  Painted();
  QPainter p(this);
  FaultInWindowBuffer(p);
  // Outside the shape the pixels are replaced, not painted over: they must
  // end up transparent whatever the backing store held there.
  if (!shape.isEmpty()) {
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setClipRegion(QRegion(rect()) - shape);
    p.fillRect(rect(), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setClipRegion(shape);
  }
  // A screen between the supported factors is served smoothly from the
  // nearest set. A stretched picture is drawn as it always was at its own
  // factor, so the bookmark list keeps its pixels.
  const bool between = !qFuzzyCompare(devicePixelRatioF(), factor);
  if (stretched || between) {
    p.setRenderHint(QPainter::SmoothPixmapTransform, between);
    if (stretched) {
      p.drawImage(rect(), picture);
    } else if (picture.isNull()) {
      ShowParts(p, factor, some);
    } else {
      p.drawImage(QRectF(QPointF(0, 0), QSizeF(picture.size()) / factor), picture);
    }
    return;
  }
  ShowCanvas(p, some);
}

// What the canvas would hold under the repaint, in the window's device
// pixels: the picture where no stroke covers it (the whole picture at a
// first paint, from the prefetch; a typed digit's repaint needs none), then
// every stroke that reaches into it, in the order drawn. Every stroke is
// opaque, so the pixels are the canvas's to the bit.
void TImage::PaintStrokes(QPainter& p, const QRegion& region) {
  const int whole = static_cast<int>(factor);
  p.setWorldTransform(QTransform::fromScale(1.0 / whole, 1.0 / whole));
  p.setCompositionMode(QPainter::CompositionMode_Source);
  const QRect all(QPoint(0, 0), size() * whole);
  QRegion repaint;
  for (const QRect& r : region) repaint += QRect(r.topLeft() * whole, r.size() * whole) & all;
  struct Placed {
    const Stroke* stroke;
    QRect to;    // device pixels of the surface
    QRect from;  // device pixels of the art
  };
  std::vector<Placed> over;
  QRegion bare = repaint;
  for (const Stroke& stroke : strokes) {
    // Logical and device pixels differ by the factor alone here.
    if (!region.intersects(stroke.to)) continue;
    QRect to = DeviceRect(columns, rows, factor, stroke.to);
    QRect from;
    if (!stroke.art.isNull()) {
      const QImage& art = ArtAtFactor(stroke.art, factor);
      const TAxis axis = ArtName(art).startsWith("sprites/") ? TAxis::Strip : TAxis::Plain;
      from = DeviceRect(axis, axis, factor, stroke.from);
      to.setSize(from.size());
    }
    if (!repaint.intersects(to)) continue;
    over.push_back({&stroke, to, from});
    bare -= to;
  }
  if (!bare.isEmpty()) {
    if (bare == QRegion(all) && !pictureName.isEmpty()) {
      const QImage full = LoadJpegPicture(pictureName, factor);
      if (full.isNull())
        p.fillRect(all, Qt::black);
      else
        p.drawImage(QRectF(full.rect()), full, QRectF(full.rect()));
    } else {
      const TPictureParts some =
          pictureName.isEmpty() ? TPictureParts() : LoadJpegDeviceParts(pictureName, factor, bare);
      if (some.images.empty())
        for (const QRect& r : bare) p.fillRect(r, Qt::black);
      ShowParts(p, 1, some);
    }
  }
  for (const Placed& placed : over) {
    if (placed.stroke->art.isNull())
      p.fillRect(placed.to, placed.stroke->colour);
    else
      p.drawImage(placed.to, ArtAtFactor(placed.stroke->art, factor), placed.from);
  }
}

// At a supported factor the device pixel under the press is read back
// through the layout, so it lands where it is drawn; a press inside the
// widget stays inside it, on the edge pixels the canvas was stretched over.
QPoint TImage::PressedPixel(const QMouseEvent* e) const {
  const QPointF exact = ExactPosition(this, e);
  const double ratio = devicePixelRatioF();
  const QPoint floored(qFloor(exact.x()), qFloor(exact.y()));
  if (!qFuzzyCompare(ratio, factor)) return floored;
  const QPoint origin = DeviceOrigin(this, ratio);
  const QPoint device =
      PressedDevicePixel(ratio, QPointF(mapTo(window(), QPoint())) + exact) - origin;
  const QPoint logical(ToLogical(columns, factor, device.x()), ToLogical(rows, factor, device.y()));
  if (!rect().contains(floored)) return floored;
  return {std::clamp(logical.x(), 0, width() - 1), std::clamp(logical.y(), 0, height() - 1)};
}

void TImage::mousePressEvent(QMouseEvent* e) {
  Pressed(this, click, e, false, PressedPixel(e));
}

void TImage::mouseDoubleClickEvent(QMouseEvent* e) {
  Pressed(this, click, e, true, PressedPixel(e));
}

void TImage::mouseReleaseEvent(QMouseEvent* e) {
  Released(this, click, e, PressedPixel(e));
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
  Pressed(this, click, e, false, PixelOf(this, e));
}

void TLabel::mouseDoubleClickEvent(QMouseEvent* e) {
  Pressed(this, click, e, true, PixelOf(this, e));
}

void TLabel::mouseMoveEvent(QMouseEvent* e) {
  const QPoint pos = PixelOf(this, e);
  emit MouseMove(ShiftStateOf(e), pos.x(), pos.y());
}

void TLabel::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint pos = PixelOf(this, e);
  emit MouseUp(e->button(), ShiftStateOf(e), pos.x(), pos.y());
  Released(this, click, e, pos);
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

namespace {

// Waits on its widget for the first paint event. The widget's paint and the
// rest of that frame run before the loop's next turn, so work posted from the
// event comes after the frame is handed over.
class TFirstPaintWatch : public QObject {
 public:
  TFirstPaintWatch(QWidget* widget, std::function<void()> then)
      : QObject(widget), then(std::move(then)) {
    widget->installEventFilter(this);
    QTimer::singleShot(kFirstPaintPatienceMs, this, [this] { Run(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] { Run(); });
    }
    return false;
  }

 private:
  void Run() {
    if (!then) return;
    const std::function<void()> work = std::move(then);
    then = nullptr;
    deleteLater();
    work();
  }

  std::function<void()> then;
};

}  // namespace

void AfterFirstPaint(QWidget* widget, std::function<void()> then) {
  new TFirstPaintWatch(widget, std::move(then));
}
