// Writes the file of a game interrupted in play, 200 changes after its deal,
// to $XDG_STATE_HOME/lomiza/state: scripts/bench.sh starts the game on it to
// time a start-up that has a game to offer.
#include "kept_games.h"
#include "platform/state_store.h"

int main() {
  KeepState(WriteKeptGame(Game(200)));
  WaitStateKept();
  return 0;
}
