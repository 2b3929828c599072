// How the game's handlers name keys and mouse state: the key codes of the
// arrows and Delete, and the bits of the shift state. The platform layer
// translates the desktop's events into these; the rules compare them.
#pragma once

// Key codes as the handlers compare them.
enum : int { VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_DELETE = 46 };

// Shift-state bits: the modifiers and held buttons of an event.
enum : int {
  ssShift = 1,
  ssAlt = 2,
  ssCtrl = 4,
  ssLeft = 8,
  ssRight = 16,
  ssMiddle = 32,
  ssDouble = 64,
};
