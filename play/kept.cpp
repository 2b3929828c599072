// The kept game mirrors the history by the identity of its shared states: a
// state already copied is the same object as long as the history keeps it,
// so only new states are copied and encoded. A take, at every change, mirrors
// the history's pointers alone; the states' bytes are copied when a file
// image is made, a few times a second at most.
#include "play/kept.h"

#include <algorithm>
#include <cassert>
#include <memory>

#include "play/board_undo.h"
#include "play/bests.h"
#include "play/bookmarks.h"
#include "play/clock.h"
#include "play/history.h"
#include "play/input.h"
#include "play/lit.h"
#include "play/notes.h"
#include "play/pause.h"
#include "play/placement.h"
#include "play/state.h"
#include "play/status.h"
#include "play/view.h"

namespace {

using TStates = std::vector<std::shared_ptr<const TSnapshot>>;

struct TMirror {
  TKeptGame game;  // as last taken, but for its history: that as last written
  // The history as last taken, and the states game.History holds, in order.
  // Held, not merely pointed at: a state the history drops stays alive here
  // until the next take or write, so no new state can take its address and
  // pass for it.
  TStates taken, states;
  int32_t takenAt = 0;
  uint64_t start = 1;  // changes whenever a written state goes
  TKeptWriter writer;
};

TMirror& Mirror() {
  static TMirror mirror;
  return mirror;
}

// How many states from the front mirror shares with from. The history changes
// at its ends alone: a change cuts the states undone and puts its own on the
// end, a full history drops its oldest, a board start begins it anew. What a
// mirror shares with it is therefore a run from the front, found from that
// run's far end, a step or two from where the mirror ends: no walk over the
// history.
size_t SharedRun(const TStates& mirror, const TStates& from) {
  size_t same = std::min(mirror.size(), from.size());
  if (same > 0 && mirror.front() != from.front()) same = 0;
  while (same > 0 && mirror[same - 1] != from[same - 1]) --same;
  assert(std::equal(mirror.begin(), mirror.begin() + ptrdiff_t(same), from.begin()));
  return same;
}

void TakeHistory(TMirror& m) {
  const size_t same = SharedRun(m.taken, History);
  m.taken.resize(same);
  m.taken.insert(m.taken.end(), History.begin() + ptrdiff_t(same), History.end());
  m.takenAt = HistoryAt;
}

// Copies the states taken that the game lacks; a state gone or replaced
// starts the history's encoding afresh.
void CopyTakenHistory(TMirror& m) {
  const size_t same = SharedRun(m.states, m.taken);
  if (same < m.states.size()) {
    ++m.start;
    m.states.resize(same);
    m.game.History.resize(same);
  }
  for (size_t i = same; i < m.taken.size(); ++i) {
    m.states.push_back(m.taken[i]);
    m.game.History.push_back(*m.taken[i]);
  }
  m.game.HistoryAt = m.takenAt;
}

}  // namespace

namespace {

// Everything of the state of play but its history.
void CopyPlay(TKeptGame& g) {
  g.Board = Board;
  g.StartBoard = StartBoard;
  g.LockedBoard = LockedBoard;
  g.Notes = Notes;
  g.Level = Level;
  g.PlayMode = PlayMode;
  g.MenuMode = MenuMode;
  g.InputEnabled = InputEnabled;
  g.BoardShown = BoardShown;
  g.SolutionShown = SolutionShown;
  const bool flags[6] = {RestartEnabled,       LockEnabled, SolveEnabled,
                         ShowBookmarksEnabled, SaveEnabled, BookmarkEnabled};
  std::copy(std::begin(flags), std::end(flags), g.MenuFlags);
  g.Cursor = Cursor;
  g.BookmarkCount = BookmarkCount;
  g.Bookmarks = Bookmarks;
  g.BookmarkNotes = BookmarkNotes;
  g.BookmarkNotes.resize(Bookmarks.size());
  g.NoteMode = NoteMode;
  g.PlayedMs = PlayedMs();
  g.HintsUsed = HintsUsed;
  g.Paused = Paused;
  g.LitDigit = LitDigit;
  g.HintPlaced = HintPlaced;
  std::copy(std::begin(Bests), std::end(Bests), g.Bests);
}

}  // namespace

void TakeKeptGame() {
  TMirror& m = Mirror();
  CopyPlay(m.game);
  TakeHistory(m);
}

TKeptGame GameNow() {
  TKeptGame g;
  CopyPlay(g);
  for (const auto& state : History) g.History.push_back(*state);
  g.HistoryAt = HistoryAt;
  return g;
}

std::string TakenBytes() {
  TMirror& m = Mirror();
  CopyTakenHistory(m);
  return m.writer.Write(m.game, m.start);
}

std::string KeptBytes() {
  TakeKeptGame();
  return TakenBytes();
}

bool WorthResuming(const TKeptGame& game) {
  return game.BoardShown && game.PlayMode != pmNone;
}

void ResumeGame(const TKeptGame& g) {
  HidePopups();
  ForgetReplacedBoard();
  Board = g.Board;
  StartBoard = g.StartBoard;
  LockedBoard = g.LockedBoard;
  Notes = g.Notes;
  Level = g.Level;
  PlayMode = TPlayMode(g.PlayMode);
  MenuMode = g.MenuMode;
  InputEnabled = g.InputEnabled;
  NoteMode = g.NoteMode;
  SetMenuFlags(g.MenuFlags[0], g.MenuFlags[1], g.MenuFlags[2], g.MenuFlags[3], g.MenuFlags[4],
               g.MenuFlags[5]);
  Bookmarks = g.Bookmarks;
  BookmarkNotes = g.BookmarkNotes;
  BookmarkCount = g.BookmarkCount;
  History.clear();
  for (const TSnapshot& s : g.History) History.push_back(std::make_shared<const TSnapshot>(s));
  if (History.empty())
    History.push_back(std::make_shared<const TSnapshot>(TSnapshot{Board, Notes, g.Cursor}));
  HistoryAt = std::clamp(g.HistoryAt, 0, int(History.size()) - 1);
  ResumeOffered = false;
  SolvedWords.clear();
  ResumePlayClock(g.PlayedMs, g.HintsUsed);
  HintPlaced = g.HintPlaced;
  Paused = false;
  std::copy(std::begin(g.Bests), std::end(g.Bests), Bests);
  LitDigit = g.LitDigit;
  View->Lit(LitDigit);

  View->Menu(MenuMode, true);
  View->BoardPicture();
  BoardShown = true;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) {
      const TCell& c = Board(x, y);
      if (c.Filled) View->Digit({x, y}, c.Given ? dsRed : dsBronze, c.Value);
    }
  RecountFilled();
  ShowAllNotes();
  SolutionShown = false;
  if (g.SolutionShown) ShowSolution();
  Cursor = g.Cursor;
  if (IsDigit(Cursor.X) && IsDigit(Cursor.Y)) View->Frame(Cursor, fkCursor);
  ShowStandingStatus();
  View->BoardStarted(bsResumed);
  // A game closed while paused comes back hidden, its clock held.
  if (g.Paused) PauseGame();
}

void TakeBests(const TKeptGame& game) {
  std::copy(std::begin(game.Bests), std::end(game.Bests), Bests);
}
