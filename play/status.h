// The status line: a message for two seconds, and what it says while no
// message stands (a solved board's time, note mode, a game to resume).
#pragma once

#include <QString>

// Shows text in the status line for 2 s.
void ShowStatus(const QString& text);
// Tells the view what the status line says between messages, as the state
// now has it: note mode, the hint's words or its offer, a game to resume.
void ShowStandingStatus();
// What ShowStandingStatus tells the view.
QString StandingText();

// A player who has typed nothing for a while is offered the hint's key, in a
// game and on a locked puzzle, unless a hint or the offer already stands;
// the offer stands until H, as the assistant's does.
void OfferHintAfterIdling();

// A game kept from an earlier run waits to be resumed with Ctrl+R.
extern bool ResumeOffered;
// What a typed digit clashed with ("5 stoi już w wierszu 3, kolumnie 7"): the
// whole status line while the clashing cell's red ring stands, so a player
// without sound reads what a screen reader says; empty otherwise.
extern QString ClashWords;
// What the end of the last game said: how long the board took, and its hints.
// It stands in the status line until the next board start.
extern QString SolvedWords;
