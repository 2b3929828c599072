// Undo and redo: the board as it stood after each change the player made,
// notes and cursor with it. One step is a digit placed or erased (with the
// notes the placement took), a note set or cleared, or one pass of
// "Szukaj rozwiązania"; a clash changes nothing and is no step. Every board
// start, and a lock, begins a new history; "Nowa plansza" is itself a step
// before its history's first (play/board_undo.h).
#pragma once

#include <memory>
#include <vector>

#include "board.h"
#include "kept_game.h"  // TSnapshot
#include "play/notes.h"

// History[HistoryAt] is the board shown. Each state is shared and never
// changed, so the kept game takes the whole history at the cost of pointers.
extern std::vector<std::shared_ptr<const TSnapshot>> History;
extern int HistoryAt;

// The most states a history keeps; past it the oldest go, a batch at a time,
// so the kept game's file is encoded afresh once a batch and not every step.
constexpr size_t kHistorySteps = 4096;
constexpr size_t kHistoryDropped = 512;

// A new history whose only state is the board as it stands.
void StartHistory();
// The board as it stands becomes the newest step; steps undone are gone.
void RecordStep();
// Ctrl+Z and Ctrl+Shift+Z / Ctrl+Y: back or forward one step, while the board
// takes input. The cells that change are shown and the cursor moves to the
// cell the step changed: the first (X outer) whose digit changed, else the
// first whose notes did. False when there was no step to take.
bool UndoStep();
bool RedoStep();
