// The state of play shared by the board starts, the menu commands, the keys
// and mouse, the side menu and the file and bookmark commands. The board
// itself, its copies, the cursor and the counts are core/board.h's; this is
// the rest: modes, menu flags and the popups that stand open.
#pragma once

#include <QString>
#include <cstdint>

#include "board.h"

enum TPlayMode : int32_t { pmNone = 0, pmGame = 1, pmEntry = 2, pmAssist = 3 };

using TLevel = int32_t;
enum : TLevel { lvEasy = 1, lvMedium = 2, lvHard = 3 };

using TMenuMode = int32_t;
enum : TMenuMode { mmGame = 1, mmAssist = 2, mmGameFile = 11, mmAssistFile = 21 };

extern TPlayMode PlayMode;
extern TLevel Level;
extern TMenuMode MenuMode;
extern bool InputEnabled;   // keys and board clicks pass when this or pmEntry
extern bool SolutionShown;  // the grey overlay is on the board
extern bool BoardShown;     // a board stands on the screen, not the start picture
extern bool Paused;         // the board hides behind the start picture, its clock held

// Each enables one command label of the side menu.
extern bool RestartEnabled;        // "Od początku"
extern bool LockEnabled;           // "Blokuj wstawione"
extern bool SolveEnabled;          // "Szukaj rozwiązania"
extern bool ShowBookmarksEnabled;  // "Pokaż zakładki"
extern bool SaveEnabled;           // "Zapisz planszę"
extern bool BookmarkEnabled;       // "Wstaw zakładkę"; only while fewer than five are held

extern QString StartDir;  // the current directory at start-up

// The two popups. The palette offers Excluded's open digits for PaletteCell:
// its grey digits were computed for that cell, and the arrows may have moved
// the cursor since.
extern bool PaletteOpen;
extern TCellPos PaletteCell;
extern bool BookmarkListOpen;

// The input guard of keys and board presses; a paused board takes none.
inline bool InputAllowed() {
  return (InputEnabled || PlayMode == pmEntry) && !Paused;
}

// Sets all six menu flags at once, in the order of the list above.
void SetMenuFlags(bool restart, bool lock, bool solve, bool showBookmarks, bool save,
                  bool bookmark);

// Closes the candidate palette, then the bookmark list, whichever is open.
void HidePopups();

// Puts every value of this header back to its program-start value.
void ResetPlayState();
