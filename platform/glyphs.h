// Whether the player can see a character at all: a character that no
// installed font draws would show as an empty box, so the game names it by
// its code instead.
#pragma once

// True when the status line's face, or a font the system falls back on for
// it, has a glyph for code.
bool SomeFontDraws(char32_t code);
