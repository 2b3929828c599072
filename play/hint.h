// Help when stuck. H shows the first stage of the hint's plan (play/
// hint_plan.h): an elimination it rests on, with its cells, its chain and
// what it removes, or the single it ends in; each H again, with nothing done
// in between, shows the next, and the H after the single puts its digit in
// as a typed digit goes in. In note mode the eliminations leave the notes as
// the single comes, as one step. On a
// board that lost its solutions the hint names the player's digits in the
// way and the second H takes them out. It reasons from the digits on the
// board, never from the notes. Also what a puzzle locked in the assistant
// is: without a solution, with one and its grade, or with several.
#pragma once

#include <QString>
#include <vector>

#include "board.h"
#include "techniques.h"

// What the hint marks while it stands: the cells it fills or empties, and
// the cells that give its reason. Both empty while no hint stands.
extern std::vector<TCellPos> HintTargets;
extern std::vector<TCellPos> HintReasons;
// What the standing stage removes, cell and digit; empty for a single.
extern std::vector<TElimination> HintRemovals;
// The chains the standing stage rests on: its chain, or a forcing step's
// branches; empty while none stands.
extern std::vector<TChain> HintChains;
// "H: podpowiedź" stands in the status line: the assistant found nothing.
extern bool HintOffered;
// What the status line says of the hint or of a locked puzzle until the
// next input; empty when nothing.
extern QString HintWords;

// H, in a game and in the assistant once a board is locked, also in note
// mode; anywhere else it does nothing.
void HintCommand();
// Any other input: the marks and the words go, and the next H starts anew.
void DropHint();
// Says what the puzzle of the locked board (its Given cells) is.
void SayPuzzleCheck();
// Back to the program-start state.
void ResetHint();
