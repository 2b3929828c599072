// The input gate: the one place that decides, for every key, click and close
// request that reaches the game's window, whether it runs now, waits its turn
// or is dropped. Its rules, read top to bottom in gate.cpp:
//
// - Each piece of input that runs is one command, and the gate opens the
//   command's scope as it hands the input over. Whatever the command does
//   (a board start's sweep, a clash's second of red, a timed picture, a file
//   dialog) happens inside that scope.
// - While a command runs or a modal dialog is open, input waits: it is held in
//   the order it came. Auto-repeats of a key held meanwhile are dropped, so a
//   held key never runs on once the wait is over.
// - A press on a widget that is hidden or greyed when it is made is dropped,
//   and the rest of its click with it. A held press whose widget is gone,
//   hidden or greyed by the time its turn comes is dropped the same way.
// - Held input runs in the order it came, once nothing runs; any new input
//   queues behind it.
// - A close request takes its turn like any other input. When it comes, the
//   game ends, and nothing held after it runs.
// - A run of one board-starting command held during a wait (the window says
//   which input starts a board, through SetBurstSorter) runs once, the last
//   of the run: presses that only end in another board start are not
//   replayed. Input that does nothing by itself (a release, a modifier key)
//   does not end a run; anything else does, and keeps its place.
// - No command ever runs inside another.
#pragma once

#include <functional>

class QEvent;
class QKeyEvent;
class QWidget;

// Puts the gate before window: from now on every key press of the window goes
// to keys (repeat: the desktop's auto-repeat of a held key), in its turn, and
// a close request that comes in its turn calls close. The gate goes with the
// window.
void InstallInputGate(QWidget* window, std::function<void(QKeyEvent* key, bool repeat)> keys,
                      std::function<void()> close);

// The one test of whether a widget takes a press, a click, a key's shortcut
// or a screen reader's press: only while it can be seen and is not greyed.
bool TakesPress(const QWidget* w);

// Runs command at once when nothing runs and no input waits; otherwise holds
// it and runs it in its turn, after the input that came before it. For
// commands that no key or click starts: a dropped file, a file named on the
// command line.
void RunInTurn(std::function<void()> command);

// What a piece of input is to a burst, as the window judges it when it comes:
// ibOrdinary, ibPasses for input that does nothing by itself, or a number
// above 0 naming the board-starting command it runs (one number per command).
enum TInputBurst : int { ibPasses = -1, ibOrdinary = 0 };
using TBurstSorter = std::function<int(const QWidget* target, const QEvent* e)>;
// Tells the installed gate how to sort input into bursts; without a sorter
// every piece of input is ordinary and runs.
void SetBurstSorter(TBurstSorter sorter);

// Asked by the window when a close request reaches it: true when the window
// may close now. Otherwise the close is held and comes back in its turn.
bool TakeCloseRequest();

// True while a command runs, inside a wait or a modal dialog: input waits.
bool CommandRunning();
// Called each time the outermost command has ended, before any held input
// runs; one hook, the last one set.
void SetCommandEndHook(std::function<void()> hook);
// Called with each piece of input as its turn comes, inside its command and
// before the window handles it; one hook, the last one set.
void SetInputHook(std::function<void(const QEvent*)> hook);
// Called as the outermost command begins, before it does anything; and as it
// begins its first wait (an inner loop), before the loop runs. One hook each.
void SetCommandStartHook(std::function<void()> hook);
void SetWaitStartHook(std::function<void()> hook);
// True while input waits for its turn.
bool HoldsInput();
// How many commands that waited (a board start, a clash, a timed picture)
// have ended: lets tests see what a burst of input ran.
int CommandsRun();

// Marks a local event loop run by a command: a wait, which keeps painting
// while the player goes on pressing keys and clicking, or a modal dialog.
// Input for the window that comes meanwhile waits for the command to end. A loop outside any
// command (a test calling a command directly) counts as a command of its own.
class InnerLoop {
 public:
  InnerLoop();
  ~InnerLoop();
  InnerLoop(const InnerLoop&) = delete;
  InnerLoop& operator=(const InnerLoop&) = delete;

 private:
  bool wasDelivering;
};
