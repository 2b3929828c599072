// Whole scale factors for the window; see scale.h.
#include "platform/scale.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>

double WholeScaleFactor(double factor) {
  const double whole = std::floor(factor);
  return std::max(1.0, factor - whole >= 0.75 ? whole + 1 : whole);
}

QByteArray WholeScreenScaleFactors(const QByteArray& list) {
  QList<QByteArray> entries = list.split(';');
  for (QByteArray& entry : entries) {
    // Qt reads the factor after an entry's last '='; the rest names a screen.
    const qsizetype equals = entry.lastIndexOf('=');
    bool isNumber = false;
    const double asked = entry.mid(equals + 1).toDouble(&isNumber);
    if (isNumber && asked > 0)
      entry = entry.left(equals + 1) + QByteArray::number(WholeScaleFactor(asked));
  }
  return entries.join(';');
}

void UseWholeScaleFactors() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
  bool isNumber = false;
  const double asked = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&isNumber);
  if (isNumber && asked > 0)
    qputenv("QT_SCALE_FACTOR", QByteArray::number(WholeScaleFactor(asked)));
  if (qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS"))
    qputenv("QT_SCREEN_SCALE_FACTORS", WholeScreenScaleFactors(qgetenv("QT_SCREEN_SCALE_FACTORS")));
}
