// The side menu: its picture (background, headings, icons) painted into
// ImMenu, and the place, visibility and enabled state of every label for
// each of the four menu modes.
#pragma once

#include "play/state.h"

// Repaints the whole menu for a mode and lays out every label.
void DrawMenu(TMenuMode mode);
// Only places, shows, hides and enables the command labels; paints nothing.
void LayoutMenu(TMenuMode mode);

void DrawMenuBackground();
void DrawMenuHeading(int strip, int y);  // strip 4 at x 40, the others at x 0
void DrawMenuHeadings(TMenuMode mode);
void PlaceMenuHeadings(TMenuMode mode);
void DrawMenuIcons(TMenuMode mode);
void DrawMenuIcon(int icon, int y);    // at x 10
void DrawLevelIcon(int level, int y);  // at x 24, 25, 26 for levels 1, 2, 3
void DrawLevelIcons();
