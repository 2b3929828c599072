// The side menu's picture: its background, the four headings and the icons of
// each of the four menu modes, painted into the menu surface (162x331) the
// caller hands it. Where the labels go is the window's business.
#pragma once

#include "play/state.h"

class TImage;

// True for the four menu modes, the only ones the tables below know.
bool IsMenuMode(TMenuMode mode);
// Index 0..3 of a mode in the per-mode tables: 1, 11, 2, 21.
int MenuColumn(TMenuMode mode);

// How far the rows below the hint stand lower than the mode's table puts
// them: in the assistant's menu without the file commands, while note mode
// is on, "Wypełnij notatki" takes a row of its own under the hint, 27 pixels
// like the others, and EDYCJA and POMOC go one row down. The file commands
// leave no row free in 331 pixels, so there the line keeps the gap above the
// hint. 0 everywhere else: the menus look as they always have.
int RowsBelowHintShift(TMenuMode mode);
// The top of "Wypełnij notatki" in a mode, while note mode is on.
int FillNotesTop(TMenuMode mode);

// Paints the whole menu picture of a mode.
void DrawMenu(TImage& menu, TMenuMode mode);

void DrawMenuBackground(TImage& menu);
void DrawMenuHeading(TImage& menu, int strip, int y);  // strip 4 at x 40, the others at x 0
void DrawMenuHeadings(TImage& menu, TMenuMode mode);
void DrawMenuIcons(TImage& menu, TMenuMode mode);
// The print and hint commands' icons stand in pictures of their own,
// "Drukarka" and "Zarowka", 28x28: the ten-icon strip keeps its size and its
// cuts.
inline constexpr int kPrintIcon = 11;
inline constexpr int kHintIcon = 12;
void DrawMenuIcon(TImage& menu, int icon, int y);    // at x 10; icon 1..12
void DrawLevelIcon(TImage& menu, int level, int y);  // at x 24, 25, 26 for levels 1, 2, 3
void DrawLevelIcons(TImage& menu);
