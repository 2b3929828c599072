// The status line's texts.
#include "play/status.h"

#include <QString>

#include "play/notes.h"
#include "play/view.h"

bool ResumeOffered = false;
QString SolvedWords;

void ShowStatus(const QString& text) {
  View->Status(text);
}

void ShowStandingStatus() {
  QString text = SolvedWords;
  const auto add = [&text](const QString& part) { text += (text.isEmpty() ? "" : " · ") + part; };
  if (NoteMode) add("Notatki");
  if (ResumeOffered) add("Ctrl+R: wróć do przerwanej gry");
  View->StandingStatus(text);
}
