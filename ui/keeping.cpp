// Keeping runs from the event loop, never inside a command: a command that is
// still running (a sweep, a clash's second, a dialog) has a state half made.
// What a command changed is taken as it ends, a cheap copy; the file image is
// made from it once the store is free, or at once when the next command
// begins a wait, so no wait is added to what a kill can lose.
#include "ui/keeping.h"

#include <QDir>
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

// The longest the start-up read may hold the window, as for a board file.
constexpr int kStartReadLimit = 1000;

bool keeping = false;              // this window keeps the game: it holds the lock
bool keepPending = false;          // the state of play changed since it was taken
bool taken = false;                // what was taken has not gone to the store yet
std::optional<TKeptGame> offered;  // the interrupted game, while it is offered
bool lookDue = false;              // a timer will look for a keep to make

bool Keeps() {
  return keeping && !ResumeOffered;
}

void Take() {
  if (!std::exchange(keepPending, false)) return;
  TakeKeptGame();
  taken = true;
}

void Hand() {
  if (std::exchange(taken, false)) KeepState(TakenBytes());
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

// As a command ends, and at a look. The file image of a long history is tens
// of kilobytes: while the store is still busy with an earlier one it is not
// made, and one look a little later makes it once for the whole burst of
// changes. A look that comes during a command leaves it to the command's end.
void KeepNow() {
  if (!Keeps() || CommandRunning()) return;
  Take();
  if (!taken) return;
  if (StateStoreOccupied())
    LookIn(30);
  else
    Hand();
}

// A command begins with a change made outside any command still untaken.
void CommandStarts() {
  if (Keeps()) Take();
}

// A wait begins: the game as the window showed it before this command goes
// to the store now, and is written as soon as the store's rest allows.
void WaitStarts() {
  if (Keeps()) Hand();
}

// Names a file of the state folder in the status line by its name alone, which
// fits the line, and to the screen reader by its whole path.
void SayNaming(const QString& text, const QString& path) {
  const QString name = QFileInfo(path).fileName();
  FGlowny->WindowView.StatusSaying(text.arg(name), text.arg(QDir::toNativeSeparators(path)));
}

// A file that is no kept game of this build is left for the player to look
// at, under another name, and play starts as if there were none.
void SetAside(const QString& text) {
  const QString moved = SetStateAside();
  if (moved.isEmpty())
    ShowStatus("Zapisana gra jest uszkodzona i nie da się jej odłożyć");
  else
    SayNaming(text, moved);
}

const char kDamaged[] = "Zapisana gra była uszkodzona, odłożona jako „%1”";
const char kNotRegular[] = "Zapisana gra to nie zwykły plik, odłożona jako „%1”";

}  // namespace

void StartKeeping() {
  keeping = keepPending = taken = lookDue = false;
  offered.reset();
  SetCommandStartHook(CommandStarts);
  SetWaitStartHook(WaitStarts);
  SetCommandEndHook(KeepNow);
  SetStateErrorReport(
      [](const QString& reason) { ShowStatus("Gra nie będzie zachowana: " + reason); });
  const TStateFile file = OpenStateStore(MaxKeptGameSize(), kStartReadLimit);
  switch (file.Kind) {
    case TStateFile::sfHeld:
      ShowStatus("Grę zachowuje już inne okno; ta nie będzie zachowana");
      return;
    case TStateFile::sfTooSlow:
      ShowStatus("Zapisana gra czytała się za długo; ta nie będzie zachowana");
      return;
    case TStateFile::sfNoFolder: ShowStatus("Gra nie będzie zachowana: " + file.Reason); return;
    default: break;
  }
  keeping = true;
  if (file.Kind == TStateFile::sfNone) return;
  if (file.Kind == TStateFile::sfNotRegular) {
    SetAside(kNotRegular);
    return;
  }
  if (file.Kind != TStateFile::sfRead) {
    SetAside(kDamaged);
    return;
  }
  TKeptRead read = ReadKeptGame(file.Bytes);
  if (read.Verdict != kvRead) {
    SetAside(kDamaged);
    return;
  }
  TakeBests(read.Game);
  if (!WorthResuming(read.Game)) return;
  offered = std::move(read.Game);
  ResumeOffered = true;
  ShowStandingStatus();
}

void KeepSoon() {
  if (keepPending || !Keeps()) return;
  keepPending = true;
  // A change made by a command is taken as the command ends; one made from
  // the event loop (a timer's) at the loop's next turn.
  if (!CommandRunning()) LookIn(0);
}

void KeepAtOnce() {
  if (!Keeps()) return;
  keepPending = true;
  Take();
  Hand();
}

bool ResumeKeptGame() {
  if (!ResumeOffered || !offered) return false;
  const TKeptGame game = std::move(*offered);
  offered.reset();
  ResumeGame(game);
  return true;
}

void FinishKeeping() {
  if (Keeps()) {
    // A board in play is kept once more as the window closes, with the time
    // its clock has run since the last change. A command cut short by the
    // close has a state half made: what it began from was taken as it began.
    if (PlayMode != pmNone && BoardShown) keepPending = true;
    if (!CommandRunning()) Take();
    Hand();
  }
  WaitStateKept();
  // From here another window may keep: this one writes no more.
  keeping = false;
  ReleaseStateLock();
}
