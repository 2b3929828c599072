// Keyboard shortcuts that desktop players expect: F1 for the help page,
// Ctrl+S for "Zapisz planszę", Ctrl+O for "Wczytaj planszę" and Ctrl+P for
// "Drukuj"; Ctrl+V, Ctrl+C and Ctrl+Shift+C for puzzles through the
// clipboard, Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y to undo and redo, N or Insert for
// note mode and H for a hint, which no label offers.
#pragma once

class QKeyEvent;

// Runs the shortcut of a key press, exactly as a click on its label would,
// and only when that label could take the click: shown and enabled (for
// Ctrl+S also SaveEnabled); the clipboard's keys work in every menu. True
// when the key is a shortcut, done or not, so it goes no further; a held key
// acts once (repeat: the press is a repeat).
bool RunShortcut(const QKeyEvent* e, bool repeat);
// H, with or without Shift: the hint's key.
bool IsHintKey(const QKeyEvent* e);
