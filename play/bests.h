// Personal bests: the shortest time a dealt game of each level took. They
// travel in the kept game's file, so they are written whole with it and a
// damaged file takes them with it rather than leave half of them.
#pragma once

#include <QStringList>
#include <cstdint>

#include "play/state.h"

// Bests[level - 1] in milliseconds, 0 while the level has none.
extern int64_t Bests[3];

// The end of a dealt game at level: the words that follow its time in the
// end's message, each beginning " · ", the first the one that matters most;
// and the record it may set. A game in which the hint put a digit in counts
// apart and sets none.
QStringList RecordWords(TLevel level, int64_t playedMs, bool hintPlaced);
