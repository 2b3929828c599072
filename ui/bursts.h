// Which input starts a board, as the input gate asks to sort held input into
// bursts: a player who mashes Ctrl+V or a level during a board start's sweep
// gets one more board, not one per press.
#pragma once

class QEvent;
class QWidget;

// The gate's sorter (gate.h): Ctrl+V, and a click on "Łatwa", "Trudniejsza",
// "Trudna" or "Od początku", each its own board-starting command; key
// releases, modifier keys, mouse moves and the press that arms one of those
// labels pass; everything else is ordinary.
int BurstOf(const QWidget* target, const QEvent* e);
// Shift, Ctrl, Alt, AltGr and the Meta and Super keys.
bool IsModifierKey(int key);
