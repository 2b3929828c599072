// Speech as Orca, Debian's screen reader, presents it: a change of the
// description of the object that holds focus is read out as it stands, and
// nothing else is needed for it. Qt 6.4's bridge sends that change with the
// object itself where the new text belongs, which Orca refuses to speak, so
// the event goes out here, on the bridge's own connection to the
// accessibility bus and in its terms: the object's path and the application's
// reference, with the text as the payload. A second change back to nothing
// follows at once, so no client keeps the text as the object's description
// and reads it again when focus comes back; an empty change is never spoken.
// Orca reads the change only on the object it believes holds focus; after
// the window is activated that is the window itself until the game tells
// focus again, so the window gets the change too. Only one of the two is
// ever read.
//
// The other routes fall short with Orca 43: it drops name changes of table
// cells as redundant, reads a status line's text changes only while the
// line holds focus, and says an object shown in the notification role with
// the role's name before every result.
#include "ui/speech.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

#include "ui/UGlowny.h"
#include "ui/access.h"

namespace {

// Qt's bridge names its connection to the accessibility bus "a11y" and the
// paths of its objects by their unique ids; clients know the objects by both.
const QString kConnection = "a11y";
const QString kRoot = "/org/a11y/atspi/accessible/root";

QString PathOf(QAccessibleInterface* object) {
  if (object->role() == QAccessible::Application) return kRoot;
  return "/org/a11y/atspi/accessible/" + QString::number(QAccessible::uniqueId(object));
}

void SendDescription(const QDBusConnection& bus, QAccessibleInterface* object,
                     const QString& text) {
  if (!object) return;
  QDBusMessage change =
      QDBusMessage::createSignal(PathOf(object), "org.a11y.atspi.Event.Object", "PropertyChange");
  QDBusArgument application;
  application.beginStructure();
  application << bus.baseService() << QDBusObjectPath(kRoot);
  application.endStructure();
  change << QString("accessible-description") << 0 << 0 << QVariant::fromValue(QDBusVariant(text))
         << QVariant::fromValue(application);
  bus.send(change);
}

void SpeakOn(const QDBusConnection& bus, QAccessibleInterface* object, const QString& text) {
  SendDescription(bus, object, text);
  SendDescription(bus, object, QString());
}

}  // namespace

void Speak(const QString& text) {
  if (!QAccessible::isActive() || text.isEmpty() || !FGlowny) return;
  const QDBusConnection bus(kConnection);
  if (!bus.isConnected()) return;
  QAccessibleInterface* holder = FocusHolder();
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(FGlowny);
  SpeakOn(bus, holder, text);
  if (window != holder) SpeakOn(bus, window, text);
}
