// A record is a time strictly shorter than the best; the first game of a
// level sets its first.
#include "play/bests.h"

#include <algorithm>

#include "play/clock.h"

int64_t Bests[3] = {};

QStringList RecordWords(TLevel level, int64_t playedMs, bool hintPlaced) {
  if (level < lvEasy || level > lvHard) return {};
  int64_t& best = Bests[level - 1];
  QStringList words;
  if (hintPlaced) words << " · cyfra od H, bez rekordu";
  if (best > 0 && (hintPlaced || playedMs >= best))
    return words << " · rekord: " + PlayTimeText(best);
  if (hintPlaced) return words;
  best = std::max(playedMs, int64_t(1));  // 0 stands for no best
  return {" · nowy rekord"};
}
