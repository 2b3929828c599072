// The hint is computed afresh at each first H from the board's digits, so no
// state of the solver outlives it; what the second H will do is kept with
// the history state it was computed on, and any other change of the board
// makes it stale.
#include "play/hint.h"

#include <array>
#include <bit>
#include <memory>

#include "play/clock.h"
#include "play/commands.h"
#include "play/hint_words.h"
#include "play/history.h"
#include "play/input.h"
#include "play/notes.h"
#include "play/placement.h"
#include "play/state.h"
#include "play/status.h"
#include "play/view.h"
#include "solver.h"
#include "techniques.h"

std::vector<TCellPos> HintTargets;
std::vector<TCellPos> HintReasons;
bool HintOffered = false;
QString HintWords;

namespace {

// What the second H does, and on which state of the board it was decided;
// the state is held, so no later state can take its address.
struct TPending {
  std::shared_ptr<const TSnapshot> at;
  TCellPos cell{0, 0};  // a digit to put in
  int digit = 0;
  std::vector<TCellPos> out;  // or the player's digits to take out
};
TPending pending;

std::vector<TCellPos> PositionsOf(const std::vector<int>& cells) {
  std::vector<TCellPos> out;
  for (int c : cells) out.push_back(CellPos(c));
  return out;
}

// A cell drawn as the state has it, which covers any mark on it.
void ShowCell(TCellPos pos) {
  const TCell& cell = Board(pos.X, pos.Y);
  if (cell.Filled)
    View->Digit(pos, cell.Given ? dsRed : dsBronze, cell.Value);
  else if (SolutionShown && IsDigit(StartBoard(pos.X, pos.Y).Value))
    View->Digit(pos, dsGrey, StartBoard(pos.X, pos.Y).Value);
  else
    View->Notes(pos, NotesAt(pos));
  if (pos == Cursor) View->Frame(Cursor, fkCursor);
}

std::shared_ptr<const TSnapshot> Shown() {
  return HistoryAt < int(History.size()) ? History[HistoryAt] : nullptr;
}

// The words stand in the status line, in their short form where the whole
// would not fit it; a screen reader hears them whole.
void Stand(const QString& words, std::vector<TCellPos> targets, std::vector<TCellPos> reasons,
           const QString& shortWords = {}) {
  HintTargets = std::move(targets);
  HintReasons = std::move(reasons);
  HintWords = words;
  if (!shortWords.isEmpty() && !View->FitsStatusLine(StandingText())) HintWords = shortWords;
  if (!HintTargets.empty()) View->HintMarks(HintTargets, HintReasons);
  ShowStandingStatus();
  View->Told(words);
}

// The cells behind a step's reason, without its target.
std::vector<TCellPos> ReasonOf(const std::vector<TStep>& steps) {
  const TStep& shown = steps.size() > 1 ? steps[steps.size() - 2] : steps.back();
  std::vector<TCellPos> reasons;
  for (int c : shown.pattern)
    if (c != steps.back().cell) reasons.push_back(CellPos(c));
  return reasons;
}

// The open cell with the fewest candidates, the first one X outer.
int FewestCandidates(const TPuzzle& grid) {
  const TCandidates k = TCandidates::Of(grid);
  int best = -1;
  for (int c = 0; c < 81; ++c)
    if (!grid[c] && (best < 0 || std::popcount(k.open[c]) < std::popcount(k.open[best]))) best = c;
  return best;
}

void ShowNewHint() {
  CountHint();
  const TPuzzle now = PuzzleOf(Board);
  std::vector<TPuzzle> solutions;
  const int count = CountSolutions(now, 2, &solutions);
  pending = {};
  pending.at = Shown();
  if (count == 0) {
    std::array<bool, 81> players{};
    for (int c = 0; c < 81; ++c) {
      const TCell& cell = Board.Cells[c / 9][c % 9];
      players[c] = cell.Filled && !cell.Given;
    }
    pending.out = PositionsOf(DigitsInTheWay(now, players));
    if (pending.out.empty())
      Stand(NoSolutionWords(), {}, {});
    else
      Stand(InTheWayWords(pending.out, Board), pending.out, {});
    return;
  }
  const std::vector<TStep> steps = NextHint(now);
  if (!steps.empty()) {
    pending.cell = CellPos(steps.back().cell);
    pending.digit = steps.back().digit;
    Stand(StepWords(steps), {pending.cell}, ReasonOf(steps), StepWords(steps, false));
    return;
  }
  const int cell = FewestCandidates(now);
  if (cell < 0) return;  // a full board with a solution is complete: never in play
  pending.cell = CellPos(cell);
  pending.digit = solutions[0][cell];
  Stand(GuessWords(pending.cell, pending.digit, count > 1, PlayMode == pmAssist), {pending.cell},
        {});
}

void CarryOut() {
  const TPending done = std::exchange(pending, {});
  DropHint();
  if (done.digit) {
    View->Frame(Cursor, fkErase);
    Cursor = done.cell;
    View->Frame(Cursor, fkCursor);
    HintPlaced = true;
    EnterDigit(done.cell, done.digit);
    return;
  }
  if (done.out.empty()) return;
  for (TCellPos pos : done.out) {
    TakeDigit(pos);
    if (pos == Cursor) View->Frame(Cursor, fkCursor);
  }
  RecordStep();
}

}  // namespace

void HintCommand() {
  HidePopups();
  if (!InputAllowed() || (PlayMode != pmGame && PlayMode != pmAssist)) return;
  if (std::exchange(HintOffered, false)) ShowStandingStatus();
  if (pending.at && pending.at == Shown() && !HintWords.isEmpty()) {
    CarryOut();
    return;
  }
  DropHint();
  ShowNewHint();
}

void DropHint() {
  pending = {};
  const std::vector<TCellPos> marked = std::exchange(HintTargets, {});
  const std::vector<TCellPos> reasons = std::exchange(HintReasons, {});
  const bool said = !std::exchange(HintWords, QString()).isEmpty();
  if (!marked.empty()) {
    View->HintMarks({}, {});
    for (TCellPos pos : marked) ShowCell(pos);
    for (TCellPos pos : reasons) ShowCell(pos);
  }
  if (said) ShowStandingStatus();
}

void SayPuzzleCheck() {
  TPuzzle givens{};
  for (int c = 0; c < 81; ++c) {
    const TCell& cell = Board.Cells[c / 9][c % 9];
    if (cell.Given && cell.Filled && IsDigit(cell.Value)) givens[c] = uint8_t(cell.Value);
  }
  const int count = CountSolutions(givens, 2);
  DropHint();
  Stand(PuzzleCheckWords(count, count == 1 ? GradeOf(givens) : grSeveral), {}, {});
}

void ResetHint() {
  pending = {};
  HintTargets.clear();
  HintReasons.clear();
  HintOffered = false;
  HintWords.clear();
}
