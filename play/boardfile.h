// Board files: the raw 648-byte image of Board and nothing else, so files move
// between builds and versions. "Zapisz planszę" and "Wczytaj planszę".
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "play/file_read.h"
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
// Reads a chosen file into Board: nothing when the player cancelled, else the
// read (file_read.h), whose verdict fvRead says Board holds the file. The file
// is opened for reading only, off the window's thread, within FileReadLimit;
// anything else than a regular file of at least 648 bytes whose given and
// filled cells hold digits is refused, and Board stays as it was.
std::optional<TFileRead> LoadBoardFile();
// The same for the file at path, without a question: a file from the command
// line or dropped on the window.
TFileRead LoadBoardFrom(const QByteArray& path);

// True when a 648-byte image keeps the limit that drawing and rules rely on.
bool IsPlayableImage(const char* image);

void SaveCommand();  // "Zapisz planszę"
void LoadCommand();  // "Wczytaj planszę"
// A file from the command line or dropped on the window, loaded as
// "Wczytaj planszę" loads; a refused one leaves everything as it was and says
// why in the status line.
void OpenBoardFile(const QByteArray& path);
