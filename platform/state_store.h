// Where the game in progress is kept between runs, and the thread that keeps
// it there.
//
// The file is $XDG_STATE_HOME/lomiza/state (~/.local/state/lomiza/state when
// the variable is unset, empty or not an absolute path). Its bytes are the
// caller's; this layer only moves them. Every change of the game hands the
// newest bytes over and returns at once: a worker thread replaces the file
// whole (a temporary file in the same folder, fsync, rename, fsync of the
// folder), so the disk never delays a key, and a crash or kill -9 at any
// moment leaves either the old file or the new one. While the worker writes,
// and for a tenth of a second after each write, newer bytes replace older
// ones still waiting, so a burst of changes costs a few writes a second, not
// one write each; what a crash can lose is the newest tenth of a second.
//
// Functions here are called from the game's thread.
#pragma once

#include <QString>
#include <cstddef>
#include <functional>
#include <string>

// The folder and the file; the environment is read once, at the first use.
QString StateFolder();
QString StateFilePath();

// Hands the newest bytes to the worker; an older handing still waiting is
// dropped. Starts the worker at the first call.
void KeepState(std::string bytes);

// Removes the file, in its turn after any write handed over before.
void ForgetState();

// True while bytes handed now would wait: the worker writes, rests after a
// write, or holds bytes handed before. The game then makes its bytes later,
// once, rather than for every change of a burst.
bool StateStoreOccupied();

// Blocks until everything handed over is on disk (or has failed). Called at
// shutdown, before the application object goes, and by tests.
void WaitStateKept();

// Called once, on the game's thread through its event loop, with the system's
// reason the first time the file cannot be written or removed; play goes on
// and the worker keeps trying with every handing.
void SetStateErrorReport(std::function<void(const QString& reason)> report);

struct TStateFile {
  enum TKind {
    sfNone,        // no file: a first run, or the last game ended
    sfRead,        // Bytes hold the whole file
    sfUnreadable,  // Reason says why
    sfTooLarge,    // longer than the limit, not read
    sfNotRegular,  // a FIFO, a device, a socket, a folder, or a link to one: never opened
    sfNoFolder,    // the folder cannot be made or used; Reason says why
    sfHeld,        // another window of the game keeps its game here
    sfTooSlow,     // the disk did not answer in time
  } Kind = sfNone;
  std::string Bytes;
  QString Reason;
};

// Start-up: makes the folder, takes the lock that names the one window which
// keeps the game (a window that crashed leaves a lock whose process is gone,
// taken over at once), removes what killed writes left behind and reads the
// file, at most limit bytes. It runs on a thread of its own, waited for at
// most ms of real time, so a stalled disk holds the window no longer. Any
// Kind but sfHeld and sfTooSlow leaves this window the one that keeps.
TStateFile OpenStateStore(size_t limit, int ms);

// Reads the file, at most limit bytes, refusing anything but a regular file
// before it is opened: a FIFO would hold the read for good.
TStateFile ReadStateFile(size_t limit);

// Lets another window keep the game: at the end, once everything is kept.
void ReleaseStateLock();

// Moves a damaged file aside as state.damaged-1 after any pending write, so
// the next write starts afresh and the player's old bytes stay for a look.
// The ones set aside before move up to -2 and -3; older ones are removed,
// whatever their sizes. Returns the new path, or an empty string if the file
// could not be moved.
QString SetStateAside();

// Tests: waits for the worker, releases the lock, then forgets the folder,
// the report and that one was made, so the next call reads the environment
// again.
void ResetStateStore();

// Tests: called on the worker just before each write or removal, to hold it
// while handings pile up. Empty in the game.
extern std::function<void()> StateWorkStarts;
