// Each shortcut stands for a click on one label of the side menu and goes
// through the label's own handler. The window holds keys while a command
// runs, as it holds clicks, so a shortcut never starts inside a command.
#include "ui/shortcuts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include "platform/clipboard_read.h"
#include "platform/cues.h"
#include "platform/gate.h"
#include "play/boardfile.h"
#include "play/clipboard.h"
#include "play/hint.h"
#include "play/history.h"
#include "play/lit.h"
#include "play/notes.h"
#include "play/pause.h"
#include "play/print.h"
#include "play/state.h"
#include "play/status.h"
#include "ui/UGlowny.h"
#include "ui/help.h"
#include "ui/keeping.h"

namespace {

// The clipboard's text, read within a second whatever its owner does.
void PasteCommand() {
  const TClipboardRead read = ReadClipboardText();
  if (read.Verdict == cvText && !read.Text.isEmpty()) {
    TakePuzzleText(read.Text);
    return;
  }
  HidePopups();
  ShowStatus(read.Verdict == cvNoAnswer ? "Schowek nie odpowiada" : "W schowku nie ma tekstu");
}

void CopyCommand(TLineCells cells) {
  const QString line = CopyText(cells);
  if (!line.isEmpty()) QGuiApplication::clipboard()->setText(line);
}

}  // namespace

bool IsHintKey(const QKeyEvent* e) {
  const QKeyCombination key = e->keyCombination();
  return key == QKeyCombination(Qt::Key_H) || key == QKeyCombination(Qt::ShiftModifier, Qt::Key_H);
}

bool RunShortcut(const QKeyEvent* e, bool repeat) {
  const TFGlowny& f = *FGlowny;
  const QKeyCombination key = e->keyCombination();
  if (key == QKeyCombination(Qt::Key_F1)) {
    if (!repeat && TakesPress(f.LPomoc)) OpenHelpPage();
    return true;
  }
  if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_S)) {
    if (!repeat && TakesPress(f.LZapiszStanPlanszy) && SaveEnabled) SaveCommand();
    return true;
  }
  if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_O)) {
    if (!repeat && TakesPress(f.LWczytajPlansze)) LoadCommand();
    return true;
  }
  // "Drukuj" prints the board shown whether or not EDYCJA stands open.
  if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_P)) {
    if (!repeat) PrintCommand();
    return true;
  }
  if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_Q)) {
    if (!repeat && TakesPress(f.LClose)) FGlowny->LCloseClick();
    return true;
  }
  if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_Z)) {
    if (!repeat) UndoStep();
    return true;
  }
  if (key == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z) ||
      key == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)) {
    if (!repeat) RedoStep();
    return true;
  }
  if (key == QKeyCombination(Qt::Key_N) || key == QKeyCombination(Qt::ShiftModifier, Qt::Key_N) ||
      key == QKeyCombination(Qt::Key_Insert)) {
    if (!repeat) ToggleNoteMode();
    return true;
  }
  if (key == QKeyCombination(Qt::Key_W) || key == QKeyCombination(Qt::ShiftModifier, Qt::Key_W)) {
    if (!repeat) FillNotes();
    return true;
  }
  if (key == QKeyCombination(Qt::Key_P) || key == QKeyCombination(Qt::ShiftModifier, Qt::Key_P)) {
    if (!repeat) PauseGame();
    return true;
  }
  if (key == QKeyCombination(Qt::Key_L)) {
    if (!repeat) LightNextDigit();
    return true;
  }
  // Z, for "zostało": Shift+L and Ctrl+L never reach the game while Orca runs.
  if (key == QKeyCombination(Qt::Key_Z) || key == QKeyCombination(Qt::ShiftModifier, Qt::Key_Z)) {
    if (!repeat) SayDigitsLeft();
    return true;
  }
  if (IsHintKey(e)) {
    if (!repeat) HintCommand();
    return true;
  }
  if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_R)) {
    if (!repeat) ResumeKeptGame();
    return true;
  }
  if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_V)) {
    if (!repeat) PasteCommand();
    return true;
  }
  if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_C)) {
    if (!repeat) CopyCommand(lcGivens);
    return true;
  }
  if (key == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_C)) {
    if (!repeat) CopyCommand(lcAsItStands);
    return true;
  }
  return false;
}
