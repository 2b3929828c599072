// The end of a game tells the player how long the board took and how many
// hints it used: the clock runs from the board's start or lock to the 81st
// digit, restarts with the board, travels with the kept game and never
// counts the time the game was closed. A board that was never played shows
// no time.
#include "play/clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../recording_view.h"
#include "board.h"
#include "generator.h"
#include "play/clipboard.h"
#include "play/commands.h"
#include "play/input.h"
#include "play/kept.h"
#include "play/state.h"
#include "play/status.h"
#include "random.h"

namespace {

int64_t now = 0;  // the scripted monotonic clock, in milliseconds

// Base grid 1, the solution every case types from.
TBoard Solution() {
  TBoard s{};
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) s(x, y).Value = BaseGrids[0][y - 1][x - 1] - '0';
  return s;
}

// The solution as puzzle text, '.' in the open cells.
QString PuzzleWithOpen(const std::vector<TCellPos>& open) {
  const TBoard s = Solution();
  QString text;
  for (int y = 1; y <= 9; ++y)
    for (int x = 1; x <= 9; ++x)
      text += std::count(open.begin(), open.end(), TCellPos{x, y}) ? QChar('.')
                                                                   : QChar('0' + s(x, y).Value);
  return text;
}

// A sweep takes its two seconds, as on the screen.
class TTimedView : public TRecordingView {
 public:
  void Sweep(int kind) override {
    now += 2'000;
    TRecordingView::Sweep(kind);
  }
};

class Clock : public ::testing::Test {
 protected:
  void SetUp() override {
    now = 1'000'000;
    ClockNowMs = [] { return now; };
    ResetBoardModel();
    ResetPlayState();
    ScriptRandom({});
    SeedRandom(5);
    view = TTimedView();
    SetView(&view);
  }
  void TearDown() override { SetView(nullptr); }

  static void Type(TCellPos pos, int digit) {
    SelectCell(pos.X, pos.Y);
    PlaceDigit(digit);
  }
  // Types the solution's digit into each of cells.
  static void TypeSolution(const std::vector<TCellPos>& cells) {
    for (TCellPos p : cells) Type(p, Solution()(p.X, p.Y).Value);
  }
  static void Wait(int64_t ms) { now += ms; }

  TTimedView view;
};

TEST(SolvedText, SaysTheTimeInPolishAndTheHintsWhenThereWereAny) {
  struct Case {
    int64_t ms;
    int32_t hints;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, "Rozwiązana w 0 s"},
      {59'999, 0, "Rozwiązana w 59 s"},
      {60'000, 0, "Rozwiązana w 1 min 0 s"},
      {725'400, 0, "Rozwiązana w 12 min 5 s"},
      {3'600'000, 0, "Rozwiązana w 1 godz. 0 min 0 s"},
      {(26 * 3600 + 3 * 60 + 7) * 1000LL, 0, "Rozwiązana w 26 godz. 3 min 7 s"},
      {97'000, 1, "Rozwiązana w 1 min 37 s · podpowiedzi: 1"},
      {97'000, 12, "Rozwiązana w 1 min 37 s · podpowiedzi: 12"},
  };
  for (const Case& c : cases) EXPECT_EQ(SolvedText(c.ms, c.hints), c.text) << c.ms;
}

// The picture first, as it always came; then the time, which stands until
// the next board start.
TEST_F(Clock, TheEndOfAGameSaysHowLongItTookUntilTheNextBoard) {
  ASSERT_TRUE(TakePuzzleText(PuzzleWithOpen({{1, 1}, {5, 5}})));
  Wait(400'000);
  TypeSolution({{1, 1}});
  Wait(325'400);
  TypeSolution({{5, 5}});
  EXPECT_EQ(PlayMode, pmNone);
  EXPECT_EQ(view.standing, "Rozwiązana w 12 min 5 s");
  const auto at = [this](const std::string& line) {
    return std::find(view.log.begin(), view.log.end(), line) - view.log.begin();
  };
  EXPECT_LT(at("close " + std::to_string(pnCongratulation)),
            at("standing Rozwiązana w 12 min 5 s"));

  Wait(60'000);
  ShowStatus("Nie ma pliku „x”");
  EXPECT_EQ(view.standing, "Rozwiązana w 12 min 5 s") << "a message passes over it";
  NewEmptyBoard();
  EXPECT_EQ(view.standing, "");
}

// Every board start and a lock begin the board's time, once the sweep has
// run; a restart is a start.
TEST_F(Clock, TheClockStartsWithTheBoardAndWithTheLock) {
  Level = lvEasy;
  StartLevelGame();
  Wait(100'000);
  RestartCommand();
  Wait(5'000);
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y)
      if (!Board(x, y).Given) Type({x, y}, StartBoard(x, y).Value);
  EXPECT_EQ(view.standing, "Rozwiązana w 5 s · nowy rekord");

  // Typing the puzzle in is no solving: the time runs from the lock.
  NewEmptyBoard();
  std::vector<TCellPos> given;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y)
      if (TCellPos{x, y} != TCellPos{1, 1} && TCellPos{x, y} != TCellPos{9, 9})
        given.push_back({x, y});
  TypeSolution(given);
  Wait(50'000);
  LockEntered();
  Wait(3'000);
  SolveStep();
  EXPECT_EQ(FilledCount, 81);
  EXPECT_EQ(view.standing, "Rozwiązana w 3 s");
}

// The kept game carries the time it had and its hints; the hour the game
// stood closed never counts, and a new board takes no hints along.
TEST_F(Clock, AKeptGameCarriesItsTimeAndHintsAcrossAClose) {
  ASSERT_TRUE(TakePuzzleText(PuzzleWithOpen({{2, 2}, {8, 8}})));
  CountHint();
  Wait(61'000);
  TypeSolution({{2, 2}});
  CountHint();
  Wait(2'000);
  const TKeptRead read = ReadKeptGame(KeptBytes());
  ASSERT_EQ(read.Verdict, kvRead);
  EXPECT_EQ(read.Game.PlayedMs, 63'000);
  EXPECT_EQ(read.Game.HintsUsed, 2);

  ResetBoardModel();
  ResetPlayState();
  view = TTimedView();
  Wait(3'600'000);
  ResumeGame(read.Game);
  EXPECT_EQ(HintsUsed, 2);
  Wait(4'500);
  TypeSolution({{8, 8}});
  EXPECT_EQ(view.standing, "Rozwiązana w 1 min 7 s · podpowiedzi: 2");

  NewEmptyBoard();
  EXPECT_EQ(HintsUsed, 0);
  EXPECT_EQ(PlayedMs(), 0);
  CountHint();
  TypeSolution({{1, 1}});
  LockEntered();
  EXPECT_EQ(HintsUsed, 0) << "a lock makes a new puzzle";
}

// A whole grid pasted is a finished board out of play, not a solve.
TEST_F(Clock, APastedWholeGridShowsNoTime) {
  ASSERT_TRUE(TakePuzzleText(PuzzleWithOpen({})));
  EXPECT_EQ(view.status, "Plansza jest już rozwiązana");
  EXPECT_EQ(view.standing, "");
  EXPECT_TRUE(SolvedWords.isEmpty());
}

}  // namespace
