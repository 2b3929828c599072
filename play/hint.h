// Help when stuck. H marks where the next digit goes and says why; H again,
// with nothing done in between, puts it in as a typed digit goes in. On a
// board that lost its solutions the hint names the player's digits in the
// way and the second H takes them out. It reasons from the digits on the
// board, never from the notes. Also what a puzzle locked in the assistant
// is: without a solution, with one and its grade, or with several.
#pragma once

#include <QString>
#include <vector>

#include "board.h"

// What the hint marks while it stands: the cells it fills or empties, and
// the cells that give its reason. Both empty while no hint stands.
extern std::vector<TCellPos> HintTargets;
extern std::vector<TCellPos> HintReasons;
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
