// Qt's own texts in the game's language.
#pragma once

#include <QString>

// Qt's own texts (the buttons and labels of the file dialogs, message boxes)
// in Polish like the rest of the game, whatever the desktop's language. Loaded
// once; without the translation file the game goes on with Qt's English.
void LoadQtTranslation();
// The translation file it loads: the package depends on the one that holds it.
QString QtTranslationFile();
