// The replaced board lives as a kept game's record: the same record that
// brings an interrupted game back puts it back, so nothing of its play can
// be left out by one and not the other.
#include "play/board_undo.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "play/bests.h"
#include "play/kept.h"
#include "play/state.h"

namespace {

std::optional<TKeptGame> replaced;  // the board before the new one
std::optional<TKeptGame> undone;    // the new board, while its undo stands

// Puts game back, and keeps what stood as the other side of the same step.
void Swap(std::optional<TKeptGame>& from, std::optional<TKeptGame>& to) {
  TKeptGame game = *std::exchange(from, std::nullopt);
  // The records belong to the player, not to a board: they stand as they are.
  std::copy(std::begin(Bests), std::end(Bests), game.Bests);
  TKeptGame now = GameNow();
  ResumeGame(game);  // forgets both sides
  to = std::move(now);
}

}  // namespace

std::optional<TKeptGame> BoardBeforeNew() {
  // An empty board replaced by another hands on the board before it, so a
  // second click loses nothing either.
  if (!BoardShown || FilledCount <= 0) return replaced;
  return GameNow();
}

void KeepReplacedBoard(std::optional<TKeptGame> before) {
  replaced = std::move(before);
  undone.reset();
}

bool BringBackReplacedBoard() {
  if (!replaced) return false;
  Swap(replaced, undone);
  return true;
}

bool BringBackNewBoard() {
  if (!undone) return false;
  Swap(undone, replaced);
  return true;
}

void ForgetUndoneNewBoard() {
  undone.reset();
}

void ForgetReplacedBoard() {
  replaced.reset();
  undone.reset();
}
