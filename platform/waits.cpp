// Waits and message processing on Qt.
#include "platform/waits.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <utility>

namespace {
double scale = 1.0;
int commandDepth = 0;
int commandsRun = 0;
QPointer<QObject> doneContext;
std::function<void()> commandsDone;
}  // namespace

void SetWaitScale(double s) {
  scale = s;
}
double WaitScale() {
  return scale;
}

void ProcessMessages() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Wait(int ms) {
  const int scaled = static_cast<int>(ms * scale);
  if (scaled <= 0) {
    ProcessMessages();
    return;
  }
  QEventLoop loop;
  QTimer::singleShot(scaled, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

bool CommandRunning() {
  return commandDepth > 0;
}

int CommandsRun() {
  return commandsRun;
}

void SetCommandsDoneHandler(QObject* context, std::function<void()> handler) {
  doneContext = context;
  commandsDone = std::move(handler);
}

CommandScope::CommandScope() {
  ++commandDepth;
}

CommandScope::~CommandScope() {
  if (commandDepth == 1) {
    // The waits left the player's input in the window system's queue. Taking
    // it in while the command still runs hands it to whoever holds input, so
    // input from a real desktop is held, and told apart, like any other.
    QCoreApplication::processEvents();
  }
  if (--commandDepth > 0) return;
  ++commandsRun;
  // Held input runs after the command has fully returned, never nested in it,
  // and never after whoever asked for it is gone.
  if (doneContext && commandsDone) QTimer::singleShot(0, doneContext, commandsDone);
}
