// The clock counts from a mark on the monotonic clock, so a change of the
// system's time of day moves nothing, and a machine asleep adds nothing.
#include "play/clock.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "kept_game.h"

namespace {

int64_t SteadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t startedAt = 0;  // ClockNowMs() at the board's time 0
int64_t heldAt = -1;    // the board's time where a pause holds it, -1 while it runs

}  // namespace

int64_t (*ClockNowMs)() = SteadyMs;
int32_t HintsUsed = 0;
bool HintPlaced = false;

void StartPlayClock() {
  ResumePlayClock(0, 0);
  HintPlaced = false;
}

void ResumePlayClock(int64_t playedMs, int32_t hints) {
  startedAt = ClockNowMs() - playedMs;
  heldAt = -1;
  HintsUsed = hints;
}

int64_t PlayedMs() {
  // The kept game's file holds no more, and no less.
  const int64_t played = heldAt >= 0 ? heldAt : ClockNowMs() - startedAt;
  return std::clamp(played, int64_t(0), kMaxPlayedMs);
}

void HoldPlayClock(bool held) {
  if (held == (heldAt >= 0)) return;
  if (held)
    heldAt = PlayedMs();
  else
    startedAt = ClockNowMs() - std::exchange(heldAt, -1);
}

void CountHint() {
  HintsUsed = std::min(HintsUsed + 1, kMaxHints);
}

QString PlayTimeText(int64_t playedMs) {
  const int64_t seconds = playedMs / 1000;
  const int64_t h = seconds / 3600, min = seconds / 60 % 60, s = seconds % 60;
  QString time;
  if (h > 0) time += QString("%1 godz. ").arg(h);
  if (h > 0 || min > 0) time += QString("%1 min ").arg(min);
  return time + QString("%1 s").arg(s);
}

QString SolvedText(int64_t playedMs, int32_t hints) {
  QString text = "Rozwiązana w " + PlayTimeText(playedMs);
  if (hints > 0) text += QString(" · podpowiedzi: %1").arg(hints);
  return text;
}
