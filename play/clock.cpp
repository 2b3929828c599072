// The clock counts from a mark on the monotonic clock, so a change of the
// system's time of day moves nothing, and a machine asleep adds nothing.
#include "play/clock.h"

#include <algorithm>
#include <chrono>

#include "kept_game.h"

namespace {

int64_t SteadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t startedAt = 0;  // ClockNowMs() at the board's time 0

}  // namespace

int64_t (*ClockNowMs)() = SteadyMs;
int32_t HintsUsed = 0;

void StartPlayClock() {
  ResumePlayClock(0, 0);
}

void ResumePlayClock(int64_t playedMs, int32_t hints) {
  startedAt = ClockNowMs() - playedMs;
  HintsUsed = hints;
}

int64_t PlayedMs() {
  // The kept game's file holds no more, and no less.
  return std::clamp(ClockNowMs() - startedAt, int64_t(0), kMaxPlayedMs);
}

void CountHint() {
  HintsUsed = std::min(HintsUsed + 1, kMaxHints);
}

QString SolvedText(int64_t playedMs, int32_t hints) {
  const int64_t seconds = playedMs / 1000;
  const int64_t h = seconds / 3600, min = seconds / 60 % 60, s = seconds % 60;
  QString time;
  if (h > 0) time += QString("%1 godz. ").arg(h);
  if (h > 0 || min > 0) time += QString("%1 min ").arg(min);
  time += QString("%1 s").arg(s);
  QString text = "Rozwiązana w " + time;
  if (hints > 0) text += QString(" · podpowiedzi: %1").arg(hints);
  return text;
}
