// Waits that keep the window painting, and the one time scale that tests set
// to zero.
//
// A wait runs a local event loop that excludes user input, so the window keeps
// repainting and timers keep ticking while keys and clicks stay queued. Each
// is an inner loop of the running command (see gate.h): input that reaches
// the window meanwhile waits its turn, and no command ever runs inside
// another.
#pragma once

// Waits ms milliseconds (scaled) while painting and timers go on.
void Wait(int ms);

// Lets pending paint and timer events run once, without user input.
void ProcessMessages();

// 1 in the game; tests set 0 so a whole game runs in milliseconds.
void SetWaitScale(double scale);
double WaitScale();
