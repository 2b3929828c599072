// The input gate. It sits before the game's window as an application-wide
// event filter and sees every key, click and close request for the window
// before any widget does; eventFilter applies the rules of gate.h in order.
//
// Input that runs now is handed over by the gate itself, inside the command's
// scope: keys to the window's key handler, everything else to its widget
// again with sendEvent, which the filter then lets through. Held input is
// replayed the same way, from the event loop, once the command has returned.
#include "platform/gate.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <deque>
#include <memory>
#include <utility>

namespace {

int depth = 0;            // open command scopes, inner loops included
bool waited = false;      // the outermost command has run an inner loop
bool delivering = false;  // the gate is handing input over, outside any inner loop
int commandsRun = 0;
std::function<void()> commandStarts, waitStarts, commandEnded;
std::function<void(const QEvent*)> inputComing;

bool IsUserInput(QEvent::Type t) {
  switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel: return true;
    default: return false;
  }
}

bool IsPress(QEvent::Type t) {
  return t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick;
}

// Remembers the clicks whose press was dropped, so that their releases go too.
class DroppedClicks {
 public:
  bool Drop(const QWidget* target, const QEvent* e) {
    if (IsPress(e->type())) {
      if (TakesPress(target)) return false;
      buttons |= ButtonOf(e);
      return true;
    }
    if (e->type() != QEvent::MouseButtonRelease || !(buttons & ButtonOf(e))) return false;
    buttons &= ~ButtonOf(e);
    return true;
  }

 private:
  static Qt::MouseButton ButtonOf(const QEvent* e) {
    return static_cast<const QMouseEvent*>(e)->button();
  }
  Qt::MouseButtons buttons;
};

// The X server's time of each key the window got, for the keys that reach it
// without theirs. With a screen reader listening, Qt's accessibility
// bridge takes every key before any filter of the game's, holds it until the
// reader has let it pass, and hands the window a copy: the same key, scan
// code and repeat flag, but no time stamp. The copies come in the order the
// keys came, less those the reader kept for itself, so a copy's time is that
// of the oldest key of its kind and scan code not yet matched.
class ServerKeyTimes : public QAbstractNativeEventFilter {
 public:
  explicit ServerKeyTimes(const QWidget* window) : window(window) {}

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* e = static_cast<const xcb_key_press_event_t*>(message);
    const uint8_t kind = e->response_type & 0x7F;
    if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
    if (e->event != window->internalWinId()) return false;  // a dialog's
    if (came.size() == kKept) came.pop_front();
    came.push_back({kind == XCB_KEY_PRESS, e->detail, e->time});
    return false;
  }

  // The server's time of k, 0 when unknown. Keys that came before it and were
  // never matched went to the reader: they are forgotten.
  quint64 TimeOf(const QKeyEvent* k) {
    const bool press = k->type() == QEvent::KeyPress;
    const quint64 own = k->timestamp();
    for (auto it = came.begin(); it != came.end(); ++it) {
      if (it->press != press || it->scanCode != k->nativeScanCode()) continue;
      if (own && it->time != own) continue;
      const quint64 time = it->time;
      came.erase(came.begin(), it + 1);
      return time;
    }
    return own;
  }

 private:
  static constexpr size_t kKept = 256;
  const QWidget* window;
  struct Came {
    bool press;
    quint32 scanCode;
    quint64 time;
  };
  std::deque<Came> came;
};

void OpenScope();
void CloseScope();

// The span of one command.
struct Scope {
  Scope() { OpenScope(); }
  ~Scope() { CloseScope(); }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
};

// One piece of held input: an event for its widget, a command, or a close.
struct Held {
  QPointer<QWidget> target;
  std::unique_ptr<QEvent> event;
  std::function<void()> command;
  bool close = false;
  int burst = ibOrdinary;  // events only, as the sorter judged them when they came
};

class Gate : public QObject {
 public:
  Gate(QWidget* window, std::function<void(QKeyEvent*, bool)> keys, std::function<void()> close)
      : QObject(window),
        window(window),
        keys(std::move(keys)),
        close(std::move(close)),
        serverTimes(window) {
    qApp->installEventFilter(this);
    qApp->installNativeEventFilter(&serverTimes);
  }

  bool Holds() const { return !held.empty(); }

  void SetSorter(TBurstSorter s) { sorter = std::move(s); }

  void Run(std::function<void()> command) {
    if (Busy() || Holds()) {
      held.push_back({{}, {}, std::move(command), false});
      return;
    }
    Dispatch(command);
  }

  bool TakeClose() {
    if (closing || (!Busy() && !Holds())) return true;
    held.push_back({{}, {}, {}, true});
    return false;
  }

  // Posted when the outermost command ends with input held.
  void AskForReplay() {
    if (replayAsked) return;
    replayAsked = true;
    QMetaObject::invokeMethod(
        this, [this] { Replay(); }, Qt::QueuedConnection);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (!IsUserInput(e->type()) || !watched->isWidgetType()) return false;
    auto* target = static_cast<QWidget*>(watched);
    if (target->window() != window) return false;
    // The gate's own hand-over, and Qt's copies of it for the parents.
    if (delivering && !QApplication::activeModalWidget()) return false;
    e->accept();  // whatever becomes of it, no parent gets a copy
    const bool repeat = IsKeyRepeat(e);
    if (arriving.Drop(target, e)) return true;
    if (Busy() || Holds()) {
      if (!repeat)
        held.push_back({target,
                        std::unique_ptr<QEvent>(e->clone()),
                        {},
                        false,
                        sorter ? sorter(target, e) : ibOrdinary});
      return true;
    }
    Deliver(target, e, repeat);
    return true;
  }

 private:
  static bool Busy() { return CommandRunning(); }

  // Runs one command in its scope. Never inside another: the gate hands input
  // over only when nothing runs.
  template <typename Command>
  void Dispatch(Command&& command) {
    Q_ASSERT_X(depth == 0, "InputGate", "a command would run inside another");
    Scope scope;
    command();
  }

  void Deliver(QWidget* target, QEvent* e, bool repeat) {
    Dispatch([&] {
      if (inputComing) inputComing(e);
      if (e->type() == QEvent::KeyPress) {
        keys(static_cast<QKeyEvent*>(e), repeat);
        return;
      }
      const bool was = std::exchange(delivering, true);
      QCoreApplication::sendEvent(target, e);
      delivering = was;
    });
  }

  void Replay() {
    replayAsked = false;
    while (!Busy() && Holds()) {
      Held next = std::move(held.front());
      held.pop_front();
      if (next.close) {
        // The game ends here; what came after the close is not run.
        held.clear();
        closing = true;
        close();
        closing = false;
        return;
      }
      if (next.command) {
        Dispatch(next.command);
        continue;
      }
      // The press was judged as it came; its widget may be gone or greyed since.
      if (!next.target || replaying.Drop(next.target, next.event.get())) continue;
      if (Superseded(next.burst)) continue;
      Deliver(next.target, next.event.get(), false);
    }
  }

  // Whether a board start of kind burst is followed, with nothing between
  // but input that passes, by another start of the same kind: then only the
  // later one runs.
  bool Superseded(int burst) const {
    if (burst <= 0) return false;
    for (const Held& later : held) {
      if (later.command || later.close) return false;
      if (later.burst != ibPasses) return later.burst == burst;
    }
    return false;
  }

  // Whether a key event is the desktop's auto-repeat of a held key; notes
  // every key release, against which the next press is judged.
  bool IsKeyRepeat(const QEvent* e) {
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
    const auto* k = static_cast<const QKeyEvent*>(e);
    // X11 repeats a held key as a release and a press with one time stamp. Qt
    // flags the press only when it reads both from the server at once, which a
    // busy moment can part, so the pair is recognised here as well, by the
    // server's time (a copy from the screen reader's bridge has none of its
    // own, and every key is matched to its time, flagged or not). A key whose
    // time is unknown is judged by the flag alone: taken for a pair, a second
    // H or a second Ctrl+V would never run.
    const quint64 time = k->nativeScanCode() ? serverTimes.TimeOf(k) : 0;
    if (k->isAutoRepeat()) return true;
    if (time == 0) {
      released = {};
      return false;
    }
    if (e->type() == QEvent::KeyRelease) {
      released = {k->nativeScanCode(), time};
      return false;
    }
    return released.scanCode == k->nativeScanCode() && released.timestamp == time;
  }

  QWidget* window;
  std::function<void(QKeyEvent*, bool)> keys;
  std::function<void()> close;
  std::deque<Held> held;
  TBurstSorter sorter;
  ServerKeyTimes serverTimes;
  DroppedClicks arriving;   // presses dropped as they came
  DroppedClicks replaying;  // held presses dropped in their turn
  bool replayAsked = false;
  bool closing = false;
  struct {
    quint32 scanCode = 0;
    quint64 timestamp = 0;
  } released;  // the last key released, to tell X11's repeats
};

QPointer<Gate> gate;

void OpenScope() {
  if (depth++ > 0) return;
  waited = false;
  if (commandStarts) commandStarts();
}

void CloseScope() {
  if (depth == 1 && waited) ++commandsRun;
  if (--depth > 0) return;
  if (gate && gate->Holds()) gate->AskForReplay();
  if (commandEnded) commandEnded();
}

}  // namespace

void InstallInputGate(QWidget* window, std::function<void(QKeyEvent*, bool)> keys,
                      std::function<void()> close) {
  delete gate.data();
  gate = new Gate(window, std::move(keys), std::move(close));
}

bool TakesPress(const QWidget* w) {
  return w && w->isVisible() && w->isEnabled();
}

void RunInTurn(std::function<void()> command) {
  if (gate) gate->Run(std::move(command));
}

void SetBurstSorter(TBurstSorter sorter) {
  if (gate) gate->SetSorter(std::move(sorter));
}

bool TakeCloseRequest() {
  return !gate || gate->TakeClose();
}

bool CommandRunning() {
  return depth > 0 || QApplication::activeModalWidget();
}

bool HoldsInput() {
  return gate && gate->Holds();
}

int CommandsRun() {
  return commandsRun;
}

void SetCommandEndHook(std::function<void()> hook) {
  commandEnded = std::move(hook);
}

void SetInputHook(std::function<void(const QEvent*)> hook) {
  inputComing = std::move(hook);
}

void SetCommandStartHook(std::function<void()> hook) {
  commandStarts = std::move(hook);
}

void SetWaitStartHook(std::function<void()> hook) {
  waitStarts = std::move(hook);
}

// An inner loop opens a scope of its own; at depth 0 it is the whole command.
InnerLoop::InnerLoop() : wasDelivering(std::exchange(delivering, false)) {
  OpenScope();
  if (!std::exchange(waited, true) && waitStarts) waitStarts();
}

InnerLoop::~InnerLoop() {
  CloseScope();
  delivering = wasDelivering;
}
