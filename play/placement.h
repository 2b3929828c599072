// The one way a digit reaches a cell of Board and leaves it, and the one
// place that counts the filled cells: typing, the palette, a pasted puzzle
// and the assistant's fill all put their digits in here, and each change is
// shown at once.
#pragma once

#include "board.h"
#include "play/view.h"

// The cell shows digit in style and holds it; an empty cell is counted into
// FilledCount. Givens stay givens.
void PutDigit(TCellPos pos, int digit, TDigitStyle style);
// The cell shows empty and holds nothing; a filled one leaves FilledCount.
void TakeDigit(TCellPos pos);
// FilledCount counted afresh from Board, after a pass that rewrote it whole.
void RecountFilled();

// The completion rule: the 81st filled cell ends play in every mode that
// takes the player's digits (a game, typing in, the assistant); a board out
// of play, or one put on the screen whole, never completes.
bool BoardCompletes();
