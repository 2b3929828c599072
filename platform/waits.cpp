// Waits and message processing on Qt.
#include "platform/waits.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "platform/gate.h"

namespace {
double scale = 1.0;
}  // namespace

void SetWaitScale(double s) {
  scale = s;
}
double WaitScale() {
  return scale;
}

void ProcessMessages() {
  InnerLoop loop;
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

void Wait(int ms) {
  // The product is cut toward zero: at scale 0.5 a wait of 3 ms lasts 1, and one of 1 ms becomes 0
  // and only processes messages once.
  const int scaled = static_cast<int>(ms * scale);
  if (scaled <= 0) {
    ProcessMessages();
    return;
  }
  InnerLoop inner;
  QEventLoop loop;
  // Set before exec, which returns only once the loop is told to quit.
  QTimer::singleShot(scaled, &loop, &QEventLoop::quit);
  loop.exec();
}
