// The assistant's dead ends, with no window: a typed-in puzzle without a
// solution points at the fewest givens in the way and marks them as a hint
// marks its reasons; "Szukaj rozwiązania" on a board without a solution says
// so and fills nothing; "Nowa plansza" is one step of Ctrl+Z and Ctrl+Y.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "../recording_view.h"
#include "board.h"
#include "play/clipboard.h"
#include "play/commands.h"
#include "play/hint.h"
#include "play/history.h"
#include "play/input.h"
#include "play/notes.h"
#include "play/state.h"
#include "play/status.h"
#include "play/typo.h"
#include "random.h"
#include "rules.h"
#include "solver.h"

namespace {

// A puzzle of one solution, and the same with one and with two wrong givens
// that clash with nothing: 2 for 5 at row 1, column 1; 4 for 9 at row 9,
// column 9. Taking out any single given of the second leaves no solution.
const char kPuzzle[] =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const char kOneTypo[] =
    "23..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const char kTwoTypos[] =
    "23..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..74";

class DeadEnds : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetBoardModel();
    ResetPlayState();
    ScriptRandom({});
    SeedRandom(5);
    view = TRecordingView();
    SetView(&view);
  }
  void TearDown() override { SetView(nullptr); }

  // The givens on the board with cells taken out.
  static TPuzzle GivensWithout(const std::vector<TCellPos>& out) {
    TPuzzle grid = PuzzleOf(Board);
    for (TCellPos pos : out) grid[CellIndex(pos.X, pos.Y)] = 0;
    return grid;
  }

  TRecordingView view;
};

TEST_F(DeadEnds, ATypoIsPointedAtAndMarkedAsAReason) {
  struct Case {
    const char* name;
    const char* line;
    size_t cells;   // the fewest givens in the way
    QString words;  // when one answer is known
  };
  const Case cases[] = {
      {"one typo", kOneTypo, 1, "Brak rozwiązania: sprawdź wiersz 1, kolumnę 1"},
      {"two typos", kTwoTypos, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(TakePuzzleText(c.line));  // a paste locks what it brings
    ASSERT_EQ(PlayMode, pmAssist);
    const std::vector<TCellPos> marked = HintReasons;
    ASSERT_EQ(marked.size(), c.cells);
    EXPECT_TRUE(HintTargets.empty()) << "nothing to fill";
    EXPECT_EQ(view.hintReasons, marked) << "marked as a hint's reasons";
    for (TCellPos pos : marked) EXPECT_TRUE(Board(pos.X, pos.Y).Given);
    EXPECT_EQ(CountSolutions(GivensWithout(marked), 2), 1) << "out, they leave one solution";
    for (int cell = 0; c.cells > 1 && cell < 81; ++cell) {
      if (!PuzzleOf(Board)[cell]) continue;
      EXPECT_EQ(CountSolutions(GivensWithout({CellPos(cell)}), 1), 0) << "fewer would do";
    }
    const QString said = view.told.back();
    if (!c.words.isEmpty()) {
      EXPECT_EQ(said, c.words);
    }
    EXPECT_EQ(said, TypoWords(marked));
    EXPECT_EQ(said.count("wiersz "), qsizetype(c.cells)) << said.toStdString();
    EXPECT_TRUE(view.standing == said || view.standing == TypoShortWords());
    // The next input takes the marks away and draws the cells as they are.
    DropHint();
    EXPECT_TRUE(HintReasons.empty());
    EXPECT_TRUE(view.hintReasons.empty());
    for (TCellPos pos : marked) EXPECT_EQ(view.Shown(pos).style, dsRed);
  }
  // A puzzle with a solution, and one that has none whatever given goes, are
  // said as before.
  ASSERT_TRUE(TakePuzzleText(kPuzzle));
  EXPECT_TRUE(HintReasons.empty());
  EXPECT_TRUE(GivensInTheWay(PuzzleOf(Board)).empty());
}

TEST_F(DeadEnds, SearchOnABoardWithoutASolutionSaysSoAndFillsNothing) {
  ASSERT_TRUE(TakePuzzleText(kPuzzle));
  // A wrong digit the rules take: (3, 1) is 4 in the solution, 1 clashes with nothing.
  ASSERT_EQ(EnterDigit({3, 1}, 1), enPlaced);
  ASSERT_EQ(CountSolutions(PuzzleOf(Board), 1), 0);
  const TBoard before = Board;
  const int steps = HistoryAt;
  view.log.clear();
  SolveStep();
  EXPECT_EQ(std::memcmp(&before, &Board, sizeof Board), 0);
  EXPECT_EQ(HistoryAt, steps) << "no step";
  EXPECT_EQ(view.status, "Brak rozwiązania: nic nie wstawiono");
  EXPECT_TRUE(view.open.empty());
  for (const std::string& line : view.log) EXPECT_NE(line.rfind("digit ", 0), 0u) << line;
  // The line then offers H, which names the digit in the way.
  EXPECT_TRUE(view.standing.contains("H: podpowiedź"));
  HintCommand();
  EXPECT_EQ(HintTargets, (std::vector<TCellPos>{{3, 1}}));
  // With the digit out, the search fills again.
  HintCommand();
  SolveStep();
  EXPECT_GT(FilledCount, 30);
}

TEST_F(DeadEnds, NewBoardIsOneStepOfUndoAndRedo) {
  Level = lvMedium;
  StartLevelGame();
  const TCellPos open = Cursor;
  int fits = 0;
  for (int d = 1; d <= 9 && !fits; ++d)
    if (CanPlace(open, d)) fits = d;
  ASSERT_EQ(EnterDigit(open, fits), enPlaced);
  const auto openCell = [] {
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y)
        if (!Board(x, y).Filled) return TCellPos{x, y};
    return TCellPos{0, 0};
  };
  ASSERT_TRUE(ToggleNote(openCell(), 3));
  const TBoard game = Board, solution = StartBoard;
  const int steps = HistoryAt, filled = FilledCount;

  NewEmptyBoard();
  ASSERT_EQ(PlayMode, pmEntry);
  ASSERT_EQ(FilledCount, 0);
  ASSERT_EQ(EnterDigit({5, 5}, 7), enPlaced);
  ASSERT_TRUE(UndoStep());  // the typed 7
  EXPECT_FALSE(Board(5, 5).Filled);
  ASSERT_TRUE(UndoStep());  // "Nowa plansza"
  EXPECT_EQ(std::memcmp(&game, &Board, sizeof Board), 0);
  EXPECT_EQ(std::memcmp(&solution, &StartBoard, sizeof StartBoard), 0);
  EXPECT_EQ(PlayMode, pmGame);
  EXPECT_EQ(FilledCount, filled);
  EXPECT_EQ(HistoryAt, steps) << "the game's own steps come back with it";
  EXPECT_TRUE(RestartEnabled);
  EXPECT_FALSE(LockEnabled);
  EXPECT_EQ(view.Shown(open), (TRecordingView::TShown{fits, dsBronze}));
  EXPECT_EQ(view.menu, MenuMode);

  ASSERT_TRUE(RedoStep());  // "Nowa plansza" again, with the 7 to redo
  EXPECT_EQ(PlayMode, pmEntry);
  EXPECT_EQ(FilledCount, 0);
  ASSERT_TRUE(RedoStep());
  EXPECT_EQ(Board(5, 5).Value, 7);
  ASSERT_TRUE(UndoStep());
  ASSERT_TRUE(UndoStep());
  EXPECT_EQ(PlayMode, pmGame);
  // A step in the game brought back leaves no new board to redo.
  ASSERT_TRUE(ToggleNote(openCell(), 4));
  EXPECT_FALSE(RedoStep());
  EXPECT_EQ(PlayMode, pmGame);

  // A second "Nowa plansza" on the empty one hands the game on.
  NewEmptyBoard();
  NewEmptyBoard();
  ASSERT_TRUE(UndoStep());
  EXPECT_EQ(PlayMode, pmGame);
  EXPECT_EQ(Board(open.X, open.Y).Value, fits);

  // A finished board comes back too, and the new one from it.
  EndPlay();
  NewEmptyBoard();
  ASSERT_EQ(EnterDigit({5, 5}, 7), enPlaced);
  ASSERT_TRUE(UndoStep());
  ASSERT_TRUE(UndoStep());
  EXPECT_EQ(PlayMode, pmNone);
  EXPECT_FALSE(UndoStep()) << "a finished board takes no input";
  ASSERT_TRUE(RedoStep());
  EXPECT_EQ(PlayMode, pmEntry);
  ASSERT_TRUE(RedoStep());
  EXPECT_EQ(Board(5, 5).Value, 7);

  // Any other board start forgets the board before it.
  NewEmptyBoard();
  StartLevelGame();
  while (UndoStep()) {
  }
  EXPECT_EQ(PlayMode, pmGame) << "a deal is no step back to the empty board";
  EXPECT_TRUE(RestartEnabled);
  // Nothing was on the screen: nothing to bring back.
  ResetBoardModel();
  ResetPlayState();
  NewEmptyBoard();
  EXPECT_FALSE(UndoStep());
}

}  // namespace
