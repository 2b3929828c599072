// How long a board has been in play and how many hints it took: what the end
// of a game tells the player. The clock runs from a board start or a lock to
// the 81st digit, and only while the game runs: a kept game carries the time
// it had to the next run, so the time the window was closed never counts.
#pragma once

#include <QString>
#include <cstdint>

// The monotonic clock in milliseconds; tests put a scripted one in its place.
extern int64_t (*ClockNowMs)();

// A board start or a lock: the clock from zero and no hints taken.
void StartPlayClock();
// A resumed game carries on from playedMs, with the hints it had taken.
void ResumePlayClock(int64_t playedMs, int32_t hints);
// The board's time in play so far, in milliseconds.
int64_t PlayedMs();
// A paused board's clock stands until it is let go; a board start or a
// resumed game lets it go.
void HoldPlayClock(bool held);

// The hints taken on this board. The hint counts each one it shows the
// player with CountHint; a board start or a lock sets it back to 0, and the
// kept game carries it.
extern int32_t HintsUsed;
void CountHint();
// The hint put a digit in on this board: its time sets no record. A board
// start or a lock clears it, and the kept game carries it.
extern bool HintPlaced;

// A time as the game says it: "12 min 5 s", the hours before the minutes
// past an hour.
QString PlayTimeText(int64_t playedMs);
// The words of a solved board: "Rozwiązana w 12 min 5 s", the hours before
// the minutes past an hour, and " · podpowiedzi: 2" when hints were taken.
QString SolvedText(int64_t playedMs, int32_t hints);
