// The status line: a message for two seconds, and what it says while no
// message stands (note mode, a game to resume).
#pragma once

class QString;

// Shows text in the status line for 2 s.
void ShowStatus(const QString& text);
// Tells the view what the status line says between messages, as the state
// now has it: note mode, the hint's words or its offer, a game to resume.
void ShowStandingStatus();
// What ShowStandingStatus tells the view.
QString StandingText();

// A game kept from an earlier run waits to be resumed with Ctrl+R.
extern bool ResumeOffered;
