// The plan reads the board's digits, never the notes, and asks the solver
// afresh, so nothing of the solver outlives it. A stage's words are made only
// as it is shown, since most hints are left after a stage or two; its
// status-line words are the first of its wordings, longest first, that fit
// the line as it stands, and a screen reader hears the stage whole.
#include "play/hint_plan.h"

#include <algorithm>
#include <array>
#include <bit>

#include "play/hint_words.h"
#include "solver.h"

namespace {

std::vector<TCellPos> PositionsOf(const std::vector<int>& cells) {
  std::vector<TCellPos> out;
  for (int c : cells) out.push_back(CellPos(c));
  return out;
}

QString Capitalised(QString text) {
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

// The first wording that fits, or the last (the shortest) where none does.
QString FirstFitting(const std::vector<QString>& wordings, const TFits& fits) {
  for (const QString& w : wordings)
    if (fits(w)) return w;
  return wordings.back();
}

// The cells a step removes from, and its pattern's other cells.
void MarksOf(const TStep& step, THintStage& stage) {
  std::vector<int> targets;
  for (const TElimination& e : step.eliminations)
    if (std::find(targets.begin(), targets.end(), e.cell) == targets.end())
      targets.push_back(e.cell);
  if (step.eliminations.empty()) targets.push_back(step.cell);
  std::vector<int> reasons;
  for (int c : step.pattern)
    if (std::find(targets.begin(), targets.end(), c) == targets.end()) reasons.push_back(c);
  stage.targets = PositionsOf(targets);
  stage.reasons = PositionsOf(reasons);
}

// "usuwa 5 z 2 pól" as a chain concludes it, or where a forcing step
// places a digit, that digit.
QString ConclusionWords(const TStep& step, bool whole) {
  if (step.eliminations.empty())
    return QString("%1 stoi w polu %2").arg(step.digit).arg(CellWords(CellPos(step.cell)));
  return whole ? RemovalWords(step) : RemovedWords(step);
}

// A step's stage as it is planned: its marks, its chain and what it removes,
// its words still to make.
THintStage StepStage(const TStep& step, THintNext next) {
  THintStage stage;
  MarksOf(step, stage);
  stage.removed = step.eliminations;
  stage.chain = step.chain;
  stage.branches = step.branches;
  stage.next = next;
  return stage;
}

// The words of one elimination of a hint of count stages, the index-th (from 0).
void EliminationWords(const TStep& step, int index, int count, const TFits& fits,
                      THintStage& stage) {
  const QString step_of = QString("Krok %1 z %2: ").arg(index + 1).arg(count);
  const QString brief = QString("%1/%2 ").arg(index + 1).arg(count);
  const QString pattern = StepWords(step, false);
  const QString conclusion = ConclusionWords(step, false);
  const bool chained = !step.chain.empty() || !step.branches.empty();
  if (chained) {
    const QString links = step.branches.empty() ? Capitalised(ChainWords(step.chain)) + "."
                                                : BranchesWords(step.branches);
    stage.words = step_of + pattern + ". " + links + " Zatem " + ConclusionWords(step, true) + ".";
    const QString start = StartWords(step.chain.empty() ? step.branches.front() : step.chain);
    const QString from = TechniqueName(step.technique) + (start.isEmpty() ? "" : " od " + start);
    stage.shortWords =
        FirstFitting({step_of + from + ": " + conclusion, brief + from + ": " + conclusion,
                      brief + TechniqueName(step.technique) + ": " + conclusion},
                     fits);
  } else {
    stage.words = step_of + pattern + ", " + ConclusionWords(step, true);
    stage.shortWords =
        FirstFitting({step_of + pattern + ", " + conclusion, step_of + pattern, brief + pattern,
                      brief + TechniqueName(step.technique) + ": " + conclusion},
                     fits);
  }
}

void SingleWords(const TStep& single, int count, const TFits& fits, THintStage& stage) {
  if (count == 1) {
    stage.words = stage.shortWords = StepWords(single);
    return;
  }
  stage.words = QString("Krok %1 z %1: ").arg(count) + OpenedSingleWords(single);
  const QString brief = QString("%1/%1 ").arg(count);
  stage.shortWords = FirstFitting(
      {stage.words, brief + OpenedSingleWords(single),
       brief + QString("%1 → %2").arg(single.digit).arg(CellWords(CellPos(single.cell)))},
      fits);
}

// The open cell with the fewest candidates, the first one X outer.
int FewestCandidates(const TPuzzle& grid) {
  const TCandidates k = TCandidates::Of(grid);
  int best = -1;
  for (int c = 0; c < 81; ++c)
    if (!grid[c] && (best < 0 || std::popcount(k.open[c]) < std::popcount(k.open[best]))) best = c;
  return best;
}

THintStage SaidStage(const QString& words, std::vector<TCellPos> targets, THintNext next) {
  THintStage stage;
  stage.words = stage.shortWords = words;
  stage.targets = std::move(targets);
  stage.next = next;
  return stage;
}

}  // namespace

THintPlan PlanOfSteps(std::vector<TStep> steps, bool noteMode) {
  THintPlan plan;
  if (steps.empty()) return plan;
  const size_t count = steps.size();
  for (size_t i = 0; i + 1 < count; ++i) {
    plan.stages.push_back(
        StepStage(steps[i], i + 2 < count || !noteMode ? hnNextStage : hnNotesNextStage));
    for (const TElimination& e : steps[i].eliminations) plan.eliminations.push_back(e);
  }
  plan.stages.push_back(StepStage(steps.back(), hnPlace));
  plan.cell = CellPos(steps.back().cell);
  plan.digit = steps.back().digit;
  plan.steps = std::move(steps);
  return plan;
}

void WordStage(THintPlan& plan, size_t index, const TFits& fits) {
  if (index >= plan.steps.size()) return;  // said as it was planned
  const int count = int(plan.steps.size());
  const TStep& step = plan.steps[index];
  // A step past the singles that places its digit itself (a forcing step)
  // is said as the eliminations are, with its chain.
  if (index + 1 == plan.steps.size() && GradeOfTechnique(step.technique) == grSingles)
    SingleWords(step, count, fits, plan.stages[index]);
  else
    EliminationWords(step, int(index), count, fits, plan.stages[index]);
}

TPuzzle GivensOf(const TBoard& board) {
  TPuzzle givens{};
  for (int c = 0; c < 81; ++c) {
    const TCell& cell = board.Cells[c / 9][c % 9];
    if (cell.Given && cell.Filled && IsDigit(cell.Value)) givens[c] = uint8_t(cell.Value);
  }
  return givens;
}

THintPlan PlanHint(const TBoard& board, TPlayMode mode, bool noteMode) {
  const TPuzzle now = PuzzleOf(board);
  std::vector<TPuzzle> solutions;
  const int count = CountSolutions(now, 2, &solutions);
  THintPlan plan;
  if (count == 0) {
    std::array<bool, 81> players{};
    for (int c = 0; c < 81; ++c) {
      const TCell& cell = board.Cells[c / 9][c % 9];
      players[c] = cell.Filled && !cell.Given;
    }
    plan.out = PositionsOf(DigitsInTheWay(now, players));
    plan.stages.push_back(plan.out.empty()
                              ? SaidStage(NoSolutionWords(), {}, hnNothing)
                              : SaidStage(InTheWayWords(plan.out, board), plan.out, hnTakeOut));
    return plan;
  }
  // A deal, or a locked puzzle of one solution: its givens are known to have one.
  std::vector<TStep> steps = NextHint(now, count == 1 && CountSolutions(GivensOf(board), 2) == 1);
  if (!steps.empty()) return PlanOfSteps(std::move(steps), noteMode);
  const int cell = FewestCandidates(now);
  if (cell < 0) return plan;  // a full board with a solution is complete: never in play
  plan.cell = CellPos(cell);
  plan.digit = solutions[0][cell];
  plan.stages.push_back(SaidStage(GuessWords(plan.cell, plan.digit, count > 1, mode == pmAssist),
                                  {plan.cell}, hnPlace));
  return plan;
}
