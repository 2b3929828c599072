// The game without a mouse: Tab and Shift+Tab move keyboard focus through the
// side menu's commands in their order on the screen, then the board, then the
// window's minimise and close, and round again; Return and Space run the
// focused command through its click handler; the Menu key or Shift+F10 opens
// the candidate palette for the cursor's cell, where a digit then picks and
// Escape closes it. The window hands every key here before the board's keys,
// which act on the board wherever focus stands.
#pragma once

class QKeyEvent;
class QWidget;

// Makes the focus ring and starts watching the mouse, whose click hides it.
void InstallKeyboardPath();

// Runs the key if it is one of the keyboard path's; true when it was.
bool RunKeyboardKey(const QKeyEvent* e, bool repeat);

// Where keyboard focus stands: a command label, the board, or null before
// anything has taken it.
QWidget* FocusStop();
// True while focus stands on the board or nowhere: the cursor's cell then
// holds focus for a screen reader.
bool BoardHoldsFocus();
// Puts focus on the board: a command that starts a board does.
void FocusBoard();
