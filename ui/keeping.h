// The game kept on disk while it is played, and offered back at start-up:
// after every change the window shows, once no command runs, the state of
// play goes to the store's worker, which replaces the file whole off the
// window's thread; before any command waits, what the window showed until
// then goes too. A game interrupted in play is offered in the status line
// until the player starts a board or takes it back with Ctrl+R or a click on
// that line. A damaged file, or anything but a file, is set aside and said
// so; a folder that cannot be made or written is said once, and play goes
// on. One window keeps the game: a second one, started while the first
// runs, plays without keeping and says so, so neither takes, overwrites nor
// offers the other's game.
#pragma once

// Takes the lock of the window that keeps, reads the kept game, offers it or
// sets it aside, and arranges the report of a folder that cannot be written.
// Call once the window's first frame is up.
void StartKeeping();
// Something the state of play keeps has changed: keep it once the running
// command has ended. Nothing is written while an interrupted game is offered.
void KeepSoon();
// The state of play stands whole inside a command (the game has just ended)
// and its wait follows: that state goes to the store now, in place of what
// the command began from.
void KeepAtOnce();
// Ctrl+R, or a click on the status line while it offers the interrupted
// game: brings that game back. True when it did.
bool ResumeKeptGame();
// The window closes: the last change, and the time of a board in play, are
// handed over now and written before the program ends, and another window may
// keep from then on.
void FinishKeeping();
