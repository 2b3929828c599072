// The history keeps whole snapshots: a board, its notes and the cursor are
// under a kilobyte, and a game has a few hundred steps at most.
#include "play/history.h"

#include <cstring>

#include "play/board_undo.h"
#include "play/placement.h"
#include "play/state.h"
#include "play/view.h"

std::vector<std::shared_ptr<const TSnapshot>> History;
int HistoryAt = 0;

namespace {

std::shared_ptr<const TSnapshot> Now() {
  return std::make_shared<const TSnapshot>(TSnapshot{Board, Notes, Cursor});
}

bool SameCell(const TCell& a, const TCell& b) {
  return a.Filled == b.Filled && (!a.Filled || a.Value == b.Value);
}

// Shows the snapshot on the board: its digits and notes where they differ
// from what stands, then the cursor on the cell the step changed. A placement
// also changes the notes of its peers, which come back with it; the step is
// the digit's, so a changed digit wins over a changed note.
void Restore(const TSnapshot& s) {
  TCellPos first{0, 0}, firstDigit{0, 0};
  View->Frame(Cursor, fkErase);
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) {
      const TCellPos pos{x, y};
      const TCell& want = s.Board(x, y);
      const bool digit = !SameCell(Board(x, y), want);
      const bool notes = NotesAt(pos) != s.Notes[NoteIndex(x, y)];
      if (!digit && !notes) continue;
      if (first == TCellPos{0, 0}) first = pos;
      if (digit && firstDigit == TCellPos{0, 0}) firstDigit = pos;
      if (digit && want.Filled)
        PutDigit(pos, want.Value, dsBronze);
      else if (digit)
        TakeDigit(pos);
      NotesAt(pos) = s.Notes[NoteIndex(x, y)];
      if (!want.Filled) View->Notes(pos, NotesAt(pos));
    }
  if (firstDigit != TCellPos{0, 0})
    Cursor = firstDigit;
  else if (first != TCellPos{0, 0})
    Cursor = first;
  View->Frame(Cursor, fkCursor);
}

}  // namespace

void StartHistory() {
  ForgetReplacedBoard();
  History.assign(1, Now());
  HistoryAt = 0;
}

void RecordStep() {
  ForgetUndoneNewBoard();
  History.resize(HistoryAt + 1);
  History.push_back(Now());
  // A history as long as any game needs, and no longer: the oldest steps go.
  if (History.size() > kHistorySteps)
    History.erase(History.begin(), History.begin() + kHistoryDropped);
  HistoryAt = int(History.size()) - 1;
}

bool UndoStep() {
  if (!InputAllowed()) return false;
  if (HistoryAt <= 0) return BringBackReplacedBoard();
  HidePopups();
  Restore(*History[--HistoryAt]);
  return true;
}

bool RedoStep() {
  // A new board undone comes back onto a finished one too, which takes no
  // other input.
  if (HistoryAt + 1 >= int(History.size())) return BringBackNewBoard();
  if (!InputAllowed()) return false;
  HidePopups();
  Restore(*History[++HistoryAt]);
  return true;
}
