// The game in progress as the kept game's record (core/kept_game.h): taken
// from the state of play after a change, and brought back whole when the
// player resumes an interrupted game with Ctrl+R.
#pragma once

#include <string>

#include "kept_game.h"

// Copies the state of play into the kept game's record as it stands now, the
// board and the history by their changes alone: cheap enough for every
// change, so the game the window shows is at hand whenever a wait begins.
void TakeKeptGame();
// The file image of the game last taken. Each state of the history is
// encoded once, the first time it is written, so a change costs the same in a
// long game as in a short one.
std::string TakenBytes();
// Both: the file image of the state of play now.
std::string KeptBytes();

// The state of play now, its whole history with it.
TKeptGame GameNow();

// True when a kept game is worth offering back: a board in play.
bool WorthResuming(const TKeptGame& game);

// The bests of a kept game, which outlive it: taken at start-up whether or
// not the game itself is resumed.
void TakeBests(const TKeptGame& game);

// Puts game back exactly as it was left: board, notes, modes, menu, flags,
// bookmarks, history and cursor, drawn on the board picture with no sweep.
// Ends any offer of it.
void ResumeGame(const TKeptGame& game);
