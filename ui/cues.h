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

// Opens the help page with the desktop's viewer for HTML.
void OpenHelpPage();
// Where the help page is: Help/LomizaH.htm under startDir when it is there,
// else in the data folder installed beside programDir (share/lomiza below the
// prefix of bin/), else under startDir all the same.
QString FindHelpPage(const QString& startDir, const QString& programDir);
// Who opens a document; tests replace it to see the path without a browser.
extern std::function<void(const QString& path)> OpenDocument;
