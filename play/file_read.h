// Reading a board file without ever holding the window: what the path names
// is judged before it is opened (a FIFO or a device is never opened, since an
// open or a read of one can wait for ever), the bytes are read on a thread of
// their own within a time limit, and every refusal has its reason for the
// player, in Polish. Paths are the bytes the system gave, never decoded text,
// so any name the system can open can be opened.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include "board.h"

enum TFileVerdict {
  fvRead,        // Image holds the board
  fvMissing,     // no such file, or a folder on the way is missing
  fvFolder,      // a folder
  fvNotRegular,  // a FIFO, a device, a socket
  fvUnreadable,  // no permission, or the read failed
  fvEmpty,       // zero bytes
  fvShort,       // fewer than 648 bytes: Size says how many
  fvBadValue,    // a given or filled cell holds a Value outside 1..9: Cell, Value
  fvTooSlow,     // not read within the time limit
};

struct TFileRead {
  QByteArray Path;
  TFileVerdict Verdict = fvRead;
  QByteArray Image;  // fvRead: the first 648 bytes of the file
  qint64 Size = 0;   // fvShort: the bytes the file holds
  TCellPos Cell{0, 0};
  int Value = 0;
};

// How long a board file may take to read before it is given up, in ms of real
// time. The game keeps 1000: no file holds the window longer than a second.
extern int FileReadLimit;

// Reads the file at path on the calling thread; it blocks for as long as the
// system does. Any thread may call it.
TFileRead ReadBoardImage(const QByteArray& path);
// The read that ReadBoardImageInTime runs on its worker: ReadBoardImage.
// Tests replace it with one that hangs, as a stalled network disk would.
extern std::function<TFileRead(const QByteArray& path)> BoardImageReader;
// BoardImageReader on a thread of its own, waited for at most FileReadLimit
// ms in an inner loop of the running command; past the limit, fvTooSlow.
TFileRead ReadBoardImageInTime(const QByteArray& path);

// The first given or filled cell whose Value is no digit, in the board's own
// order (X outer); {0, 0} when every one is a digit.
TCellPos FirstBadCell(const char* image);

// The status line's words for a refused file, its name shown as ShownFileName
// shows it.
QString FileRefusalText(const TFileRead& read);
