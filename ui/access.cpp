// The game's accessible interfaces in front of Qt's: labels by the role the
// window gives them, named pictures, and the board's table. A command's press
// action is a click posted to its label, so it meets the same rules as the
// mouse's: a hidden or greyed label takes nothing, and while a command runs
// the window holds it and runs it afterwards in turn.
#include "ui/access.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>

#include "platform/gate.h"
#include "platform/widgets.h"
#include "ui/UGlowny.h"
#include "ui/keyboard.h"

namespace {

void PostClick(QWidget* target) {
  if (!TakesPress(target)) return;
  const QPointF at = QRectF(target->rect()).center();
  const QPointF global = target->mapToGlobal(at);
  QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, at, global,
                                                      Qt::LeftButton, Qt::LeftButton, {}));
  QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                      Qt::LeftButton, Qt::NoButton, {}));
}

class LabelAccess : public QAccessibleWidget {
 public:
  explicit LabelAccess(TLabel* label) : QAccessibleWidget(label) {}

  QAccessible::Role role() const override { return Label()->AccessibleRole(); }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.focusable = role() == QAccessible::Button;
    s.focused = FocusStop() == widget();
    return s;
  }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    const QString name = Label()->accessibleName();
    return name.isEmpty() ? Label()->text() : name;
  }
  QStringList actionNames() const override {
    if (role() == QAccessible::Button) return {pressAction()};
    return QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (role() == QAccessible::Button && action == pressAction())
      PostClick(Label());
    else
      QAccessibleWidget::doAction(action);
  }

 private:
  TLabel* Label() const { return static_cast<TLabel*>(widget()); }
};

class PictureAccess : public QAccessibleWidget {
 public:
  explicit PictureAccess(QWidget* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}
};

// The focus ring only shows where focus is, and the chain's layer what the
// hint says; the reader is told both itself.
class RingAccess : public QAccessibleWidget {
 public:
  explicit RingAccess(QWidget* ring) : QAccessibleWidget(ring) {}
  QAccessible::State state() const override {
    QAccessible::State s;
    s.invisible = true;
    return s;
  }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className == "TLabel") return new LabelAccess(static_cast<TLabel*>(object));
  if (className == "TRing" || className == "TChainLayer")
    return new RingAccess(static_cast<QWidget*>(object));
  if (className != "TImage") return nullptr;
  auto* image = static_cast<TImage*>(object);
  if (FGlowny && image == FGlowny->ImPlansza) return NewBoardAccess(image);
  if (!image->accessibleName().isEmpty()) return new PictureAccess(image);
  return nullptr;
}

// When the window becomes active, Qt tells the reader that the window itself
// holds focus; the game's own focus is told again after it, so the reader
// stands where the player does.
class WindowWatch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (QAccessible::isActive() && watched == FGlowny && e->type() == QEvent::WindowActivate)
      QMetaObject::invokeMethod(qApp, NoteFocusMoved, Qt::QueuedConnection);
    return false;
  }
};

}  // namespace

void WatchWindow() {
  FGlowny->installEventFilter(new WindowWatch(FGlowny));
}

void InstallAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(Factory);
}
