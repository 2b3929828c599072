// Keeping runs from the event loop, never inside a command: a command that is
// still running (a sweep, a clash's second, a dialog) has a state half made,
// and the write waits for it to end.
#include "ui/keeping.h"

#include <QFileInfo>
#include <QTimer>
#include <optional>
#include <utility>

#include "platform/gate.h"
#include "platform/state_store.h"
#include "play/kept.h"
#include "play/state.h"
#include "play/status.h"
#include "ui/UGlowny.h"

namespace {

bool keepPending = false;
std::optional<TKeptGame> offered;  // the interrupted game, while it is offered
bool lookDue = false;              // a timer will look for a keep to make

void Keep() {
  keepPending = false;
  KeepState(KeptBytes());
}

void KeepNow();

// One look at a time is due, whichever asked for it.
void LookIn(int ms) {
  if (!std::exchange(lookDue, true))
    QTimer::singleShot(ms, FGlowny, [] {
      lookDue = false;
      KeepNow();
    });
}

// The file image of a long history is tens of kilobytes: while the store
// is still busy with an earlier one it is not made, and one look a little
// later makes it once for the whole burst of changes.
void KeepNow() {
  if (!keepPending || ResumeOffered) return;
  if (CommandRunning() || StateStoreOccupied())
    LookIn(30);
  else
    Keep();
}

// A file that is no kept game of this build is left for the player to look
// at, under another name, and play starts as if there were none.
void SetAside() {
  const QString moved = SetStateAside();
  ShowStatus(moved.isEmpty() ? "Zapisana gra jest uszkodzona i nie da się jej odłożyć"
                             : "Zapisana gra była uszkodzona; odłożono ją jako „" +
                                   QFileInfo(moved).fileName() + "”");
}

}  // namespace

void StartKeeping() {
  keepPending = false;
  lookDue = false;
  offered.reset();
  SetCommandEndHook(KeepNow);
  SetStateErrorReport(
      [](const QString& reason) { ShowStatus("Gra nie będzie zachowana: " + reason); });
  const TStateFile file = ReadStateFile(MaxKeptGameSize());
  if (file.Kind == TStateFile::sfNone) return;
  if (file.Kind != TStateFile::sfRead) {
    SetAside();
    return;
  }
  TKeptRead read = ReadKeptGame(file.Bytes);
  if (read.Verdict != kvRead) {
    SetAside();
    return;
  }
  if (!WorthResuming(read.Game)) return;
  offered = std::move(read.Game);
  ResumeOffered = true;
  ShowStandingStatus();
}

void KeepSoon() {
  if (keepPending || ResumeOffered) return;
  keepPending = true;
  // A change made by a command is kept as the command ends; one made from
  // the event loop (a timer's) at the loop's next turn.
  if (!CommandRunning()) LookIn(0);
}

bool ResumeKeptGame() {
  if (!ResumeOffered || !offered) return false;
  const TKeptGame game = std::move(*offered);
  offered.reset();
  ResumeGame(game);
  return true;
}

void FinishKeeping() {
  // A board in play is kept once more as the window closes, with the time
  // its clock has run since the last change.
  if (PlayMode != pmNone && BoardShown) keepPending = true;
  if (keepPending && !ResumeOffered && !CommandRunning()) Keep();
  WaitStateKept();
}
