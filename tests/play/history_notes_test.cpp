// Undo, redo and the player's notes, with no window: what a step is, where the
// cursor goes, what a board start forgets and what a bookmark keeps, and what
// the view shows of notes; and the game kept between runs.
#include <gtest/gtest.h>

#include <cstring>

#include "../recording_view.h"
#include "board.h"
#include "play/bookmarks.h"
#include "play/clipboard.h"
#include "play/clock.h"
#include "play/commands.h"
#include "play/history.h"
#include "play/input.h"
#include "play/kept.h"
#include "play/notes.h"
#include "play/state.h"
#include "random.h"

namespace {

// Compares every byte of the two boards, so a changed flag counts as a difference just as a
// changed digit does.
bool SameBoard(const TBoard& a, const TBoard& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Digit d sets bit d, so {1, 7} gives 2 + 128 = 130; digits 1 to 9 leave bit 0 clear.
uint16_t Bits(std::initializer_list<int> digits) {
  uint16_t bits = 0;
  for (int d : digits) bits |= uint16_t(1u << d);
  return bits;
}

class HistoryAndNotes : public ::testing::Test {
 protected:
  void SetUp() override {
    // A clock that stands still: a game kept twice is the same bytes.
    ClockNowMs = [] { return int64_t(0); };
    ResetBoardModel();
    ResetPlayState();
    ScriptRandom({});
    SeedRandom(11);
    view = TRecordingView();
    SetView(&view);
    NewEmptyBoard();
  }
  void TearDown() override { SetView(nullptr); }

  // Goes in by selection and key press as a player would, so the mode decides whether the digit is
  // placed or noted.
  void TypeAt(TCellPos pos, int digit) {
    SelectCell(pos.X, pos.Y);
    char key = char('0' + digit);
    FormKeyPress(key);
  }
  // Acts on the cursor's cell, which is the one the last TypeAt selected.
  void Delete() {
    uint16_t key = VK_DELETE;
    FormKeyDown(key, 0);
  }

  TRecordingView view;
};

TEST_F(HistoryAndNotes, UndoAndRedoWalkTheStepsAndMoveTheCursorToTheChange) {
  const TBoard empty = Board;
  TypeAt({1, 1}, 5);
  TypeAt({9, 9}, 3);
  const TBoard both = Board;
  // (4, 1) lies in row 1 with the 5 at (1, 1), so only the two placements before it are counted.
  TypeAt({4, 1}, 5);  // a clash is no step
  EXPECT_EQ(HistoryAt, 2);
  // Moves the cursor off (9, 9), so that finding it there again shows the undo put it there.
  SelectCell(5, 5);

  ASSERT_TRUE(UndoStep());
  EXPECT_EQ(Cursor, (TCellPos{9, 9}));
  EXPECT_EQ(view.Framed(fkCursor), (TCellPos{9, 9}));
  EXPECT_EQ(view.Shown({9, 9}).digit, 0);
  EXPECT_EQ(FilledCount, 1);
  ASSERT_TRUE(UndoStep());
  EXPECT_TRUE(SameBoard(Board, empty));
  EXPECT_FALSE(UndoStep()) << "nothing before the board start";

  ASSERT_TRUE(RedoStep());
  ASSERT_TRUE(RedoStep());
  EXPECT_TRUE(SameBoard(Board, both));
  EXPECT_EQ(view.Shown({9, 9}), (TRecordingView::TShown{3, dsBronze}));
  EXPECT_FALSE(RedoStep());

  // A new step after an undo drops what was undone.
  UndoStep();
  // The undo took the 3 from (9, 9); this step now follows the 5 at (1, 1), and the 3 can no
  // longer be redone.
  TypeAt({2, 2}, 7);
  EXPECT_FALSE(RedoStep());
  EXPECT_EQ(Board(9, 9).Filled, 0);
}

TEST_F(HistoryAndNotes, AnEraseAndAFillPassAreOneStepEach) {
  TypeAt({1, 1}, 5);
  Delete();
  EXPECT_EQ(FilledCount, 0);
  UndoStep();
  EXPECT_EQ(Board(1, 1).Value, 5);

  // Two singles, and a rectangle of four cells that each keep two
  // candidates: one pass fills the singles, and one undo takes both back.
  SetUp();
  QString puzzle =
      "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
  // Index i is cell (i % 9 + 1, i / 9 + 1). 0 and 80 are opposite corners, each the only gap in
  // its row. The others are (6, 4), (9, 4), (6, 5) and (9, 5), where the grid has 1 3 above 3 1,
  // so either digit fits each. Six gaps leave 75 cells filled, and the two singles make 77.
  for (int i : {0, 80, 32, 35, 41, 44}) puzzle[i] = '.';
  ASSERT_TRUE(TakePuzzleText(puzzle));
  SolveStep();
  EXPECT_EQ(FilledCount, 77);
  ASSERT_TRUE(UndoStep());
  EXPECT_EQ(FilledCount, 75);
  EXPECT_EQ(Cursor, (TCellPos{1, 1})) << "the cursor goes to the first cell the pass filled";
  ASSERT_TRUE(RedoStep());
  EXPECT_EQ(FilledCount, 77);
}

TEST_F(HistoryAndNotes, EveryBoardStartBeginsANewHistory) {
  TypeAt({1, 1}, 5);
  NewEmptyBoard();
  // The board "Nowa plansza" replaced comes back as one step, its history with it.
  ASSERT_TRUE(UndoStep());
  EXPECT_EQ(Board(1, 1).Value, 5);
  ASSERT_TRUE(UndoStep());
  EXPECT_FALSE(Board(1, 1).Filled);
  NewEmptyBoard();
  TypeAt({1, 1}, 5);
  LockEntered();
  EXPECT_FALSE(UndoStep()) << "a lock makes a new puzzle";
  TypeAt({2, 2}, 3);
  InsertBookmarkCommand();
  TypeAt({3, 3}, 4);
  ChooseBookmark(1);
  EXPECT_FALSE(UndoStep());
  Level = lvEasy;
  StartLevelGame();
  EXPECT_FALSE(UndoStep());
  EXPECT_EQ(History.size(), 1u);
}

TEST_F(HistoryAndNotes, NoteModeTogglesSmallDigitsAndDeleteClearsThem) {
  ToggleNoteMode();
  EXPECT_EQ(view.standing, "Notatki");
  TypeAt({3, 5}, 1);
  TypeAt({3, 5}, 4);
  TypeAt({3, 5}, 7);
  // The second 4 takes the first one out: the notes go {1}, {1, 4}, {1, 4, 7}, {1, 7}.
  TypeAt({3, 5}, 4);
  EXPECT_EQ(NotesAt({3, 5}), Bits({1, 7}));
  EXPECT_EQ(view.NotesShown({3, 5}), Bits({1, 7}));
  EXPECT_EQ(view.FrameOn({3, 5}), fkCursor) << "the notes drawn anew keep the cursor's ring";
  EXPECT_EQ(Board(3, 5).Filled, 0) << "in note mode digits never go in";
  // Each toggle is a step, the one that removed the 4 included.
  EXPECT_EQ(HistoryAt, 4);

  Delete();
  EXPECT_EQ(NotesAt({3, 5}), 0);
  EXPECT_EQ(view.NotesShown({3, 5}), 0);
  UndoStep();
  EXPECT_EQ(view.NotesShown({3, 5}), Bits({1, 7}));

  ToggleNoteMode();
  EXPECT_EQ(view.standing, "");
  // Placed with note mode off, so that the 3 typed next meets a filled cell.
  TypeAt({1, 1}, 2);
  ToggleNoteMode();
  TypeAt({1, 1}, 3);
  EXPECT_EQ(NotesAt({1, 1}), 0) << "a cell with a digit takes no notes";
}

TEST_F(HistoryAndNotes, APlacementTakesTheCellsNotesAndTheDigitFromItsPeers) {
  ToggleNoteMode();
  TypeAt({1, 1}, 5);
  TypeAt({1, 1}, 6);
  TypeAt({1, 9}, 5);  // same column
  TypeAt({9, 1}, 5);  // same row
  TypeAt({3, 3}, 5);  // same box
  TypeAt({5, 5}, 5);  // none of them
  ToggleNoteMode();
  const int stepsBefore = HistoryAt;
  TypeAt({1, 1}, 5);
  EXPECT_EQ(NotesAt({1, 1}), 0);
  for (TCellPos peer : {TCellPos{1, 9}, TCellPos{9, 1}, TCellPos{3, 3}}) {
    EXPECT_EQ(NotesAt(peer), 0) << peer.X << "," << peer.Y;
    EXPECT_EQ(view.NotesShown(peer), 0);
  }
  EXPECT_EQ(NotesAt({5, 5}), Bits({5}));
  EXPECT_EQ(HistoryAt, stepsBefore + 1) << "the placement and the notes it took are one step";

  UndoStep();
  EXPECT_EQ(NotesAt({1, 1}), Bits({5, 6}));
  EXPECT_EQ(NotesAt({3, 3}), Bits({5}));
  EXPECT_EQ(view.NotesShown({9, 1}), Bits({5}));
  EXPECT_EQ(Board(1, 1).Filled, 0);

  // The step is the digit's, whichever of the cells it changed comes first
  // (X outer): a placement in (5, 5) that took the note of (1, 5) puts the
  // cursor back on (5, 5), going back and going forward.
  UndoStep();  // the note in (5, 5)
  ToggleNoteMode();
  TypeAt({1, 5}, 7);
  ToggleNoteMode();
  TypeAt({5, 5}, 7);
  EXPECT_EQ(NotesAt({1, 5}), 0);
  for (bool (*step)() : {UndoStep, RedoStep}) {
    SelectCell(9, 9);
    ASSERT_TRUE(step());
    EXPECT_EQ(Cursor, (TCellPos{5, 5}));
    EXPECT_EQ(view.Framed(fkCursor), (TCellPos{5, 5}));
  }
  EXPECT_EQ(NotesAt({1, 5}), 0);
  UndoStep();
  EXPECT_EQ(NotesAt({1, 5}), Bits({7}));
}

TEST_F(HistoryAndNotes, NotesWorkAtTheHardestLevelAndFromThePaletteInNoteMode) {
  Level = lvHard;
  StartLevelGame();
  ToggleNoteMode();
  // A level start leaves the cursor on an open cell, so the note needs no selection first.
  const TCellPos open = Cursor;
  char key = '9';
  FormKeyPress(key);
  EXPECT_TRUE(Noted(open, 9));

  SetUp();
  TypeAt({2, 2}, 4);
  LockEntered();
  ToggleNoteMode();
  BoardPress(ssRight, {1, 1});
  ASSERT_TRUE(PaletteOpen);
  EXPECT_FALSE(PickPaletteDigit(4)) << "grey in the palette: 4 stands in the box";
  // The refused pick closed the palette too, so it is opened again for the second pick.
  BoardPress(ssRight, {1, 1});
  EXPECT_TRUE(PickPaletteDigit(8));
  EXPECT_TRUE(Noted({1, 1}, 8));
  EXPECT_EQ(Board(1, 1).Filled, 0);
}

TEST_F(HistoryAndNotes, BookmarksKeepTheirNotes) {
  TypeAt({2, 2}, 4);
  LockEntered();
  ToggleNoteMode();
  TypeAt({1, 1}, 3);
  InsertBookmarkCommand();
  // Typing 3 again clears the note, and the 6 adds one the bookmark lacks, so going back must both
  // restore and remove.
  TypeAt({1, 1}, 3);
  TypeAt({5, 5}, 6);
  ChooseBookmark(1);
  EXPECT_EQ(NotesAt({1, 1}), Bits({3}));
  EXPECT_EQ(NotesAt({5, 5}), 0);
  EXPECT_EQ(view.NotesShown({1, 1}), Bits({3}));
  // Entry 0 is the board as locked, before the first bookmark.
  ChooseBookmark(0);
  EXPECT_EQ(NotesAt({1, 1}), 0) << "the locked board has no notes";
  NewEmptyBoard();
  EXPECT_TRUE(BookmarkNotes.empty());
}

}  // namespace

namespace {

// The game as the kept file has it, and as it stands after coming back.
class KeptGame : public HistoryAndNotes {};

// Builds a game with a given, a bookmark holding a note, a placed digit and an undone step, so
// that each has to survive the trip through the bytes.
TEST_F(KeptGame, AGameInPlayComesBackWholeToTheByte) {
  TypeAt({2, 2}, 4);
  LockEntered();
  ToggleNoteMode();
  TypeAt({1, 1}, 3);
  ToggleNoteMode();
  InsertBookmarkCommand();
  TypeAt({1, 1}, 7);
  TypeAt({9, 9}, 1);
  UndoStep();
  MenuMode = mmAssistFile;
  const std::string kept = KeptBytes();
  const TBoard board = Board;

  const TKeptRead read = ReadKeptGame(kept);
  ASSERT_EQ(read.Verdict, kvRead);
  ASSERT_TRUE(WorthResuming(read.Game));
  // Wipes the globals and the recording, so that whatever is checked below can only have come from
  // read.Game.
  ResetBoardModel();
  ResetPlayState();
  view = TRecordingView();
  ResumeGame(read.Game);

  // Writing the resumed game out again must give the same bytes, which also covers what the checks
  // below do not look at.
  EXPECT_EQ(KeptBytes(), kept);
  EXPECT_TRUE(SameBoard(Board, board));
  EXPECT_EQ(view.Shown({1, 1}), (TRecordingView::TShown{7, dsBronze}));
  EXPECT_EQ(view.Shown({2, 2}), (TRecordingView::TShown{4, dsRed}));
  EXPECT_EQ(view.Framed(fkCursor), Cursor);
  EXPECT_EQ(view.menu, mmAssistFile);
  EXPECT_EQ(view.starts.back(), bsResumed);
  ASSERT_TRUE(RedoStep()) << "the history came back with the game";
  EXPECT_EQ(Board(9, 9).Value, 1);
  ChooseBookmark(1);
  EXPECT_EQ(NotesAt({1, 1}), Bits({3})) << "and the bookmarks with their notes";
}

TEST_F(KeptGame, NothingOutOfPlayIsOffered) {
  EXPECT_TRUE(WorthResuming(ReadKeptGame(KeptBytes()).Game)) << "typing a puzzle in is play";
  ResetPlayState();
  ResetBoardModel();
  EXPECT_FALSE(WorthResuming(ReadKeptGame(KeptBytes()).Game)) << "no board yet";
  QString solved =
      "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
  // Leaves (1, 1) as the only gap; its digit is 5, so typing that ends the game.
  solved[0] = '.';
  ASSERT_TRUE(TakePuzzleText(solved));
  TypeAt({1, 1}, 5);
  EXPECT_EQ(PlayMode, pmNone);
  EXPECT_FALSE(WorthResuming(ReadKeptGame(KeptBytes()).Game)) << "a finished game";
}

}  // namespace
