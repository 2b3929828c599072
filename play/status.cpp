// The status line's texts.
#include "play/status.h"

#include <QString>
#include <QStringList>

#include "play/hint.h"
#include "play/notes.h"
#include "play/state.h"
#include "play/view.h"

// StandingText reads these afresh at each call, so a change to one reaches the status line with
// the next ShowStandingStatus.
bool ResumeOffered = false;
QString ClashWords;
QString SolvedWords;

void ShowStatus(const QString& text) {
  View->Status(text);
}

void ShowStandingStatus() {
  View->StandingStatus(StandingText());
}

void OfferHintAfterIdling() {
  if (!InputAllowed() || (PlayMode != pmGame && PlayMode != pmAssist)) return;
  // HintOffered, once set, makes repeated idle calls stop here.
  if (HintOffered || !HintWords.isEmpty()) return;
  HintOffered = true;
  ShowStandingStatus();
}

QString StandingText() {
  // Clash words come before even the pause line, and each of the two stands alone. The rest are
  // joined: note mode with a hint on offer gives "Notatki · H: podpowiedź".
  if (!ClashWords.isEmpty()) return ClashWords;
  QStringList parts;
  if (Paused) return "Pauza: dowolny klawisz wraca do gry";
  if (!SolvedWords.isEmpty()) parts << SolvedWords;
  if (NoteMode) parts << "Notatki";
  if (!HintWords.isEmpty())
    parts << HintWords;
  else if (HintOffered)
    parts << "H: podpowiedź";
  if (ResumeOffered) parts << "Ctrl+R: wróć do przerwanej gry";
  return parts.join(" · ");
}
