// What the state of play tells whoever shows it, in the game's own terms: a
// cell shows a digit in a style or is empty, a frame of a kind stands on a
// cell, a picture is up, a sweep runs, a panel opens or closes, a status text,
// the menu's layout, a file name wanted, a message, a sound, a pause for the
// player to see. The window paints these and a screen reader speaks them;
// tests record them. The state of play never learns how.
//
// Every meaning has a silent default, so a view implements what it shows.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "board.h"
#include "play/print.h"
#include "play/state.h"
#include "techniques.h"

using TDigitStyle = int32_t;
enum : TDigitStyle { dsBronze = 0, dsRed = 1, dsGrey = 2 };  // any other value shows grey

// The three frame rings a cell can wear; an erased ring stays faintly visible.
enum TFrameKind { fkCursor, fkClash, fkErase };

// The panels over the board and the menu.
enum TPanel { pnPalette, pnBookmarks, pnRequest, pnCongratulation };

// What kind of board a board start put on the screen.
enum TBoardStart { bsDeal, bsRestart, bsEmpty, bsLoaded, bsBookmark, bsPaste, bsResumed };

// The two sounds: a clash, and the end of a game.
enum TCue { cuClash = 1, cuEnd = 2 };

// What became of a print: on its way to the printer or the file, given up by
// the player, or refused by the printer (Error says why, in Polish).
enum TPrintOutcome { poPrinted, poCancelled, poFailed };
struct TPrintResult {
  TPrintOutcome Outcome = poCancelled;
  QString Error;
};

// What the game asks the player when it needs a file name.
struct TFileQuestion {
  bool save;  // a save dialog ("Zapisz jako") or an open one ("Otwórz planszę")
  QString title;
  QString filter;         // "Plik planszy Lomiza v (*.lmz)"
  QString defaultSuffix;  // "lmz" when saving, empty when opening
  QString directory;      // StartDir/Temp if it exists, else the player's documents
};

class TView {
 public:
  virtual ~TView() = default;

  // The board: the start picture of faded digits, one of the six clearing
  // sweeps (1..6) over it, the empty board picture.
  virtual void StartPicture() {}
  virtual void Sweep(int /*kind*/) {}
  virtual void BoardPicture() {}
  // A cell shows digit (1..9) in a style; a cell shows empty.
  virtual void Digit(TCellPos /*pos*/, TDigitStyle /*style*/, int /*digit*/) {}
  virtual void Empty(TCellPos /*pos*/) {}
  // An empty cell shows the player's notes: bit d (1..9) for the small digit
  // d; 0 shows none.
  virtual void Notes(TCellPos /*pos*/, uint16_t /*notes*/) {}
  // A frame ring of a kind goes on a cell (a digit or an empty cell drawn on
  // it since has covered the old one).
  virtual void Frame(TCellPos /*pos*/, TFrameKind /*kind*/) {}
  // The hint's marks: targets, the cells it fills or empties; reasons, the
  // cells that give its reason. Both empty: the marks go, and the cells are
  // drawn anew by the state of play.
  virtual void HintMarks(const std::vector<TCellPos>& /*targets*/,
                         const std::vector<TCellPos>& /*reasons*/) {}
  // The chain a hint rests on, its links in order, or a forcing step's
  // branches, each a chain; drawn over the board and its marks. Both empty:
  // the chain goes, and the board shows as it did before it.
  virtual void HintChain(const TChain& /*chain*/, const std::vector<TChain>& /*branches*/) {}
  // The cells that show digit, bronze or red, and the notes of digit are lit
  // from now on, in a look of their own beneath the rings and the hint's
  // marks; 0 lights nothing. Cells drawn later are lit as they show.
  virtual void Lit(int /*digit*/) {}
  // A board start has ended: the board and the cursor stand.
  virtual void BoardStarted(TBoardStart /*kind*/) {}
  // The 81st digit has ended play: the state stands as it will after the
  // congratulation, which is still to come.
  virtual void GameEnded() {}

  // The palette (for PaletteCell, with Excluded as it offers), the bookmark
  // list (BookmarkCount entries), the request and congratulation pictures.
  virtual void PanelOpened(TPanel /*panel*/) {}
  virtual void PanelClosed(TPanel /*panel*/) {}

  // A text in the status line for two seconds.
  virtual void Status(const QString& /*text*/) {}
  // What the status line says while no such text stands (empty: nothing).
  virtual void StandingStatus(const QString& /*text*/) {}
  // Words that join the standing text and are told once: a hint's reason,
  // what a locked puzzle is. A screen reader says them.
  virtual void Told(const QString& /*text*/) {}
  // The side menu of a mode, laid out from the menu flags; repaint: its
  // picture (headings and icons) is drawn anew too.
  virtual void Menu(TMenuMode /*mode*/, bool /*repaint*/) {}
  // A file name from the player; empty when the player cancelled.
  virtual QString AskFileName(const TFileQuestion& /*question*/) { return {}; }
  // What to print, from the game's own dialog opened on choice; false when
  // the player cancelled.
  virtual bool AskPrintChoice(TPrintChoice& /*choice*/) { return false; }
  // The booklet through the system's print dialog to a printer or a file.
  virtual TPrintResult Print(const TBooklet& /*booklet*/) { return {}; }
  // A message the player must acknowledge: a failed save.
  virtual void Message(const QString& /*text*/) {}

  virtual void Cue(TCue /*cue*/) {}
  // Runs work that may hang (a read from a stalled disk) where it cannot hold
  // the window, waiting for it at most ms of real time: true when it finished
  // in time. The work owns everything it touches, as it may outlive the call.
  // A view with no window runs it at once.
  virtual bool RunBounded(const std::function<void()>& work, int /*ms*/) {
    work();
    return true;
  }
  // Whether a text fits the status line as one line.
  virtual bool FitsStatusLine(const QString& /*text*/) { return true; }
  // Whether the player can see a character: some font draws it.
  virtual bool CanShow(char32_t /*code*/) { return true; }
  // What was shown stays ms milliseconds before the game goes on.
  virtual void Pause(int /*ms*/) {}
};

// The view the game speaks to; never null (a silent one until a window or a
// test sets its own). The caller keeps ownership.
extern TView* View;
// Puts view in place, or the silent one for nullptr.
void SetView(TView* view);
