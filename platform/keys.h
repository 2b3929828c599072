// What a key means to the game: one of the key codes its handlers compare
// (the arrows and Delete), or a digit to type.
#pragma once

#include <cstdint>

#include "input_codes.h"

class QKeyEvent;

struct TKeyMeaning {
  uint16_t code = 0;  // VK_LEFT ... VK_DELETE, or 0
  char digit = 0;     // '1' ... '9', or 0
};

// Digits come from the key itself, never from the text it types, so Shift and
// Ctrl make no difference: the main row types its digits on any layout, and
// the keypad types them with Num Lock on and navigates with it off.
TKeyMeaning MeaningOfKey(const QKeyEvent* e);
