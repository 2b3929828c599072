// The aids around the board, with no window: notes filled in as one step,
// the pause that hides the board and holds its clock, the lit digit and what
// is left of each, the bests of each level, and all of them kept with the
// game and brought back by Ctrl+R.
#include <gtest/gtest.h>

#include <QStringList>
#include <bit>
#include <cstring>
#include <functional>

#include "../recording_view.h"
#include "board.h"
#include "play/bests.h"
#include "play/clock.h"
#include "play/commands.h"
#include "play/hint.h"
#include "play/history.h"
#include "play/input.h"
#include "play/kept.h"
#include "play/lit.h"
#include "play/notes.h"
#include "play/pause.h"
#include "play/state.h"
#include "play/status.h"
#include "random.h"
#include "rules.h"

namespace {

int64_t now = 0;  // the scripted monotonic clock, in milliseconds

uint16_t OpenDigits(TCellPos pos) {
  ComputeExcluded(pos);
  uint16_t bits = 0;
  for (int d = 1; d <= 9; ++d)
    if (!Excluded[d]) bits |= uint16_t(1u << d);
  return bits;
}

class Aids : public ::testing::Test {
 protected:
  void SetUp() override {
    now = 1'000'000;
    ClockNowMs = [] { return now; };
    ResetBoardModel();
    ResetPlayState();
    ScriptRandom({});
    SeedRandom(7);
    view = TRecordingView();
    SetView(&view);
    Level = lvEasy;
    StartLevelGame();
  }
  void TearDown() override { SetView(nullptr); }

  static void Type(TCellPos pos, int digit) {
    SelectCell(pos.X, pos.Y);
    PlaceDigit(digit);
  }
  // The open cells of the dealt board, X outer.
  static std::vector<TCellPos> OpenCells() {
    std::vector<TCellPos> open;
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y)
        if (!Board(x, y).Filled) open.push_back({x, y});
    return open;
  }
  // Types the solution into every open cell but the last `leave`.
  static void SolveAllBut(size_t leave) {
    const std::vector<TCellPos> open = OpenCells();
    for (size_t i = 0; i + leave < open.size(); ++i)
      Type(open[i], StartBoard(open[i].X, open[i].Y).Value);
  }

  TRecordingView view;
};

TEST_F(Aids, FilledNotesAreEveryOpenDigitOfEveryOpenCellAsOneStep) {
  const std::vector<TCellPos> open = OpenCells();
  ASSERT_FALSE(open.empty());
  // A note of the player's own that the fill keeps, and one it takes out.
  const TCellPos mine = open[0];
  const uint16_t fits = OpenDigits(mine);
  const int keep = std::countr_zero(unsigned(fits));
  int wrong = 1;
  while (fits >> wrong & 1) ++wrong;
  ToggleNote(mine, keep);
  ToggleNote(mine, wrong);
  const int steps = HistoryAt;
  const TNotes before = Notes;

  ASSERT_TRUE(FillNotes());
  EXPECT_EQ(HistoryAt, steps + 1) << "one step";
  int added = 0;
  for (TCellPos pos : open) {
    EXPECT_EQ(NotesAt(pos), OpenDigits(pos)) << pos.X << "," << pos.Y;
    EXPECT_EQ(view.NotesShown(pos), NotesAt(pos));
    added += std::popcount(unsigned(NotesAt(pos) & ~before[NoteIndex(pos.X, pos.Y)]));
  }
  EXPECT_EQ(NotesAt(mine) >> wrong & 1, 0) << "a digit that cannot go there is no note";
  EXPECT_EQ(view.status, QString("Wpisane notatki: %1").arg(added));
  EXPECT_EQ(view.Framed(fkCursor), Cursor) << "the cursor's ring stays on top";

  EXPECT_FALSE(FillNotes()) << "nothing more fits";
  EXPECT_EQ(view.status, "Notatki są już wypełnione");
  EXPECT_EQ(HistoryAt, steps + 1);

  ASSERT_TRUE(UndoStep());
  EXPECT_EQ(Notes, before);
  for (TCellPos pos : open) EXPECT_EQ(view.NotesShown(pos), before[NoteIndex(pos.X, pos.Y)]);
  ASSERT_TRUE(RedoStep());
  for (TCellPos pos : open) EXPECT_EQ(NotesAt(pos), OpenDigits(pos));

  // A digit typed in takes its note out of its row, column and box as always.
  const TCellPos cell = open[1];
  const int digit = StartBoard(cell.X, cell.Y).Value;
  Type(cell, digit);
  for (TCellPos pos : open)
    if (pos != cell && (pos.X == cell.X || pos.Y == cell.Y)) {
      EXPECT_FALSE(Noted(pos, digit));
    }
}

TEST_F(Aids, NotesAreNotFilledWithNoBoardInPlayOrWhilePaused) {
  ASSERT_TRUE(PauseGame());
  EXPECT_FALSE(FillNotes());
  EndPause();
  EndPlay();
  EXPECT_FALSE(FillNotes());
  EXPECT_EQ(Notes, TNotes{});
}

TEST_F(Aids, APauseHidesTheBoardHoldsTheClockAndTakesNoInput) {
  const std::vector<TCellPos> open = OpenCells();
  Type(open[0], StartBoard(open[0].X, open[0].Y).Value);
  ToggleNote(open[1], 5);
  const TCellPos cursor = Cursor;
  const auto shown = view.shown;
  const auto notes = view.notesShown;
  now += 30'000;
  const int64_t played = PlayedMs();

  ASSERT_TRUE(PauseGame());
  EXPECT_TRUE(Paused);
  EXPECT_EQ(view.picture, TRecordingView::ptStart);
  EXPECT_EQ(view.shown, decltype(view.shown){}) << "no digit shows";
  EXPECT_EQ(view.standing, "Pauza: dowolny klawisz wraca do gry");
  EXPECT_FALSE(PauseGame()) << "paused already";
  now += 600'000;
  EXPECT_EQ(PlayedMs(), played) << "the clock stands";

  // Nothing the board takes goes in while it is hidden.
  const TBoard board = Board;
  char key = '7';
  FormKeyPress(key);
  uint16_t del = VK_DELETE;
  FormKeyDown(del, 0);
  EXPECT_FALSE(UndoStep());
  EXPECT_FALSE(ToggleNote(open[2], 3));
  EXPECT_EQ(std::memcmp(&Board, &board, sizeof board), 0);

  // A press on the board brings it back as it stood, and does nothing else.
  BoardPress(ssLeft, open[3]);
  EXPECT_FALSE(Paused);
  EXPECT_EQ(view.picture, TRecordingView::ptBoard);
  EXPECT_EQ(view.shown, shown);
  EXPECT_EQ(view.notesShown, notes);
  EXPECT_EQ(Cursor, cursor);
  EXPECT_EQ(view.Framed(fkCursor), cursor);
  EXPECT_EQ(view.standing, "");
  now += 4'000;
  EXPECT_EQ(PlayedMs(), played + 4'000) << "the clock runs on";
}

TEST_F(Aids, PTogglesThePauseAndABoardStartEndsIt) {
  TogglePause();
  EXPECT_TRUE(Paused);
  TogglePause();
  EXPECT_FALSE(Paused);
  TogglePause();
  StartLevelGame();
  EXPECT_FALSE(Paused);
  EXPECT_EQ(view.picture, TRecordingView::ptBoard);
  // What draws on the board brings it back first: the solution's corner,
  // and in the assistant the lock and "Szukaj rozwiązania".
  PauseGame();
  LPodpowiedzMouseDown(ssLeft);
  EXPECT_FALSE(Paused);
  EXPECT_EQ(view.picture, TRecordingView::ptBoard);
  NewEmptyBoard();
  Type({1, 1}, 4);
  PauseGame();
  LockEntered();
  EXPECT_FALSE(Paused);
  EXPECT_EQ(view.picture, TRecordingView::ptBoard);
  EXPECT_EQ(view.Shown({1, 1}).digit, 4);
  PauseGame();
  SolveStep();
  EXPECT_FALSE(Paused);
  EXPECT_EQ(view.picture, TRecordingView::ptBoard);
  EndPlay();
  EXPECT_FALSE(PauseGame()) << "no board in play";
}

TEST_F(Aids, ALitDigitIsToldWithWhatIsLeftOfIt) {
  const std::vector<TCellPos> open = OpenCells();
  const int digit = StartBoard(open[0].X, open[0].Y).Value;
  const int on = DigitCount(digit);
  const auto verb = [](int left) {
    return left == 1 ? "została" : left >= 2 && left <= 4 ? "zostały" : "zostało";
  };

  ASSERT_TRUE(LightDigit(digit));
  EXPECT_EQ(view.lit, digit);
  EXPECT_EQ(
      view.status,
      QString("cyfra %1: %2 na planszy, %3 %4").arg(digit).arg(on).arg(verb(9 - on)).arg(9 - on));
  Type(open[0], digit);
  EXPECT_EQ(DigitCount(digit), on + 1);
  EXPECT_EQ(LitWords(digit), QString("cyfra %1: %2 na planszy, %3 %4")
                                 .arg(digit)
                                 .arg(on + 1)
                                 .arg(verb(8 - on))
                                 .arg(8 - on));
  EXPECT_TRUE(PutOutLight());
  EXPECT_EQ(view.lit, 0);
  EXPECT_FALSE(PutOutLight()) << "none lit";

  // The words agree with the count.
  struct Case {
    int left;
    const char* words;
  };
  for (const Case& c :
       {Case{0, "zostało 0"}, Case{1, "została 1"}, Case{3, "zostały 3"}, Case{5, "zostało 5"}}) {
    ResetBoardModel();
    for (int y = 1; y <= 9 - c.left; ++y) Board(y, y) = TCell{4, 1, 1, {0, 0}};
    EXPECT_TRUE(LitWords(4).endsWith(c.words)) << LitWords(4).toStdString();
  }
}

TEST_F(Aids, LMovesTheLightOnAndAPressOnAGivenLightsItsDigit) {
  TCellPos given{0, 0};
  for (int x = 1; x <= 9 && !given.X; ++x)
    for (int y = 1; y <= 9; ++y)
      if (Board(x, y).Given) {
        given = {x, y};
        break;
      }
  const int digit = Board(given.X, given.Y).Value;
  const TCellPos cursor = Cursor;
  BoardPress(ssLeft, given);
  EXPECT_EQ(LitDigit, digit);
  EXPECT_EQ(Cursor, cursor) << "a given takes no cursor";
  BoardPress(ssLeft, given);
  EXPECT_EQ(LitDigit, 0) << "the same given puts it out";

  // On an empty cell L starts from 1 and goes on to 9, then none.
  ASSERT_FALSE(Board(Cursor.X, Cursor.Y).Filled);
  for (int d = 1; d <= 9; ++d) {
    LightNextDigit();
    EXPECT_EQ(LitDigit, d);
  }
  LightNextDigit();
  EXPECT_EQ(LitDigit, 0);
  // On a digit L lights that digit first, then goes on from it.
  const TCellPos cell = Cursor;
  const int typed = StartBoard(cell.X, cell.Y).Value;
  Type(cell, typed);
  LightNextDigit();
  EXPECT_EQ(LitDigit, typed);
  LightNextDigit();
  EXPECT_EQ(LitDigit, typed == 9 ? 0 : typed + 1);
}

// The palette's digits and the light: a grey digit, which the cell's
// column, row or box already holds, lights where it stands and places
// nothing; a bronze one goes in as ever and takes a light that stands on to
// itself, a note of it in note mode too; with nothing lit it lights nothing.
TEST_F(Aids, APaletteGreyDigitLightsAndABronzeOneTakesTheLightOn) {
  const std::vector<TCellPos> open = OpenCells();
  const TCellPos cell = open[0];
  ShowPalette(cell);
  int grey = 0;
  for (int d = 1; d <= 9 && !grey; ++d)
    if (Excluded[d]) grey = d;
  ASSERT_NE(grey, 0);
  const int filled = FilledCount;
  const int steps = HistoryAt;
  EXPECT_FALSE(PickPaletteDigit(grey));
  EXPECT_EQ(LitDigit, grey);
  EXPECT_EQ(view.lit, grey);
  EXPECT_EQ(view.status, LitWords(grey));
  EXPECT_FALSE(view.open.count(pnPalette)) << "the palette closes";
  EXPECT_EQ(FilledCount, filled);
  EXPECT_EQ(HistoryAt, steps) << "a light is no step";
  EXPECT_FALSE(Board(cell.X, cell.Y).Filled);

  const int fitting = StartBoard(cell.X, cell.Y).Value;
  ShowPalette(cell);
  ASSERT_FALSE(Excluded[fitting]);
  EXPECT_TRUE(PickPaletteDigit(fitting));
  EXPECT_EQ(Board(cell.X, cell.Y).Value, fitting);
  EXPECT_EQ(LitDigit, fitting);
  EXPECT_EQ(view.lit, fitting);
  EXPECT_EQ(view.status, LitWords(fitting)) << "said with the digit just placed counted";
  EXPECT_EQ(HistoryAt, steps + 1);

  // In note mode the note goes in and the light follows it.
  ToggleNoteMode();
  const TCellPos noted = open[1];
  ShowPalette(noted);
  int note = 0;
  for (int d = 1; d <= 9 && !note; ++d)
    if (!Excluded[d] && d != LitDigit) note = d;
  ASSERT_TRUE(PickPaletteDigit(note));
  EXPECT_TRUE(Noted(noted, note));
  EXPECT_EQ(LitDigit, note);
  ToggleNoteMode();

  // Nothing lit: a bronze digit lights nothing.
  ASSERT_TRUE(PutOutLight());
  const TCellPos other = open[2];
  ShowPalette(other);
  ASSERT_TRUE(PickPaletteDigit(StartBoard(other.X, other.Y).Value));
  EXPECT_EQ(LitDigit, 0);
  EXPECT_EQ(view.lit, 0);

  // The board hidden, a palette left open lights nothing.
  ShowPalette(open[3]);
  int hidden = 0;
  for (int d = 1; d <= 9 && !hidden; ++d)
    if (Excluded[d]) hidden = d;
  ASSERT_TRUE(PauseGame());
  PaletteOpen = true;
  EXPECT_FALSE(PickPaletteDigit(hidden));
  EXPECT_EQ(LitDigit, 0);
}

// "Wypełnij notatki" takes what a key takes: the menu is laid out again each
// time input turns on or off, so it greys with nothing in play, while paused
// and once a game has ended.
TEST_F(Aids, TheMenuIsLaidOutAgainWheneverInputTurnsOnOrOff) {
  ResetBoardModel();
  ResetPlayState();
  view = TRecordingView();
  const struct {
    const char* what;
    std::function<void()> act;
    bool input;
  } steps[] = {
      {"note mode before any board", [] { ToggleNoteMode(); }, false},
      {"a deal", [] { StartLevelGame(); }, true},
      {"the pause", [] { PauseGame(); }, false},
      {"the board back", [] { EndPause(); }, true},
      {"P twice", [] { TogglePause(); }, false},
      {"P again", [] { TogglePause(); }, true},
      {"the last digit", [] { SolveAllBut(0); }, false},
      {"a new empty board", [] { NewEmptyBoard(); }, true},
      {"paused there", [] { PauseGame(); }, false},
      {"a deal from the pause", [] { StartLevelGame(); }, true},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(InputAllowed(), step.input);
    EXPECT_EQ(view.menuInput, step.input);
  }
}

TEST_F(Aids, WhatIsLeftOfEachDigitStandsInTheStatusLine) {
  SayDigitsLeft();
  QStringList parts;
  for (int d = 1; d <= 9; ++d) parts << QString("%1: %2").arg(d).arg(9 - DigitCount(d));
  EXPECT_EQ(view.status, "Zostało: " + parts.join(", "));
}

TEST_F(Aids, ADealtGameSetsTheBestOfItsLevelAndAGameHPlayedIntoCountsApart) {
  now += 100'000;
  SolveAllBut(0);
  EXPECT_EQ(PlayMode, pmNone);
  ASSERT_TRUE(view.standing.endsWith(" · nowy rekord")) << view.standing.toStdString();
  const int64_t first = Bests[lvEasy - 1];
  EXPECT_EQ(first, 100'000);

  // Slower: the best stands and is said.
  StartLevelGame();
  now += first + 60'000;
  SolveAllBut(0);
  EXPECT_TRUE(view.standing.endsWith(" · rekord: " + PlayTimeText(first)))
      << view.standing.toStdString();
  EXPECT_EQ(Bests[lvEasy - 1], first);

  // Faster, but with a digit put in by the hint: no record.
  StartLevelGame();
  SolveAllBut(1);
  HintCommand();
  HintCommand();
  ASSERT_EQ(PlayMode, pmNone);
  EXPECT_TRUE(view.standing.endsWith(" · cyfra od H, bez rekordu · rekord: " + PlayTimeText(first)))
      << view.standing.toStdString();
  EXPECT_EQ(Bests[lvEasy - 1], first);

  // Faster by itself: a new record; another level keeps its own.
  StartLevelGame();
  now += 50'000;
  SolveAllBut(0);
  EXPECT_TRUE(view.standing.endsWith(" · nowy rekord"));
  EXPECT_EQ(Bests[lvEasy - 1], 50'000);
  EXPECT_EQ(Bests[lvHard - 1], 0);
}

// Where the status line has no room for the best, the end says what counts
// most and no more.
TEST_F(Aids, TheBestGivesWayWhereTheStatusLineHasNoRoom) {
  class TNarrowView : public TRecordingView {
   public:
    bool FitsStatusLine(const QString& text) override { return text.size() <= 60; }
  } narrow;
  SetView(&narrow);
  Bests[lvEasy - 1] = 3'600'000;
  StartLevelGame();
  SolveAllBut(1);
  HintCommand();
  HintCommand();
  ASSERT_EQ(PlayMode, pmNone);
  EXPECT_TRUE(narrow.standing.endsWith(" · cyfra od H, bez rekordu"))
      << narrow.standing.toStdString();
  EXPECT_EQ(Bests[lvEasy - 1], 3'600'000);
}

TEST_F(Aids, TheAssistantSetsNoRecord) {
  NewEmptyBoard();
  EXPECT_TRUE(RecordWords(0, 1000, false).isEmpty());
  EXPECT_EQ(Bests[0] + Bests[1] + Bests[2], 0);
}

TEST_F(Aids, AGameKeptPausedAndLitComesBackSoWithItsBests) {
  ToggleNote(OpenCells()[0], 2);
  FillNotes();
  LightDigit(6);
  Bests[1] = 123'000;
  now += 50'000;
  PauseGame();
  now += 900'000;
  const std::string bytes = KeptBytes();
  const TKeptRead read = ReadKeptGame(bytes);
  ASSERT_EQ(read.Verdict, kvRead);
  EXPECT_TRUE(read.Game.Paused);
  EXPECT_EQ(read.Game.LitDigit, 6);
  EXPECT_EQ(read.Game.Bests[1], 123'000);
  EXPECT_EQ(read.Game.PlayedMs, 50'000);
  const TNotes notes = Notes;

  ResetBoardModel();
  ResetPlayState();
  view = TRecordingView();
  SetView(&view);
  TakeBests(read.Game);
  EXPECT_EQ(Bests[1], 123'000) << "the bests come back even before the game does";
  ResumeGame(read.Game);
  EXPECT_TRUE(Paused);
  EXPECT_EQ(view.picture, TRecordingView::ptStart);
  EXPECT_EQ(LitDigit, 6);
  EXPECT_EQ(view.lit, 6);
  EXPECT_EQ(Notes, notes);
  now += 70'000;
  EXPECT_EQ(PlayedMs(), 50'000) << "held from the moment it comes back";
  EndPause();
  for (TCellPos pos : OpenCells()) EXPECT_EQ(view.NotesShown(pos), NotesAt(pos));
  EXPECT_EQ(KeptBytes(), WriteKeptGame(ReadKeptGame(KeptBytes()).Game));
}

}  // namespace
