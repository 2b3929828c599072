// The two sound cues.
#pragma once

#include <QString>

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
