// The pause: P, or the window minimized, hides the board behind the start
// picture and holds its clock; any key or a press on the board brings it
// back as it stood. A game closed while paused comes back paused.
#pragma once

// Hides the board in play; false when no board is in play or it is paused.
bool PauseGame();
// Shows the paused board again, every cell, note, ring and light as it
// stood, and lets its clock run; false when nothing was paused.
bool EndPause();
// P: pauses a board in play, brings back a paused one.
void TogglePause();
