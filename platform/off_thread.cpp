// A worker thread per piece of work, detached: a thread blocked in the kernel
// cannot be stopped, and the game must not wait for it. The worker only sets
// a flag that the two share; the waiting loop looks at it every few
// milliseconds. Nothing of Qt crosses the threads, so a worker that ends after
// the wait, or after the application, touches nothing that is gone.
#include "platform/off_thread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <memory>
#include <thread>

#include "platform/gate.h"

bool RunOffThread(std::function<void()> work, int ms) {
  if (!QCoreApplication::instance()) {
    work();
    return true;
  }
  auto done = std::make_shared<std::atomic<bool>>(false);
  std::thread([done, work = std::move(work)] {
    work();
    *done = true;
  }).detach();
  const QDeadlineTimer deadline(ms);
  InnerLoop inner;
  QEventLoop loop;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, &loop, [&] {
    if (*done || deadline.hasExpired()) loop.quit();
  });
  look.start(2);
  if (!*done) loop.exec();
  return *done;
}
