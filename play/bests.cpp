// A record is a time strictly shorter than the best; the first game of a
// level sets its first.
#include "play/bests.h"

#include <algorithm>

#include "play/clock.h"

int64_t Bests[3] = {};

QString RecordWords(TLevel level, int64_t playedMs, bool hintPlaced) {
  if (level < lvEasy || level > lvHard) return {};
  int64_t& best = Bests[level - 1];
  const QString was = best > 0 ? " · rekord: " + PlayTimeText(best) : QString();
  if (hintPlaced) return " · z cyfrą od H, poza rekordem" + was;
  if (best > 0 && playedMs >= best) return was;
  best = std::max(playedMs, int64_t(1));  // 0 stands for no best
  return " · nowy rekord";
}
