// Waits that keep the window painting, and the one time scale that tests set
// to zero.
//
// A wait runs a local event loop, so the window keeps repainting and timers
// keep ticking. Each is an inner loop of the running command (see gate.h): the
// player's keys and clicks reach the input gate as they are made, and it holds
// them for their turn, judged by the window as it was when they came. No
// command ever runs inside another.
#pragma once

// Waits ms milliseconds (scaled) while painting and timers go on.
void Wait(int ms);

// Lets pending paint and timer events run once; input that comes is held.
void ProcessMessages();

// 1 in the game; tests set 0 so a whole game runs in milliseconds.
void SetWaitScale(double scale);
double WaitScale();
