// Whole scale factors for the window; see scale.h.
#include "platform/scale.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>

double WholeScaleFactor(double factor) {
  const double whole = std::floor(factor);
  return std::max(1.0, factor - whole >= 0.75 ? whole + 1 : whole);
}

void UseWholeScaleFactors() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
  bool isNumber = false;
  const double asked = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&isNumber);
  if (isNumber && asked > 0)
    qputenv("QT_SCALE_FACTOR", QByteArray::number(WholeScaleFactor(asked)));
}
