// The two sound cues and the help page.
#pragma once

#include <QString>
#include <functional>

// Starts cue 1 ("Blond", a clash) or 2 ("Koniec", a completed board) and
// returns at once; any other number plays nothing. No sound device: silence.
void PlayCue(int cue);
// Loads both sounds so the first clash plays without delay.
void PreloadCues();
// Returns once no sound is still being read (two seconds at most). Called
// before the program ends: Qt's loader thread stops with the application and
// would leave a read cut short behind in memory.
void FinishLoadingCues();
// The cue last asked for (0 if none): lets tests see that a cue was played.
int LastCue();
void ResetLastCue();

// Opens StartDir/Help/LomizaH.htm with the desktop's viewer for HTML.
void OpenHelpPage();
// Who opens a document; tests replace it to see the path without a browser.
extern std::function<void(const QString& path)> OpenDocument;
