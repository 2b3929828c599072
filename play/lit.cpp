// The light is a meaning of the view, which lights the cells as it draws
// them; the state of play only says which digit and what is left of it.
#include "play/lit.h"

#include <QString>
#include <QStringList>
#include <algorithm>

#include "board.h"
#include "play/state.h"
#include "play/status.h"
#include "play/view.h"

int LitDigit = 0;

// The verb agrees with the count of digits (cyfry) left: została 1,
// zostały 2 to 4, zostało 0 and 5 to 9.
QString LeftWords(int left) {
  const char* verb = left == 1 ? "została" : left >= 2 && left <= 4 ? "zostały" : "zostało";
  return QString("%1 %2").arg(verb).arg(left);
}

int DigitCount(int digit) {
  int n = 0;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y)
      if (Board(x, y).Filled && Board(x, y).Value == digit) ++n;
  return n;
}

int DigitsLeft(int digit) {
  return std::max(0, 9 - DigitCount(digit));
}

QString LitWords(int digit) {
  return QString("cyfra %1: %2 na planszy, %3")
      .arg(digit)
      .arg(DigitCount(digit))
      .arg(LeftWords(DigitsLeft(digit)));
}

bool LightDigit(int digit) {
  if (!InputAllowed() || digit < 0 || digit > 9) return false;
  if (digit != LitDigit) {
    LitDigit = digit;
    View->Lit(digit);
  }
  ShowStatus(digit ? LitWords(digit) : QString("Podświetlenie zgaszone"));
  return true;
}

bool LightNextDigit() {
  if (!InputAllowed()) return false;
  const TCell& under = Board(Cursor.X, Cursor.Y);
  const bool onBoard = IsDigit(Cursor.X) && IsDigit(Cursor.Y);
  if (onBoard && under.Filled && IsDigit(under.Value) && under.Value != LitDigit)
    return LightDigit(under.Value);
  return LightDigit(LitDigit == 9 ? 0 : LitDigit + 1);
}

bool PutOutLight() {
  if (!LitDigit || !InputAllowed()) return false;
  return LightDigit(0);
}

void SayDigitsLeft() {
  if (!BoardShown || Paused) return;
  QStringList parts;
  for (int d = 1; d <= 9; ++d) parts << QString("%1: %2").arg(d).arg(DigitsLeft(d));
  ShowStatus("Zostało: " + parts.join(", "));
}
