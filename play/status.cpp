// The status line's texts.
#include "play/status.h"

#include <QString>

#include "play/notes.h"
#include "play/view.h"

bool ResumeOffered = false;

void ShowStatus(const QString& text) {
  View->Status(text);
}

void ShowStandingStatus() {
  QString text;
  if (NoteMode) text = "Notatki";
  if (ResumeOffered)
    text += QString(text.isEmpty() ? "" : " · ") + "Ctrl+R: wróć do przerwanej gry";
  View->StandingStatus(text);
}
