// The rules of play with no window: each command and input runs against the
// recording view, and the tests check the state it leaves and what it showed
// the player, in order. Every case starts from the program-start state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "../recording_view.h"
#include "board.h"
#include "generator.h"
#include "play/boardfile.h"
#include "play/bookmarks.h"
#include "play/clipboard.h"
#include "play/commands.h"
#include "play/input.h"
#include "play/starts.h"
#include "play/state.h"
#include "play/status.h"
#include "random.h"
#include "rules.h"

namespace {

// Base grid 1, which every test that needs a known solution types from.
TBoard Solution() {
  // The grid is stored by rows, so y picks the row and x the character in it. Just the Values are
  // set: Filled and Given stay 0, and the board serves as a table of answers, not as a position in
  // play.
  TBoard s{};
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) s(x, y).Value = BaseGrids[0][y - 1][x - 1] - '0';
  return s;
}

// The 81 digits of a board's Values as puzzle text; '.' where skip says.
QString TextOf(const TBoard& b, const std::vector<TCellPos>& skip = {}) {
  // Goes row by row, the order puzzle text is read in, and takes Value without looking at Filled.
  // Skipping (1, 1) puts '.' at the first place, and skipping (9, 9) at the last.
  QString text;
  for (int y = 1; y <= 9; ++y)
    for (int x = 1; x <= 9; ++x)
      text += std::count(skip.begin(), skip.end(), TCellPos{x, y}) ? QChar('.')
                                                                   : QChar('0' + b(x, y).Value);
  return text;
}

// Counts afresh from the cells, to hold against the running FilledCount that the commands keep.
int CountFilled() {
  int n = 0;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) n += Board(x, y).Filled != 0;
  return n;
}

class PlayRules : public ::testing::Test {
 protected:
  // Tests also call this themselves between cases, so it must undo all that a case left behind.
  // The fixed seed makes each deal repeatable. The recording view is emptied before it is set, so
  // the log starts with the case's own calls.
  void SetUp() override {
    ResetBoardModel();
    ResetPlayState();
    ScriptRandom({});
    SeedRandom(7);
    view = TRecordingView();
    SetView(&view);
  }
  // The view is a member and dies with the fixture, so the global pointer to it must be cleared
  // first.
  void TearDown() override { SetView(nullptr); }

  // StartLevelGame takes no argument, so the level has to be in the global before the call.
  void Deal(TLevel level) {
    Level = level;
    StartLevelGame();
  }

  // What the screen and the model must agree on after any command.
  void ExpectShownAsBoard() const {
    // A filled cell shows its digit, red for a given and bronze for the player's own, and an open
    // cell shows none. The grey digits of the solution overlay would fail this, so it must be
    // hidden first.
    EXPECT_EQ(FilledCount, CountFilled());
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y) {
        const TCell& c = Board(x, y);
        const auto shown = view.Shown({x, y});
        if (c.Filled)
          EXPECT_EQ(shown, (TRecordingView::TShown{c.Value, c.Given ? dsRed : dsBronze}))
              << x << "," << y;
        else
          EXPECT_EQ(shown.digit, 0) << x << "," << y;
      }
  }

  // The cursor stands framed on an open cell, and no other cell wears its ring.
  void ExpectCursorFramed() const {
    // The range check comes first because the next line indexes the board with the cursor. A
    // failed ASSERT leaves just this helper, and the calling test goes on.
    ASSERT_TRUE(IsDigit(Cursor.X) && IsDigit(Cursor.Y));
    EXPECT_FALSE(Board(Cursor.X, Cursor.Y).Given);
    EXPECT_EQ(view.Framed(fkCursor), Cursor);
  }

  // Types the digits of solution into every open cell but the ones in skip.
  void TypeAllBut(const TBoard& solution, const std::vector<TCellPos>& skip) {
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y) {
        // Givens are passed over because they already hold their digit. The others are typed
        // through the cursor: SelectCell moves it, and PlaceDigit acts on the cell it stands on.
        if (Board(x, y).Given || std::count(skip.begin(), skip.end(), TCellPos{x, y})) continue;
        SelectCell(x, y);
        PlaceDigit(solution(x, y).Value);
      }
  }

  // An assistant board: the solution without the cells of open, locked.
  void LockedPuzzle(const std::vector<TCellPos>& open) {
    // Goes in through the paste, which makes every digit in the text a given and leaves the '.'
    // cells open, so a list of two cells gives a board with 79 filled.
    ASSERT_TRUE(TakePuzzleText(TextOf(Solution(), open)));
  }

  TRecordingView view;
};

TEST_F(PlayRules, EveryBoardStartShowsItsBoardAndPlacesTheCursor) {
  // The kind is what the view must be told last, and pictures says whether the start draws the
  // board picture anew.
  struct Case {
    const char* name;
    std::function<void()> start;
    TBoardStart kind;
    bool pictures;
  };
  const Case cases[] = {
      {"deal", [this] { Deal(lvMedium); }, bsDeal, true},
      {"restart",
       [this] {
         // A restart needs a dealt game, so two starts are recorded here and the check looks at
         // the last one.
         Deal(lvEasy);
         RestartCommand();
       },
       bsRestart, true},
      {"empty board", [] { NewEmptyBoard(); }, bsEmpty, true},
      {"loaded board",
       [] {
         // Writes the global board directly, as a loaded file would leave it. Each column has
         // three cells where x + y divides by 3, so 27 are filled, and just (1, 2) is a given.
         // FilledCount is not set here: the start has to work it out.
         Board = Solution();
         for (int x = 1; x <= 9; ++x)
           for (int y = 1; y <= 9; ++y) Board(x, y).Filled = (x + y) % 3 == 0;
         Board(1, 2).Given = 1;
         Board(1, 2).Filled = 1;
         StartLoadedBoard();
       },
       bsLoaded, true},
      {"bookmark",
       [this] {
         LockedPuzzle({{1, 1}, {5, 5}, {9, 9}});
         InsertBookmarkCommand();
         // The paste before it drew a board picture too. Without this clearing, the check that a
         // bookmark draws none would find that one.
         view.log.clear();
         ChooseBookmark(1);
       },
       bsBookmark, false},
      {"paste",
       [this] {
         LockedPuzzle({{2, 3}, {4, 4}});
       },
       bsPaste, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.start();
    ASSERT_FALSE(view.starts.empty());
    EXPECT_EQ(view.starts.back(), c.kind);
    EXPECT_EQ(view.Logged("board picture"), c.pictures);
    EXPECT_EQ(view.picture, TRecordingView::ptBoard);
    EXPECT_TRUE(BoardShown);
    EXPECT_FALSE(SolutionShown);
    ExpectShownAsBoard();
    ExpectCursorFramed();
  }
}

TEST_F(PlayRules, APicturedStartSweepsTheStartPictureBeforeTheBoard) {
  Deal(lvHard);
  // Gives the place of the first log line that begins with the prefix, or the log's size when
  // there is none. An entry missing from the middle of the sequence therefore fails the comparison
  // that has it on the left.
  const auto at = [this](const std::string& prefix) {
    return std::find_if(view.log.begin(), view.log.end(),
                        [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }) -
           view.log.begin();
  };
  EXPECT_LT(at("start picture"), at("sweep "));
  EXPECT_LT(at("sweep "), at("board picture"));
  EXPECT_LT(at("board picture"), at("digit "));
  EXPECT_LT(at("digit "), at("frame "));
  EXPECT_LT(at("frame "), at("started "));
  EXPECT_EQ(view.menu, mmGame);
  EXPECT_EQ(PlayMode, pmGame);
  EXPECT_TRUE(InputEnabled && RestartEnabled && SaveEnabled);
}

// A clash is said in the status line for its second, naming the cell it met
// in the row, the column or the box (row first, as a screen reader says it),
// and the line then says what it said before.
TEST_F(PlayRules, AClashSaysWhatItMetForItsSecond) {
  struct Case {
    const char* name;
    TCellPos given, typed;
    const char* words;
  };
  // Each pair meets in one way alone: (7, 3) and (2, 3) share a row but no box, (4, 9) and (4, 2)
  // a column but no box, and (8, 8) and (9, 9) just the box. So each row tries its own search.
  const Case cases[] = {
      {"row", {7, 3}, {2, 3}, "5 stoi już w wierszu 3, kolumnie 7"},
      {"column", {4, 9}, {4, 2}, "5 stoi już w wierszu 9, kolumnie 4"},
      {"box", {8, 8}, {9, 9}, "5 stoi już w wierszu 8, kolumnie 8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewEmptyBoard();
    SelectCell(c.given.X, c.given.Y);
    PlaceDigit(5);
    // Gives the status line a standing text before the clash. With an empty line, putting the old
    // words back could not be told from merely clearing it.
    ResumeOffered = true;
    ShowStandingStatus();
    const QString before = view.standing;
    ASSERT_FALSE(before.isEmpty());
    SelectCell(c.typed.X, c.typed.Y);
    view.log.clear();
    PlaceDigit(5);
    const auto said =
        std::find(view.log.begin(), view.log.end(), std::string("standing ") + c.words);
    ASSERT_NE(said, view.log.end()) << view.log.size();
    const auto paused = std::find(view.log.begin(), view.log.end(), "pause 1000");
    EXPECT_LT(said, paused) << "said before the second starts";
    EXPECT_EQ(view.standing, before) << "and gone after it";
    EXPECT_TRUE(ClashWords.isEmpty());
    // This loop does not call SetUp, so the flag is put back by hand before the next case.
    ResumeOffered = false;
  }
}

TEST_F(PlayRules, ATypedDigitGoesInOrClashesAndLeavesTheBoardAsItWas) {
  NewEmptyBoard();
  SelectCell(1, 1);
  PlaceDigit(5);
  EXPECT_EQ(view.Shown({1, 1}), (TRecordingView::TShown{5, dsBronze}));
  EXPECT_EQ(view.FrameOn({1, 1}), fkCursor) << "the cursor ring comes back over the digit";
  EXPECT_EQ(FilledCount, 1);

  SelectCell(4, 1);
  view.log.clear();
  const TBoard before = Board;
  PlaceDigit(5);
  // The whole log is compared, so the order counts and nothing else may be drawn. The clash frame
  // goes on (1, 1), where the other 5 stands, not on the cell being typed in, and it is erased
  // after the pause.
  EXPECT_EQ(view.log, (std::vector<std::string>{"cue 1", "frame 1,1 clash",
                                                "standing 5 stoi już w wierszu 1, kolumnie 1",
                                                "pause 1000", "frame 1,1 erase", "standing "}));
  EXPECT_EQ(std::memcmp(&before, &Board, sizeof Board), 0);
  EXPECT_EQ(view.Shown({4, 1}).digit, 0);

  PlaceDigit(6);
  PlaceDigit(7);  // a digit over the player's own replaces it, counted once
  // The refused 5 left (4, 1) open, the 6 raised the count to 2, and the 7 took its place without
  // raising it again.
  EXPECT_EQ(Board(4, 1).Value, 7);
  EXPECT_EQ(FilledCount, 2);
  ExpectShownAsBoard();
}

TEST_F(PlayRules, EraseEmptiesOnlyThePlayersCells) {
  LockedPuzzle({{1, 1}, {2, 1}});
  SelectCell(1, 1);
  PlaceDigit(Solution()(1, 1).Value);
  EXPECT_EQ(FilledCount, 80);
  EraseDigit();
  EXPECT_EQ(FilledCount, 79);
  EXPECT_EQ(view.Shown({1, 1}).digit, 0);
  EXPECT_EQ(view.FrameOn({1, 1}), fkCursor);

  // Set directly rather than through SelectCell, to put the cursor on a given. EraseDigit itself
  // must then leave the cell and the count of 79 alone.
  Cursor = {5, 5};  // a given, as right after a lock
  EraseDigit();
  EXPECT_EQ(FilledCount, 79);
  EXPECT_TRUE(Board(5, 5).Filled);
  ExpectShownAsBoard();
}

TEST_F(PlayRules, TheLastCellCompletesInEveryModeThatTakesDigits) {
  struct Case {
    const char* name;
    std::function<void()> play;
  };
  const Case cases[] = {
      {"a game, typed",
       [this] {
         Deal(lvEasy);
         // StartBoard holds the full solution of the dealt game in its Values, so every typed
         // digit fits. Solution() would be the wrong source here, since a deal need not match that
         // grid.
         TypeAllBut(StartBoard, {});
       }},
      {"typing a puzzle in",
       [this] {
         NewEmptyBoard();
         TypeAllBut(Solution(), {});
       }},
      {"the assistant's fill",
       [this] {
         // The two open cells share no row, column or box, so each has one candidate from the
         // start and a single fill pass ends the game.
         LockedPuzzle({{1, 1}, {9, 9}});
         SolveStep();
       }},
      {"a pick from the palette",
       [this] {
         LockedPuzzle({{3, 3}});
         BoardPress(ssRight, {3, 3});
         PickPaletteDigit(Solution()(3, 3).Value);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.play();
    EXPECT_EQ(FilledCount, 81);
    // One pause with just the congratulation open, and no panel left after it. The cues hold the
    // end alone, which also shows that no digit clashed on the way.
    ASSERT_EQ(view.pauses.size(), 1u);
    EXPECT_EQ(view.pauses.back(), std::set<TPanel>{pnCongratulation});
    EXPECT_EQ(view.cues, std::vector<TCue>{cuEnd});
    EXPECT_TRUE(view.open.empty());
    EXPECT_EQ(PlayMode, pmNone);
    EXPECT_FALSE(InputEnabled);
    EXPECT_TRUE(SaveEnabled);
    EXPECT_FALSE(RestartEnabled || LockEnabled || SolveEnabled || BookmarkEnabled);
    // Out of play: keys change nothing.
    const TBoard after = Board;
    char key = '1';
    FormKeyPress(key);
    uint16_t erase = VK_DELETE;
    FormKeyDown(erase, 0);
    EXPECT_EQ(std::memcmp(&after, &Board, sizeof Board), 0);
  }
}

TEST_F(PlayRules, APastedWholeGridStandsFinishedWithoutACongratulation) {
  // The paste fills the last cell without a move by the player, so the game ends with no cue and
  // no pause, and of the commands checked just saving stays on.
  ASSERT_TRUE(TakePuzzleText(TextOf(Solution())));
  EXPECT_EQ(FilledCount, 81);
  EXPECT_TRUE(view.pauses.empty());
  EXPECT_TRUE(view.cues.empty());
  EXPECT_EQ(PlayMode, pmNone);
  EXPECT_FALSE(InputEnabled);
  EXPECT_FALSE(SolveEnabled || BookmarkEnabled || ShowBookmarksEnabled || LockEnabled);
  EXPECT_TRUE(SaveEnabled);
  EXPECT_EQ(view.status, "Plansza jest już rozwiązana");
  EXPECT_EQ(view.starts.back(), bsPaste);
  ExpectShownAsBoard();
}

TEST_F(PlayRules, LockTurnsTypedDigitsIntoGivensAndOpensTheAssistant) {
  NewEmptyBoard();
  LockEntered();
  EXPECT_EQ(PlayMode, pmEntry) << "nothing typed: nothing to lock";

  SelectCell(2, 2);
  PlaceDigit(4);
  LockEntered();
  EXPECT_EQ(PlayMode, pmAssist);
  EXPECT_TRUE(Board(2, 2).Given);
  EXPECT_EQ(view.Shown({2, 2}), (TRecordingView::TShown{4, dsRed}));
  // The lock also keeps a copy of the board, which is what bookmark 0 later brings back.
  EXPECT_EQ(std::memcmp(&LockedBoard, &Board, sizeof Board), 0);
  EXPECT_TRUE(SolveEnabled && ShowBookmarksEnabled && BookmarkEnabled);
}

// The red digits a lock draws cover the cursor's ring: the cursor shows at
// once, where it stood if that cell is still open, else on the open cell
// nearest to it (ties to the first in reading order).
TEST_F(PlayRules, TheCursorShowsOnAnOpenCellAfterALock) {
  struct Case {
    const char* name;
    std::vector<TCellPos> typed;  // the cursor ends on the last
    TCellPos cursor;              // where it shows after the lock
  };
  // Distance is measured straight. From (5, 5) with its four neighbours closed, a diagonal is at
  // squared distance 2 and (5, 3) at 4, so (4, 4) wins although both are two steps away. With all
  // four open, (5, 4) wins the tie because its row comes first.
  const Case cases[] = {
      {"on the digit just typed, a tie above and to the left", {{5, 5}}, {5, 4}},
      {"three neighbours closed: the fourth", {{4, 5}, {5, 4}, {6, 5}, {5, 5}}, {5, 6}},
      {"all four closed: the diagonals tie", {{4, 5}, {5, 4}, {6, 5}, {5, 6}, {5, 5}}, {4, 4}},
      {"in a corner", {{2, 1}, {1, 1}}, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    NewEmptyBoard();
    const TBoard solution = Solution();
    for (TCellPos p : c.typed) {
      SelectCell(p.X, p.Y);
      PlaceDigit(solution(p.X, p.Y).Value);
    }
    LockEntered();
    EXPECT_EQ(Cursor, c.cursor);
    ExpectCursorFramed();
  }

  // An open cell under the cursor keeps it, framed anew over the lock.
  SetUp();
  NewEmptyBoard();
  SelectCell(2, 2);
  PlaceDigit(4);
  SelectCell(7, 3);
  view.log.clear();
  LockEntered();
  EXPECT_EQ(Cursor, (TCellPos{7, 3}));
  ExpectCursorFramed();
  // The log was cleared after the cursor moved, so this frame can come from the lock alone.
  EXPECT_TRUE(view.Logged("frame 7,3 cursor"));
}

TEST_F(PlayRules, TheFillPutsInSinglesOrAsksForHelp) {
  LockedPuzzle({{1, 1}, {5, 5}});
  SolveStep();
  EXPECT_EQ(FilledCount, 81);
  EXPECT_EQ(view.Shown({5, 5}), (TRecordingView::TShown{Solution()(5, 5).Value, dsBronze}));

  // A board with no single: the request stands for three seconds.
  SetUp();
  NewEmptyBoard();
  SelectCell(1, 1);
  PlaceDigit(1);
  LockEntered();
  SolveStep();
  // A lone 1 leaves every open cell several candidates and every unit several places for each
  // missing digit, so nothing goes in and the help request is shown instead.
  EXPECT_EQ(FilledCount, 1);
  ASSERT_EQ(view.pauses.size(), 1u);
  EXPECT_EQ(view.pauses[0], std::set<TPanel>{pnRequest});
  EXPECT_TRUE(view.Logged("pause 3000"));
  EXPECT_TRUE(view.open.empty());
}

TEST_F(PlayRules, BookmarksTakeTheBoardAndGiveItBack) {
  LockedPuzzle({{1, 1}, {2, 1}, {3, 1}, {4, 1}});
  for (int k = 1; k <= 5; ++k) {
    // The first three rounds each fill a cell and mark 78, 79 and 80 filled. Rounds 4 and 5 type
    // nothing, so equal boards get bookmarks of their own, and the fifth uses up the room.
    SelectCell(k <= 3 ? k : 1, 1);
    if (k <= 3) PlaceDigit(Solution()(k, 1).Value);
    InsertBookmarkCommand();
    EXPECT_EQ(view.status, QString("Zakładka nr %1 wstawiono").arg(k));
  }
  EXPECT_EQ(BookmarkCount, 5);
  EXPECT_FALSE(BookmarkEnabled);

  OpenBookmarkList();
  EXPECT_EQ(view.open, std::set<TPanel>{pnBookmarks});
  ChooseBookmark(2);
  EXPECT_TRUE(view.open.empty());
  // Going back to bookmark 2 drops the later three, which makes room again, and brings back its 79
  // filled cells. Choosing 0 returns to the locked board and drops them all.
  EXPECT_EQ(BookmarkCount, 2);
  EXPECT_TRUE(BookmarkEnabled);
  EXPECT_EQ(FilledCount, 79);
  ExpectShownAsBoard();
  ExpectCursorFramed();

  ChooseBookmark(0);
  EXPECT_EQ(BookmarkCount, 0);
  EXPECT_EQ(std::memcmp(&LockedBoard, &Board, sizeof Board), 0);
}

TEST_F(PlayRules, ThePalettePlacesOnlyOpenDigitsInItsOwnCell) {
  LockedPuzzle({{1, 1}, {2, 1}, {1, 2}});
  BoardPress(ssRight, {1, 1});
  EXPECT_EQ(view.open, std::set<TPanel>{pnPalette});
  EXPECT_EQ(PaletteCell, (TCellPos{1, 1}));
  const int fits = Solution()(1, 1).Value;
  int clashes = 0;
  // Takes the first digit that the open palette marks as excluded for its cell, and the loop stops
  // there. The ASSERT after it keeps the test from going on without such a digit.
  for (int d = 1; d <= 9 && !clashes; ++d)
    if (d != fits && Excluded[d]) clashes = d;
  ASSERT_NE(clashes, 0);

  SelectCell(2, 1);  // the arrows move on; the palette still stands for (1, 1)
  EXPECT_FALSE(PickPaletteDigit(clashes));
  EXPECT_TRUE(view.open.empty()) << "a pick closes the palette";
  BoardPress(ssRight, {1, 1});
  EXPECT_TRUE(PickPaletteDigit(fits));
  EXPECT_EQ(Board(1, 1).Value, fits);
  EXPECT_TRUE(view.cues.empty()) << "a pick is no typed clash";

  // The hardest level offers no palette.
  SetUp();
  Deal(lvHard);
  BoardPress(ssRight, Cursor);
  EXPECT_FALSE(PaletteOpen);
}

TEST_F(PlayRules, ARefusedPasteChangesNothingAndSaysWhy) {
  Deal(lvEasy);
  const TBoard before = Board;
  const auto log = view.log.size();
  EXPECT_FALSE(TakePuzzleText("123"));
  EXPECT_EQ(view.status, "To nie plansza: 3 pola zamiast 81");
  EXPECT_EQ(std::memcmp(&before, &Board, sizeof Board), 0);
  // Just one entry is new, the status text, so the refusal redrew nothing.
  EXPECT_EQ(view.log.size(), log + 1);
  EXPECT_EQ(PlayMode, pmGame);
}

TEST_F(PlayRules, APasteTurnsTheGameMenuToTheAssistantsAndKeepsEdycja) {
  MenuMode = mmGameFile;
  LockedPuzzle({{9, 9}});
  EXPECT_EQ(MenuMode, mmAssistFile);
  EXPECT_EQ(PlayMode, pmAssist);
  EXPECT_EQ(std::memcmp(&LockedBoard, &Board, sizeof Board), 0);
  // Copying the givens returns the pasted text, with '.' for the open cell and a line end after
  // it.
  EXPECT_EQ(CopyText(lcGivens), TextOf(Solution(), {{9, 9}}) + "\n");
}

TEST_F(PlayRules, TheSolutionOverlayShowsGreyDigitsInOpenCellsOnly) {
  Deal(lvEasy);
  const TCellPos open = Cursor;
  LPodpowiedzMouseDown(ssLeft);
  EXPECT_TRUE(SolutionShown);
  EXPECT_EQ(view.Shown(open), (TRecordingView::TShown{StartBoard(open.X, open.Y).Value, dsGrey}));
  // The second press hides the overlay even with Shift and Alt held. The grey digits were just
  // drawn and never entered the board, so the open cells must show empty again.
  LPodpowiedzMouseDown(ssShift | ssAlt | ssLeft);
  EXPECT_FALSE(SolutionShown);
  EXPECT_EQ(view.Shown(open).digit, 0);
  ExpectShownAsBoard();
}

TEST_F(PlayRules, FilesGoThroughTheViewsQuestionAndMessage) {
  Deal(lvEasy);
  // An empty answer stands for a cancelled question: it is asked, but nothing is saved and no
  // message follows. The single message counted below belongs to the save into a folder that does
  // not exist.
  view.answers = {""};
  SaveCommand();
  ASSERT_EQ(view.questions.size(), 1u);
  EXPECT_TRUE(view.questions[0].save);
  EXPECT_EQ(view.questions[0].title, "Zapisz jako");
  view.answers = {"/nonexistent-folder/x.lmz"};
  SaveCommand();
  EXPECT_EQ(view.messages.size(), 1u) << "a failed save is reported";
  view.answers = {"/nonexistent-folder/x.lmz"};
  LoadCommand();
  EXPECT_EQ(view.questions.back().title, "Otwórz planszę");
  // The one start is the deal's own, so the board in play outlives the failed load.
  EXPECT_EQ(view.starts.size(), 1u) << "a failed load starts no board";
}

}  // namespace
