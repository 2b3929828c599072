// Where the side menu's labels stand in each of the four menu modes: their
// places, which show, and which are enabled, from the menu flags.
#pragma once

#include "play/state.h"

// Places, shows, hides and enables the command labels; paints nothing.
void LayoutMenu(TMenuMode mode);
// Places and enables the four heading labels over their painted headings.
void PlaceMenuHeadings(TMenuMode mode);
// The menu of a mode: its picture painted anew and the headings placed when
// repaint, then the labels laid out.
void ShowMenu(TMenuMode mode, bool repaint);
