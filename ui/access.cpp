// The game's accessible interfaces in front of Qt's: labels by the role the
// window gives them, named pictures, and the board's table. A command's press
// action is a click posted to its label, so it meets the same rules as the
// mouse's: a hidden or greyed label takes nothing, and while a command runs
// the window holds it and runs it afterwards in turn.
#include "ui/access.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>

#include "platform/widgets.h"
#include "ui/UGlowny.h"
#include "ui/keyboard.h"
#include "ui/speech.h"

namespace {

void PostClick(QWidget* target) {
  if (!target->isVisible() || !target->isEnabled()) return;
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

// The focus ring only shows where focus is; the reader is told that itself.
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
  if (className == "TRing") return new RingAccess(static_cast<QWidget*>(object));
  if (className != "TImage") return nullptr;
  auto* image = static_cast<TImage*>(object);
  if (FGlowny && image == FGlowny->ImPlansza) return NewBoardAccess(image);
  if (!image->accessibleName().isEmpty()) return new PictureAccess(image);
  return nullptr;
}

// The palette's digits that may go into its cell, as the bronze ones show.
QString PaletteWords() {
  QStringList offered;
  for (int d = 1; d <= 9; ++d)
    if (!Excluded[d]) offered << QString::number(d);
  return offered.isEmpty() ? "Paleta: żadna cyfra" : "Paleta: " + offered.join(", ");
}

// The palette and the pictures are said as they show. When the window becomes
// active, Qt tells the reader that the window itself holds focus; the game's
// own focus is told again after it, so the reader stands where the player
// does.
class WindowWatch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (!QAccessible::isActive()) return false;
    if (watched == FGlowny) {
      if (e->type() == QEvent::WindowActivate)
        QMetaObject::invokeMethod(qApp, NoteFocusMoved, Qt::QueuedConnection);
    } else if (e->type() == QEvent::Show) {
      if (watched == FGlowny->PHelp) Speak(PaletteWords());
      for (const QWidget* picture : watched->findChildren<TImage*>())
        Speak(picture->accessibleName());
    }
    return false;
  }
};

}  // namespace

void WatchWindow() {
  auto* watch = new WindowWatch(FGlowny);
  for (QWidget* w :
       {static_cast<QWidget*>(FGlowny), FGlowny->PHelp, FGlowny->PProsba, FGlowny->PGratulacje})
    w->installEventFilter(watch);
}

void InstallAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(Factory);
}
