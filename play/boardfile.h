// Board files: the raw 648-byte image of Board and nothing else, so files move
// between builds and versions. "Zapisz planszę" and "Wczytaj planszę".
#pragma once

#include <QString>
#include <functional>

#include "play/view.h"

class QIODevice;

// Asks for a file name (the view's question, unless replaced); an empty
// answer means the player cancelled. Tests replace it to answer without a
// dialog.
extern std::function<QString(const TFileQuestion&)> AskFileName;
// Shows a failed save to the player (the view's message, unless replaced).
// Tests replace it to read the text.
extern std::function<void(const QString& text)> ReportSaveError;
// Writes the board image; tests replace it to make a write fail halfway.
extern std::function<qint64(QIODevice& file, const char* data, qint64 size)> WriteBoardBytes;

// Writes Board to a chosen file. The new file appears whole or not at all:
// a failed save leaves any earlier file of that name untouched, except where
// the folder forbids a new file and the file itself is written in place.
void SaveBoardFile();
// Reads a chosen file into Board: true when it did. The file is opened for
// reading only; a file shorter than 648 bytes, or one whose given or filled
// cell holds a Value outside 1..9, is refused and Board stays as it was.
bool LoadBoardFile();
// The same for the file at path, without a question: a file from the command
// line or dropped on the window.
bool LoadBoardFrom(const QString& path);

// True when a 648-byte image keeps the limit that drawing and rules rely on.
bool IsPlayableImage(const char* image);

void SaveCommand();  // "Zapisz planszę"
void LoadCommand();  // "Wczytaj planszę"
// A file from the command line or dropped on the window, loaded as
// "Wczytaj planszę" loads; a refused one leaves everything as it was and says
// so in the status line.
void OpenBoardFile(const QString& path);
