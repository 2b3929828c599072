// "Drukuj": the board shown, or a booklet of new puzzles dealt as the game
// deals them, on paper or in a PDF file. The player chooses in the game's own
// dialog, then in the system's; a cancel anywhere prints nothing and changes
// nothing, and the game in progress never sees the booklet's deals.
#pragma once

#include <QString>
#include <functional>

#include "play/booklet.h"
#include "play/state.h"

// What the player chose to print.
struct TPrintChoice {
  bool BoardShown = true;     // the board on the screen, or new puzzles
  bool CanPrintBoard = true;  // a board stands on the screen to print
  bool PlayersDigits = true;  // the player's digits in grey, or left out
  int Count = 1;              // new puzzles: 1..100
  TLevel Level = lvEasy;      // new puzzles: their level
  int GridsPerPage = 1;       // 1, 2, 4 or 6
  bool Solutions = false;     // solutions on pages after the puzzles
};

inline constexpr int kMostPrintedPuzzles = 100;

// The board shown as one printed puzzle: givens (locked digits among them),
// the player's digits when asked for, never notes; its solution when the
// game knows one (a dealt game).
TBooklet BoardShownBooklet(const TPrintChoice& choice);
// Count new puzzles of the level, each dealt as a new game of that level is
// dealt, no two alike; Board, GivenMask and everything else stay as they were.
TBooklet NewPuzzleBooklet(const TPrintChoice& choice);

// What to print, asked of the player: the view's dialog unless a test or a
// fuzz target answers in its place. False when the player cancelled.
extern std::function<bool(TPrintChoice&)> AskPrintChoice;

// The command: asks, deals, prints, and says in the status line what became
// of it.
void PrintCommand();

// The level's name as the menu gives it.
QString LevelName(TLevel level);
