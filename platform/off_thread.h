// Work that may hang (a read from a stalled disk, a clipboard owner that never
// answers) done on a thread of its own, so the window is never held by it for
// longer than a time limit.
#pragma once

#include <functional>

// Runs work on a new thread and waits for it at most ms milliseconds of real
// time (the wait scale does not apply: this is a limit, not a pause). The
// wait is an inner loop of the running command: the window keeps painting and
// input is held for its turn. True when work finished in time. Past the limit
// the thread is left to finish on its own, so work must own everything it
// touches. Without an application object the work runs on the calling thread.
bool RunOffThread(std::function<void()> work, int ms);
