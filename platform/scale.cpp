// Supported scale factors for the window; see scale.h.
#include "platform/scale.h"

#include <QGuiApplication>

#include "platform/layout.h"

// Rewrites the scale factors in Qt's environment variables as text through NearestFactor, a list
// entry by entry with its order and screen names kept.
QByteArray SupportedScreenScaleFactors(const QByteArray& list) {
  QList<QByteArray> entries = list.split(';');
  for (QByteArray& entry : entries) {
    // Qt reads the factor after an entry's last '='; the rest names a screen.
    const qsizetype equals = entry.lastIndexOf('=');
    bool isNumber = false;
    // Without an '=' equals is -1, so mid(0) reads the whole entry and left(0) below puts no name
    // before the new factor.
    const double asked = entry.mid(equals + 1).toDouble(&isNumber);
    if (isNumber && asked > 0)
      entry = entry.left(equals + 1) + QByteArray::number(NearestFactor(asked));
  }
  return entries.join(';');
}

void UseSupportedScaleFactors() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  bool isNumber = false;
  const double asked = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&isNumber);
  if (isNumber && asked > 0) qputenv("QT_SCALE_FACTOR", QByteArray::number(NearestFactor(asked)));
  // The test keeps an unset variable unset; writing the result regardless would define it as
  // empty.
  if (qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS"))
    qputenv("QT_SCREEN_SCALE_FACTORS",
            SupportedScreenScaleFactors(qgetenv("QT_SCREEN_SCALE_FACTORS")));
}
