// Notes live beside the board, in the same column-major order.
#include "play/notes.h"

#include <QString>
#include <bit>

#include "play/history.h"
#include "play/state.h"
#include "play/status.h"
#include "play/view.h"
#include "rules.h"

// Keeps the pencilled candidates of each cell as a bit mask, bit d standing for digit d. A
// player's edit passes the input check, changes the mask, redraws the cell and only then calls
// RecordStep, which snapshots the notes as they stand. NotesMadeWayFor records nothing itself:
// EnterDigit does so after it, so one undo restores digit and notes together.
TNotes Notes{};
bool NoteMode = false;

namespace {

// The cell's notes drawn anew cover its frame: the cursor's comes back.
void ShowNotesOf(TCellPos pos) {
  View->Notes(pos, NotesAt(pos));
  if (pos == Cursor) View->Frame(Cursor, fkCursor);
}

// Integer division numbers the box bands: columns 4 to 6 all give 1. A cell counts as its own
// peer, so callers rule that out.
bool Peers(TCellPos a, TCellPos b) {
  return a.X == b.X || a.Y == b.Y ||
         ((a.X - 1) / 3 == (b.X - 1) / 3 && (a.Y - 1) / 3 == (b.Y - 1) / 3);
}

}  // namespace

uint16_t& NotesAt(TCellPos pos) {
  return Notes[NoteIndex(pos.X, pos.Y)];
}

bool Noted(TCellPos pos, int digit) {
  return IsDigit(digit) && (NotesAt(pos) >> digit & 1);
}

bool ToggleNote(TCellPos pos, int digit) {
  if (!InputAllowed() || !IsDigit(digit) || Board(pos.X, pos.Y).Filled) return false;
  NotesAt(pos) ^= uint16_t(1u << digit);
  ShowNotesOf(pos);
  RecordStep();
  return true;
}

bool ClearNotes(TCellPos pos) {
  // A cell without notes returns early, so no empty step enters the history.
  if (!InputAllowed() || !NotesAt(pos)) return false;
  NotesAt(pos) = 0;
  ShowNotesOf(pos);
  RecordStep();
  return true;
}

bool FillNotes() {
  if (!InputAllowed()) return false;
  HidePopups();
  int added = 0;
  // Kept apart from added, since a fill may only remove notes: {1,2} becoming {2} adds 0 yet is a
  // step.
  bool changed = false;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) {
      const TCellPos pos{x, y};
      if (Board(x, y).Filled) continue;
      // Refills the shared Excluded for this cell, so it must run before the loop below reads it.
      ComputeExcluded(pos);
      uint16_t open = 0;
      for (int d = 1; d <= 9; ++d)
        if (!Excluded[d]) open |= uint16_t(1u << d);
      const uint16_t was = NotesAt(pos);
      if (open == was) continue;
      added += std::popcount(unsigned(open & ~was));
      changed = true;
      // Replaces the player's own notes rather than merging with them.
      NotesAt(pos) = open;
      ShowNotesOf(pos);
    }
  if (!changed) {
    ShowStatus("Notatki są już wypełnione");
    return false;
  }
  RecordStep();
  ShowStatus(QString("Wpisane notatki: %1").arg(added));
  return true;
}

void NotesMadeWayFor(TCellPos pos, int digit) {
  NotesAt(pos) = 0;
  const uint16_t bit = uint16_t(1u << digit);
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) {
      const TCellPos other{x, y};
      if (other == pos || !Peers(pos, other) || !(NotesAt(other) & bit)) continue;
      NotesAt(other) &= uint16_t(~bit);
      View->Notes(other, NotesAt(other));
    }
}

void ShowAllNotes() {
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y)
      if (NotesAt({x, y})) View->Notes({x, y}, NotesAt({x, y}));
}

void DropNotes() {
  Notes.fill(0);
}

void ToggleNoteMode() {
  NoteMode = !NoteMode;
  ShowStandingStatus();
  // "Wypełnij notatki" stands in the menu while note mode is on, in the
  // assistant's with a row of its own that moves the rows below it.
  View->Menu(MenuMode, true);
}
