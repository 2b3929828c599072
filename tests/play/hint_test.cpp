// The hint with no window: the first H marks and says, the second puts in
// what it said as one step, anything else in between makes it start anew; a
// board that lost its solutions has the player's digits in the way named and
// taken out, never the puzzle's; a locked puzzle is said to have none, one
// (with its grade) or several solutions; H is nothing outside play.
#include "play/hint.h"

#include <gtest/gtest.h>

#include "../recording_view.h"
#include "board.h"
#include "generator.h"
#include "play/clipboard.h"
#include "play/clock.h"
#include "play/commands.h"
#include "play/hint_plan.h"
#include "play/history.h"
#include "play/input.h"
#include "play/notes.h"
#include "play/state.h"
#include "random.h"
#include "rules.h"
#include "solver.h"
#include "techniques.h"

namespace {

// Base grid 1 row by row, with '.' where open says.
QString BaseGridWithout(const std::vector<TCellPos>& open) {
  QString text;
  for (int y = 1; y <= 9; ++y)
    for (int x = 1; x <= 9; ++x)
      text += std::count(open.begin(), open.end(), TCellPos{x, y})
                  ? QChar('.')
                  : QChar(BaseGrids[0][y - 1][x - 1]);
  return text;
}

class Hint : public ::testing::Test {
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

  // A deal: its solution stands in StartBoard.
  void Deal() {
    Level = lvMedium;
    StartLevelGame();
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y) solution[CellIndex(x, y)] = uint8_t(StartBoard(x, y).Value);
  }
  // A puzzle of one solution, pasted into the assistant.
  void Unique() {
    ASSERT_TRUE(TakePuzzleText(
        "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"));
    std::vector<TPuzzle> solutions;
    ASSERT_EQ(CountSolutions(PuzzleOf(Board), 2, &solutions), 1);
    solution = solutions[0];
  }
  // A pasted puzzle, its one solution kept.
  void Paste(const char* text) {
    ASSERT_TRUE(TakePuzzleText(text));
    std::vector<TPuzzle> solutions;
    ASSERT_EQ(CountSolutions(PuzzleOf(Board), 2, &solutions), 1);
    solution = solutions[0];
  }
  int SolutionAt(TCellPos pos) const { return solution[CellIndex(pos.X, pos.Y)]; }
  // An open cell and a digit that clashes with nothing there but is not the
  // solution's: a wrong digit the rules take.
  std::pair<TCellPos, int> WrongButLegal() const {
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y)
        for (int d = 1; d <= 9; ++d)
          if (!Board(x, y).Filled && d != SolutionAt({x, y}) && CanPlace({x, y}, d))
            return {{x, y}, d};
    return {{0, 0}, 0};
  }

  TRecordingView view;
  TPuzzle solution{};
};

TEST_F(Hint, TheFirstHMarksAndSaysTheSecondPutsTheDigitInAsOneStep) {
  Deal();
  const int filled = FilledCount, steps = HistoryAt;
  HintCommand();
  ASSERT_EQ(view.hintTargets.size(), 1u);
  const TCellPos target = view.hintTargets[0];
  EXPECT_FALSE(Board(target.X, target.Y).Filled);
  EXPECT_FALSE(view.hintReasons.empty());
  EXPECT_FALSE(view.told.empty());
  EXPECT_TRUE(view.standing.contains(view.told.back())) << view.standing.toStdString();
  EXPECT_EQ(FilledCount, filled) << "the first H shows, it changes nothing";
  EXPECT_EQ(HintsUsed, 1) << "counted for the end of the game";

  HintCommand();
  EXPECT_EQ(Board(target.X, target.Y).Value, SolutionAt(target));
  EXPECT_EQ(view.Shown(target), (TRecordingView::TShown{SolutionAt(target), dsBronze}));
  EXPECT_EQ(Cursor, target);
  EXPECT_EQ(HistoryAt, steps + 1);
  EXPECT_TRUE(view.hintTargets.empty());
  EXPECT_TRUE(HintWords.isEmpty());
  EXPECT_TRUE(UndoStep());
  EXPECT_FALSE(Board(target.X, target.Y).Filled);
}

TEST_F(Hint, AnythingInBetweenMakesTheNextHStartAnew) {
  Unique();
  HintCommand();
  const TCellPos target = view.hintTargets.at(0);
  // The window drops the hint on any other input.
  DropHint();
  EXPECT_TRUE(view.hintTargets.empty());
  EXPECT_EQ(view.Shown(target).digit, 0) << "the marked cells are drawn anew";
  HintCommand();
  EXPECT_FALSE(Board(target.X, target.Y).Filled);
  EXPECT_EQ(view.hintTargets, std::vector<TCellPos>{target});

  // A change of the board that no input announced makes the hint stale too.
  auto [cell, digit] = WrongButLegal();
  ASSERT_TRUE(IsDigit(digit));
  ASSERT_EQ(EnterDigit(cell, digit), enPlaced);
  HintCommand();
  EXPECT_EQ(Board(cell.X, cell.Y).Value, digit) << "the old hint's digit did not go in";
  EXPECT_EQ(HintTargets, std::vector<TCellPos>{cell}) << "the new hint blames the wrong digit";
}

TEST_F(Hint, AWrongDigitIsNamedAndTheSecondHTakesItOut) {
  Unique();
  auto [cell, digit] = WrongButLegal();
  ASSERT_EQ(EnterDigit(cell, digit), enPlaced);
  const int steps = HistoryAt;
  HintCommand();
  EXPECT_EQ(HintTargets, std::vector<TCellPos>{cell});
  EXPECT_TRUE(view.told.back().startsWith("Brak rozwiązania: przeszkadza"))
      << view.told.back().toStdString();
  HintCommand();
  EXPECT_FALSE(Board(cell.X, cell.Y).Filled);
  EXPECT_EQ(view.Shown(cell).digit, 0);
  EXPECT_EQ(HistoryAt, steps + 1);
}

// The puzzle whose first hint needs eliminations before its single.
const char* const kEliminationsFirst =
    "..3.89.6.86.7..9.3..93....41.2....4..56.4..9..48...1.6627.384...8..75632...62.7..";

// What a step removes from, in its order.
std::vector<TCellPos> RemovalCells(const TStep& step) {
  std::vector<TCellPos> cells;
  for (const TElimination& e : step.eliminations)
    if (std::find(cells.begin(), cells.end(), CellPos(e.cell)) == cells.end())
      cells.push_back(CellPos(e.cell));
  return cells;
}

TEST_F(Hint, EachEliminationIsShownInTurnAndTheHAfterTheSinglePlaces) {
  Paste(kEliminationsFirst);
  const std::vector<TStep> steps = NextHint(PuzzleOf(Board), true);
  ASSERT_GE(steps.size(), 2u) << "the puzzle needs an elimination first";
  const int n = int(steps.size()), filled = FilledCount, at = HistoryAt;
  for (int i = 0; i < n; ++i) {
    HintCommand();
    const QString prefix = QString("Krok %1 z %2: ").arg(i + 1).arg(n);
    ASSERT_TRUE(view.told.back().startsWith(prefix)) << view.told.back().toStdString();
    EXPECT_TRUE(view.standing.contains(prefix) ||
                view.standing.contains(QString("%1/%2 ").arg(i + 1).arg(n)))
        << view.standing.toStdString();
    if (i + 1 < n) {
      EXPECT_EQ(view.hintTargets, RemovalCells(steps[i])) << "stage " << i;
      EXPECT_TRUE(view.told.back().contains("usuwa ")) << view.told.back().toStdString();
    } else {
      EXPECT_EQ(view.hintTargets, std::vector<TCellPos>{CellPos(steps.back().cell)});
    }
    EXPECT_EQ(FilledCount, filled) << "a stage shows, it changes nothing";
    EXPECT_EQ(HistoryAt, at);
  }
  EXPECT_EQ(HintsUsed, 1) << "one hint, however many stages";
  HintCommand();
  const TCellPos target = CellPos(steps.back().cell);
  EXPECT_EQ(Board(target.X, target.Y).Value, SolutionAt(target));
  EXPECT_EQ(HistoryAt, at + 1);
  EXPECT_TRUE(view.hintTargets.empty());
  EXPECT_TRUE(HintWords.isEmpty());
}

TEST_F(Hint, InNoteModeTheEliminationsLeaveTheNotesAsOneStep) {
  Paste(kEliminationsFirst);
  const std::vector<TStep> steps = NextHint(PuzzleOf(Board), true);
  ASSERT_GE(steps.size(), 2u);
  // Every candidate noted, as a player who fills the notes has them.
  const TCandidates k = TCandidates::Of(PuzzleOf(Board));
  for (int c = 0; c < 81; ++c) NotesAt(CellPos(c)) = k.open[c];
  RecordStep();
  const TNotes before = Notes;
  ToggleNoteMode();
  const int at = HistoryAt;
  for (size_t i = 0; i + 1 < steps.size(); ++i) HintCommand();
  EXPECT_EQ(Notes, before) << "the eliminations are shown before they leave the notes";
  HintCommand();  // the single comes
  ASSERT_TRUE(view.told.back().startsWith(QString("Krok %1 z %1: ").arg(steps.size())));
  EXPECT_EQ(HistoryAt, at + 1) << "one step for all the eliminations";
  for (const TStep& s : std::vector<TStep>(steps.begin(), steps.end() - 1))
    for (const TElimination& e : s.eliminations) {
      EXPECT_FALSE(Noted(CellPos(e.cell), e.digit)) << e.cell << " " << e.digit;
      EXPECT_EQ(view.NotesShown(CellPos(e.cell)), NotesAt(CellPos(e.cell)));
    }
  HintCommand();  // the single's digit goes in, in note mode too
  const TCellPos target = CellPos(steps.back().cell);
  EXPECT_EQ(Board(target.X, target.Y).Value, SolutionAt(target));
  EXPECT_EQ(HistoryAt, at + 2);

  ASSERT_TRUE(UndoStep());
  ASSERT_TRUE(UndoStep());
  EXPECT_EQ(Notes, before) << "one undo brings every note back";
  HintCommand();
  EXPECT_TRUE(view.told.back().startsWith("Krok 1 z ")) << "a hint starts anew after an undo";
}

// A stage is worded only as its H comes: reached afresh, after any other
// input or after an undo, each says and shows what the whole plan worded at
// the first H says, in the form the status line has room for.
TEST_F(Hint, EachStageSaysWhatThePlanSaysHoweverItIsReached) {
  class TNarrowView : public TRecordingView {
   public:
    bool FitsStatusLine(const QString& text) override { return text.size() <= 64; }
  } narrow;
  SetView(&narrow);
  Paste(kEliminationsFirst);
  const TCandidates k = TCandidates::Of(PuzzleOf(Board));
  for (int c = 0; c < 81; ++c) NotesAt(CellPos(c)) = k.open[c];
  RecordStep();
  ToggleNoteMode();
  THintPlan plan = PlanHint(Board, PlayMode, NoteMode);
  ASSERT_GE(plan.stages.size(), 2u);
  for (size_t i = 0; i < plan.stages.size(); ++i)
    WordStage(plan, i, [&](const QString& w) { return narrow.FitsStatusLine("Notatki · " + w); });
  std::vector<std::pair<QString, QString>> said;  // heard and shown, stage by stage
  for (const THintStage& stage : plan.stages)
    said.emplace_back(stage.words, "Notatki · " + stage.shortWords);
  ASSERT_NE(said.front().first, said.front().second.mid(10)) << "the line has no room for all";

  // What H after H tells and stands in the status line, up to stages of them.
  auto walk = [&](size_t stages) {
    std::vector<std::pair<QString, QString>> seen;
    for (size_t i = 0; i < stages; ++i) {
      HintCommand();
      seen.emplace_back(narrow.told.back(), narrow.standing);
    }
    return seen;
  };
  EXPECT_EQ(walk(said.size()), said);
  DropHint();
  walk(1);
  DropHint();
  EXPECT_EQ(walk(said.size()), said) << "after any other input";
  HintCommand();
  ASSERT_TRUE(UndoStep());
  ASSERT_TRUE(UndoStep());
  EXPECT_EQ(walk(said.size()), said) << "after the digit and the notes were undone";
}

TEST_F(Hint, InNoteModeItStillPutsInADigit) {
  Deal();
  NoteMode = true;
  HintCommand();
  const TCellPos target = view.hintTargets.at(0);
  HintCommand();
  EXPECT_EQ(Board(target.X, target.Y).Value, SolutionAt(target));
}

TEST_F(Hint, ALockedPuzzleIsSaidToHaveNoneOneOrSeveralSolutions) {
  // Row 1 holds 1..8 and (9, 2) a 9: (9, 1) can take nothing.
  NewEmptyBoard();
  for (int x = 1; x <= 8; ++x) ASSERT_EQ(EnterDigit({x, 1}, x), enPlaced);
  ASSERT_EQ(EnterDigit({9, 2}, 9), enPlaced);
  LockEntered();
  EXPECT_TRUE(view.told.back().startsWith("Brak rozwiązania: sprawdź wiersz "))
      << view.told.back().toStdString();
  EXPECT_EQ(PlayMode, pmAssist) << "said, never refused";
  // The puzzle's own fault: nothing to mark or take out.
  HintCommand();
  EXPECT_EQ(view.told.back(), "Ta łamigłówka nie ma rozwiązania");
  EXPECT_TRUE(HintTargets.empty());

  ASSERT_TRUE(TakePuzzleText(BaseGridWithout({{1, 1}, {5, 5}, {9, 9}})));
  EXPECT_EQ(view.told.back(), "Łamigłówka ma jedno rozwiązanie, stopień: same pojedyncze, 1.0");
  ASSERT_TRUE(TakePuzzleText(QString(80, '.') + "1"));
  EXPECT_EQ(view.told.back(), "Łamigłówka ma więcej niż jedno rozwiązanie");
}

TEST_F(Hint, WhereLogicDoesNotDecideItNamesACellAndADigitThatCanStand) {
  ASSERT_TRUE(TakePuzzleText(QString(80, '.') + "1"));
  HintCommand();
  ASSERT_EQ(HintTargets.size(), 1u);
  EXPECT_TRUE(view.told.back().startsWith("Kilka rozwiązań: wstaw zakładkę"))
      << view.told.back().toStdString();
  const TCellPos target = HintTargets[0];
  HintCommand();
  EXPECT_TRUE(Board(target.X, target.Y).Filled);
  EXPECT_GT(CountSolutions(PuzzleOf(Board), 1), 0) << "the digit leaves the board a solution";
}

TEST_F(Hint, TheAssistantThatFindsNothingPointsToH) {
  ASSERT_TRUE(TakePuzzleText(QString(80, '.') + "1"));
  SolveStep();
  EXPECT_TRUE(HintOffered);
  EXPECT_TRUE(view.standing.contains("H: podpowiedź")) << view.standing.toStdString();
  HintCommand();
  EXPECT_FALSE(HintOffered);
  EXPECT_FALSE(view.standing.contains("H: podpowiedź"));
}

TEST_F(Hint, OutsidePlayHDoesNothing) {
  HintCommand();  // the start picture
  NewEmptyBoard();
  ASSERT_EQ(EnterDigit({1, 1}, 1), enPlaced);
  HintCommand();  // typing in, not locked
  EXPECT_TRUE(view.told.empty());
  EXPECT_TRUE(HintTargets.empty());
}

}  // namespace
