// What H does, decided without a view: the hint as a plan of stages, one per
// H, and what the H after the last stage does. A hint is the eliminations
// its placement needs, each a stage with its technique, its cells and what
// it removes, then the single they open; the H after that puts the digit
// in. A board without a solution has a stage that names the player's digits
// in the way, and the next H takes them out; a board no technique decides
// has a stage that names a cell and a digit a solution has there.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "board.h"
#include "play/state.h"
#include "techniques.h"

// What an H does once a stage stands.
enum THintNext {
  hnNextStage,       // shows the next stage
  hnNotesNextStage,  // takes the hint's eliminations out of the notes, then the next stage
  hnPlace,           // puts the plan's digit in its cell
  hnTakeOut,         // takes the player's digits in the way out
  hnNothing,         // the hint said all there is (a puzzle without a solution)
};

struct THintStage {
  // A step's stage has its words only once WordStage made them.
  QString words;       // the whole reason, as a screen reader hears it
  QString shortWords;  // what the status line shows: words, or less where they do not fit
  std::vector<TCellPos> targets;      // the cells it fills or empties
  std::vector<TCellPos> reasons;      // the cells that give its reason
  std::vector<TElimination> removed;  // what an elimination removes, in its order
  TChain chain;                       // a chain's links, in order
  std::vector<TChain> branches;       // a forcing step's branches
  THintNext next = hnNothing;
};

struct THintPlan {
  std::vector<THintStage> stages;  // at least one where the plan is not empty
  std::vector<TStep> steps;        // a hint's steps, one a stage, to word each as it is shown
  TCellPos cell{0, 0};             // hnPlace: the digit and where it goes
  int digit = 0;
  std::vector<TCellPos> out;               // hnTakeOut: the player's digits in the way
  std::vector<TElimination> eliminations;  // hnNotesNextStage: all of the hint's
};

// Whether a status line's words fit it.
using TFits = std::function<bool(const QString&)>;

// The digits of the given (or locked) cells.
TPuzzle GivensOf(const TBoard& board);
// The plan for H on a board: in a game or the assistant (the words differ
// where the board has several solutions), with note mode on or off. Empty
// where the board is full.
THintPlan PlanHint(const TBoard& board, TPlayMode mode, bool noteMode);
// The plan of a hint's steps as NextHint gives them (eliminations, then the
// single they open).
THintPlan PlanOfSteps(std::vector<TStep> steps, bool noteMode);
// Makes the words of the plan's stage index where it is one of its steps,
// the status line's as fits says; any other stage has them from the plan.
// A player mostly sees a stage or two of a hint, so each stage is worded as
// it is shown.
void WordStage(THintPlan& plan, size_t index, const TFits& fits);
