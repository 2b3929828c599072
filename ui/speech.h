// The one route from the game to the screen reader's voice. A result that
// the tree alone does not make heard (a digit in, a clash, a new board, a
// message) is said through here, once, as soon as it is known.
#pragma once

#include <QString>

// Has the screen reader say text now, over whatever it was saying. Nothing
// is built or sent unless an assistive client has turned accessibility on.
void Speak(const QString& text);
