// The thin platform layer: waits that keep the window painting, the one
// time scale that tests set to zero, and Qt's own texts in Polish.
//
// A wait runs a local event loop that excludes user input, so the window keeps
// repainting and timers keep ticking while keys and clicks stay queued; they
// are handled in order once the running command returns. No command ever runs
// nested inside another.
#pragma once

#include <functional>

class QObject;

// Waits ms milliseconds (scaled) while painting and timers go on.
void Wait(int ms);

// Lets pending paint and timer events run once, without user input.
void ProcessMessages();

// 1 in the game; tests set 0 so a whole game runs in milliseconds.
void SetWaitScale(double scale);
double WaitScale();

// True while a command is running inside a wait (a board start, a clash, the
// two timed pictures); the window holds a close until it is over.
bool CommandRunning();

// How many outermost commands have ended: lets tests see what a burst of
// input ran.
int CommandsRun();

// Calls handler through the event loop each time the outermost command has
// ended, as long as context lives; an empty handler or null context: none.
void SetCommandsDoneHandler(QObject* context, std::function<void()> handler);

// Marks the span of one command: input delivered meanwhile waits its turn.
class CommandScope {
 public:
  CommandScope();
  ~CommandScope();
  CommandScope(const CommandScope&) = delete;
  CommandScope& operator=(const CommandScope&) = delete;
};
