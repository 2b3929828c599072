// What a key means to the game, from the key itself: Shift and Ctrl change
// neither a digit nor an arrow, the main row types on any layout, and the
// keypad types with Num Lock on and navigates with it off, Shift inverting.
#include "platform/keys.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

namespace {

TEST(KeyMeaning, DigitsAndMovesWhateverTheModifiers) {
  const Qt::KeyboardModifiers none, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier,
                                    pad = Qt::KeypadModifier;
  struct Case {
    const char* name;
    int key;
    Qt::KeyboardModifiers mods;
    quint32 place;  // the xkb key code; 0 where the platform gives none
    QString text;
    TKeyMeaning meaning;
  };
  const Case cases[] = {
      {"main row 3", Qt::Key_3, none, 12, "3", {0, '3'}},
      {"Ctrl+3: a control character as text", Qt::Key_3, ctrl, 12, "\x1b", {0, '3'}},
      {"Ctrl+8, no place given", Qt::Key_8, ctrl, 0, "\x7f", {0, '8'}},
      {"Shift+1 prints !", Qt::Key_Exclam, shift, 10, "!", {0, '1'}},
      {"Shift+9 prints (", Qt::Key_ParenLeft, shift, 18, "(", {0, '9'}},
      {"a layout with & on the 1 key", Qt::Key_Ampersand, none, 10, "&", {0, '1'}},
      {"main row 0", Qt::Key_0, none, 19, "0", {}},
      {"a letter", Qt::Key_A, none, 38, "a", {}},
      {"keypad 7, Num Lock on", Qt::Key_7, pad, 79, "7", {0, '7'}},
      {"keypad 7, Num Lock off: Home", Qt::Key_Home, pad, 79, "", {}},
      {"keypad 4, Num Lock off: left", Qt::Key_Left, pad, 83, "", {VK_LEFT, 0}},
      {"keypad 8, Num Lock off: up", Qt::Key_Up, pad, 80, "", {VK_UP, 0}},
      {"keypad 5, Num Lock off", Qt::Key_Clear, pad, 84, "", {}},
      {"keypad Del, Num Lock off", Qt::Key_Delete, pad, 91, "", {VK_DELETE, 0}},
      {"keypad decimal point, Num Lock on", Qt::Key_Comma, pad, 91, ",", {}},
      {"Shift+keypad 7, Num Lock on: Home", Qt::Key_Home, shift | pad, 79, "", {0, '7'}},
      {"Shift+keypad 4, Num Lock off: 4", Qt::Key_4, shift | pad, 83, "4", {VK_LEFT, 0}},
      {"Ctrl+keypad 2, Num Lock on", Qt::Key_2, ctrl | pad, 88, "", {0, '2'}},
      {"right arrow", Qt::Key_Right, none, 114, "", {VK_RIGHT, 0}},
      {"Shift+down arrow", Qt::Key_Down, shift, 116, "", {VK_DOWN, 0}},
      {"Delete", Qt::Key_Delete, none, 119, "", {VK_DELETE, 0}},
  };
  for (const Case& c : cases) {
    const QKeyEvent e(QEvent::KeyPress, c.key, c.mods, c.place, 0, 0, c.text);
    const TKeyMeaning m = MeaningOfKey(&e);
    EXPECT_EQ(m.code, c.meaning.code) << c.name;
    EXPECT_EQ(m.digit, c.meaning.digit) << c.name;
  }
}

}  // namespace
