// "Nowa plansza" as one step of Ctrl+Z: the board it replaced, with
// everything of its play (modes, menu, flags, bookmarks, history, clock), is
// kept, and an undo past the new board's first state brings it back whole;
// a redo then takes the new board again. Any other board start forgets both.
#pragma once

#include <optional>

#include "kept_game.h"

// The state of play now, taken before "Nowa plansza" replaces it; while no
// board is up, or while it holds no digit, the board kept before it, if any.
std::optional<TKeptGame> BoardBeforeNew();
// Keeps it once the new board has started (its start forgets what was kept).
void KeepReplacedBoard(std::optional<TKeptGame> before);
// Puts the new board's replaced board back (an undo at the first state of
// its history), or the new board again (a redo at the last state of the
// history put back); false when nothing is kept for the move.
bool BringBackReplacedBoard();
bool BringBackNewBoard();
// A step taken: the new board undone is gone for a redo.
void ForgetUndoneNewBoard();
// A board start other than "Nowa plansza": nothing is kept.
void ForgetReplacedBoard();
