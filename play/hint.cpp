// The hint's plan is made afresh at each first H from the board's digits, so
// no state of the solver outlives it; the plan and its stage are kept with
// the history state they were made on, and any other change of the board
// makes them stale. Showing a stage words it for the status line as it
// stands, then hands it to the view.
#include "play/hint.h"

#include <memory>
#include <utility>

#include "play/clock.h"
#include "play/commands.h"
#include "play/hint_plan.h"
#include "play/hint_words.h"
#include "play/history.h"
#include "play/input.h"
#include "play/notes.h"
#include "play/placement.h"
#include "play/state.h"
#include "play/status.h"
#include "play/typo.h"
#include "play/view.h"
#include "solver.h"
#include "techniques.h"

std::vector<TCellPos> HintTargets;
std::vector<TCellPos> HintReasons;
std::vector<TElimination> HintRemovals;
std::vector<TChain> HintChains;
bool HintOffered = false;
QString HintWords;

namespace {

// The plan of the hint that stands, the stage shown, and on which state of
// the board it was decided; the state is held, so no later state can take
// its address.
struct TPending {
  std::shared_ptr<const TSnapshot> at;
  THintPlan plan;
  size_t stage = 0;
};
TPending pending;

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

// Whether the status line, with the hint's words in it, fits its line.
bool Fits(const QString& words) {
  const QString before = std::exchange(HintWords, words);
  const bool fits = View->FitsStatusLine(StandingText());
  HintWords = before;
  return fits;
}

// The marks, the chain and the words go; the cells they covered are drawn
// as the state has them.
void ClearMarks() {
  const std::vector<TCellPos> marked = std::exchange(HintTargets, {});
  const std::vector<TCellPos> reasons = std::exchange(HintReasons, {});
  const bool said = !std::exchange(HintWords, QString()).isEmpty();
  HintRemovals.clear();
  if (!std::exchange(HintChains, {}).empty()) View->HintChain({}, {});
  if (!marked.empty() || !reasons.empty()) {
    View->HintMarks({}, {});
    for (TCellPos pos : marked) ShowCell(pos);
    for (TCellPos pos : reasons) ShowCell(pos);
  }
  if (said) ShowStandingStatus();
}

// The stage's words stand in the status line, in the form that fits it; a
// screen reader hears them whole.
void Stand(const THintStage& stage) {
  HintTargets = stage.targets;
  HintReasons = stage.reasons;
  HintRemovals = stage.removed;
  HintWords = stage.shortWords;
  if (!HintTargets.empty() || !HintReasons.empty()) View->HintMarks(HintTargets, HintReasons);
  if (!stage.chain.empty() || !stage.branches.empty()) {
    HintChains = stage.chain.empty() ? stage.branches : std::vector<TChain>{stage.chain};
    View->HintChain(stage.chain, stage.branches);
  }
  ShowStandingStatus();
  View->Told(stage.words);
}

void ShowStage(size_t index) {
  ClearMarks();
  pending.stage = index;
  WordStage(pending.plan, index, Fits);
  Stand(pending.plan.stages[index]);
}

// The hint's eliminations out of the player's notes, as one step of the
// history; nothing where no note holds them.
void TakeOutOfNotes(const std::vector<TElimination>& eliminations) {
  bool changed = false;
  for (const TElimination& e : eliminations) {
    const TCellPos pos = CellPos(e.cell);
    if (!Noted(pos, e.digit)) continue;
    NotesAt(pos) &= uint16_t(~(1u << e.digit));
    ShowCell(pos);
    changed = true;
  }
  if (!changed) return;
  RecordStep();
  pending.at = Shown();
}

void CarryOut(THintNext next) {
  const TPending done = std::exchange(pending, {});
  DropHint();
  if (next == hnPlace) {
    View->Frame(Cursor, fkErase);
    Cursor = done.plan.cell;
    View->Frame(Cursor, fkCursor);
    HintPlaced = true;
    EnterDigit(done.plan.cell, done.plan.digit);
    return;
  }
  if (next != hnTakeOut || done.plan.out.empty()) return;
  for (TCellPos pos : done.plan.out) {
    TakeDigit(pos);
    if (pos == Cursor) View->Frame(Cursor, fkCursor);
  }
  RecordStep();
}

void Advance() {
  const THintNext next = pending.plan.stages[pending.stage].next;
  switch (next) {
    case hnNotesNextStage:
      TakeOutOfNotes(pending.plan.eliminations);
      ShowStage(pending.stage + 1);
      return;
    case hnNextStage: ShowStage(pending.stage + 1); return;
    case hnPlace:
    case hnTakeOut:
    case hnNothing: CarryOut(next); return;
  }
}

}  // namespace

void HintCommand() {
  HidePopups();
  if (!InputAllowed() || (PlayMode != pmGame && PlayMode != pmAssist)) return;
  if (std::exchange(HintOffered, false)) ShowStandingStatus();
  if (pending.at && pending.at == Shown() && !HintWords.isEmpty()) {
    Advance();
    return;
  }
  DropHint();
  CountHint();
  THintPlan plan = PlanHint(Board, PlayMode, NoteMode);
  if (plan.stages.empty()) return;
  pending.at = Shown();
  pending.plan = std::move(plan);
  ShowStage(0);
}

void DropHint() {
  pending = {};
  ClearMarks();
}

void SayPuzzleCheck() {
  const TPuzzle givens = GivensOf(Board);
  const int count = CountSolutions(givens, 2);
  DropHint();
  const std::vector<TCellPos> typo = count == 0 ? GivensInTheWay(givens) : std::vector<TCellPos>{};
  THintStage said;
  if (!typo.empty()) {
    said.reasons = typo;
    said.words = TypoWords(typo);
    said.shortWords = Fits(said.words) ? said.words : TypoShortWords();
  } else {
    said.words = said.shortWords =
        PuzzleCheckWords(count, count == 1 ? RateOf(givens) : TPuzzleGrade{});
  }
  Stand(said);
}

void ResetHint() {
  pending = {};
  HintRemovals.clear();
  HintChains.clear();
  HintTargets.clear();
  HintReasons.clear();
  HintOffered = false;
  HintWords.clear();
}
