// Key meanings. Qt names a key by what it types with the modifiers held: Shift
// turns the main row's 1 into "!" on most layouts, and Ctrl turns the text of
// 2 to 8 into control characters. So the main row is known by its place, the
// keypad by its key with Shift's inversion of Num Lock undone.
#include "platform/keys.h"

#include <QKeyEvent>

namespace {

// Every Linux platform of Qt reports xkb key codes: 10 to 18 are the main
// row's 1 to 9, whatever the layout prints on them.
constexpr quint32 kMainRowOne = 10;

// The digit a keypad key bears, from what it does with Num Lock on or off:
// '0' for Insert and '.' for Delete, which type nothing here.
char KeypadDigit(int key) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return char('0' + (key - Qt::Key_0));
  switch (key) {
    case Qt::Key_End: return '1';
    case Qt::Key_Down: return '2';
    case Qt::Key_PageDown: return '3';
    case Qt::Key_Left: return '4';
    case Qt::Key_Clear: return '5';
    case Qt::Key_Right: return '6';
    case Qt::Key_Home: return '7';
    case Qt::Key_Up: return '8';
    case Qt::Key_PageUp: return '9';
    case Qt::Key_Insert: return '0';
    case Qt::Key_Delete:
    case Qt::Key_Period:
    case Qt::Key_Comma: return '.';
    default: return 0;
  }
}

// A keypad key with Num Lock off: its arrows move and Del erases.
uint16_t KeypadCode(char digit) {
  switch (digit) {
    case '4': return VK_LEFT;
    case '8': return VK_UP;
    case '6': return VK_RIGHT;
    case '2': return VK_DOWN;
    case '.': return VK_DELETE;
    default: return 0;
  }
}

uint16_t CodeOf(int key) {
  switch (key) {
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Delete: return VK_DELETE;
    default: return 0;
  }
}

bool IsDigitChar(char c) {
  return c >= '1' && c <= '9';
}

}  // namespace

TKeyMeaning MeaningOfKey(const QKeyEvent* e) {
  const int key = e->key();
  if (e->modifiers() & Qt::KeypadModifier) {
    const char digit = KeypadDigit(key);
    // What the key typed tells whether Num Lock is on, and Shift inverts Num
    // Lock for the keypad: Shift+End with Num Lock on is still the player's 1.
    const bool numLock =
        (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Period || key == Qt::Key_Comma;
    const bool typesDigits = numLock != bool(e->modifiers() & Qt::ShiftModifier);
    if (typesDigits) return {0, IsDigitChar(digit) ? digit : char(0)};
    return {KeypadCode(digit), 0};
  }
  if (key >= Qt::Key_1 && key <= Qt::Key_9) return {0, char('1' + (key - Qt::Key_1))};
  const quint32 place = e->nativeScanCode();
  if (place >= kMainRowOne && place < kMainRowOne + 9)
    return {0, char('1' + (place - kMainRowOne))};
  return {CodeOf(key), 0};
}
