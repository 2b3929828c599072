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
  enum TKind { sfNone, sfRead, sfUnreadable, sfTooLarge } Kind = sfNone;
  std::string Bytes;  // the whole file when sfRead
  QString Reason;     // the system's reason when sfUnreadable
};

// Reads the file at start-up, at most limit bytes: a longer file is not read
// (sfTooLarge). Temporary files that processes no longer running left behind
// are removed on the way.
TStateFile ReadStateFile(size_t limit);

// Moves a damaged file aside as state.damaged-<UTC time>, after any pending
// write, so the next write starts afresh and the player's old bytes stay for
// a look. Returns the new path, or an empty string if the file could not be
// moved.
QString SetStateAside();

// Tests: waits for the worker, then forgets the folder, the report and that
// one was made, so the next call reads the environment again.
void ResetStateStore();

// Tests: called on the worker just before each write or removal, to hold it
// while handings pile up. Empty in the game.
extern std::function<void()> StateWorkStarts;
