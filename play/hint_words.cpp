// Every sentence names the technique, its unit, its digit and the cell, in
// that order, so a player who hears it learns where to look first.
#include "play/hint_words.h"

#include <QStringList>
#include <algorithm>
#include <bit>

namespace {

enum TCase { csNominative, csGenitive, csLocative };

QString UnitWords(int unit, TCase c) {
  static const char* const kinds[3][3] = {{"wiersz", "wiersza", "w wierszu"},
                                          {"kolumna", "kolumny", "w kolumnie"},
                                          {"kwadrat", "kwadratu", "w kwadracie"}};
  return QString("%1 %2").arg(kinds[unit / 9][c]).arg(unit % 9 + 1);
}

// "3", "3 i 8", "1, 3 i 8".
QString ListWords(const QStringList& items) {
  if (items.size() < 2) return items.join("");
  return QStringList(items.mid(0, items.size() - 1)).join(", ") + " i " + items.back();
}

QString DigitsWords(unsigned digits) {
  QStringList items;
  for (; digits; digits &= digits - 1) items << QString::number(std::countr_zero(digits));
  return ListWords(items);
}

// "w wierszach 2 i 5" for the first n units of the step, all of one kind.
QString LinesWords(const TStep& step, int n) {
  QStringList numbers;
  for (int i = 0; i < n; ++i) numbers << QString::number(step.units[i] % 9 + 1);
  return QString(step.units[0] < 9 ? "w wierszach %1" : "w kolumnach %1").arg(ListWords(numbers));
}

QString Capitalised(QString text) {
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

QString SingleWords(const TStep& s) {
  const QString cell = CellWords(CellPos(s.cell));
  switch (s.technique) {
    case tqLastInUnit:
      return QString("%1: ostatnie wolne pole %2, brakuje %3")
          .arg(Capitalised(cell), UnitWords(s.units[0], csGenitive))
          .arg(s.digit);
    case tqHiddenSingle:
      return QString("Cyfra %1 ma %2 tylko jedno miejsce: %3")
          .arg(s.digit)
          .arg(UnitWords(s.units[0], csLocative), cell);
    default: return QString("%1: w tym polu pasuje tylko %2").arg(Capitalised(cell)).arg(s.digit);
  }
}

// The pattern of an elimination, without what it removes.
QString PatternWords(const TStep& s) {
  const QString digits = DigitsWords(s.digits);
  switch (s.technique) {
    case tqPointing:
    case tqClaiming:
      return QString("Blokada: %1 z %2 tylko %3")
          .arg(digits, UnitWords(s.units[0], csGenitive), UnitWords(s.units[1], csLocative));
    case tqNakedPair:
      return QString("Naga para %1 %2").arg(digits, UnitWords(s.units[0], csLocative));
    case tqHiddenPair:
      return QString("Ukryta para %1 %2").arg(digits, UnitWords(s.units[0], csLocative));
    case tqNakedTriple:
      return QString("Naga trójka %1 %2").arg(digits, UnitWords(s.units[0], csLocative));
    case tqHiddenTriple:
      return QString("Ukryta trójka %1 %2").arg(digits, UnitWords(s.units[0], csLocative));
    case tqXWing: return QString("X-Wing na %1 %2").arg(digits, LinesWords(s, 2));
    case tqSwordfish: return QString("Swordfish na %1 %2").arg(digits, LinesWords(s, 3));
    default: return QString("XY-Wing na %1").arg(digits);
  }
}

// "usuwa 7 z 3 pól", "usuwa je z 2 pól", "usuwa inne cyfry z 2 pól".
QString RemovedWords(const TStep& s) {
  unsigned digits = 0;
  std::vector<int> cells;
  for (const TElimination& e : s.eliminations) {
    digits |= 1u << e.digit;
    if (std::find(cells.begin(), cells.end(), e.cell) == cells.end()) cells.push_back(e.cell);
  }
  QString what = DigitsWords(digits);
  if (digits == s.digits)
    what = std::popcount(digits) == 1 ? "ją" : "je";  // the pattern's own digits
  else if (!(digits & s.digits))
    what = "inne cyfry";
  const int n = int(cells.size());
  return QString("usuwa %1 z %2 %3").arg(what).arg(n).arg(n == 1 ? "pola" : "pól");
}

}  // namespace

QString CellWords(TCellPos pos) {
  return QString("wiersz %1, kolumna %2").arg(pos.Y).arg(pos.X);
}

QString StepWords(const std::vector<TStep>& steps, bool removal) {
  const TStep& last = steps.back();
  if (steps.size() == 1) return SingleWords(last);
  const TStep& opening = steps[steps.size() - 2];
  const QString pattern =
      removal ? PatternWords(opening) + ", " + RemovedWords(opening) : PatternWords(opening);
  return QString("%1 → %2: %3").arg(pattern, CellWords(CellPos(last.cell))).arg(last.digit);
}

QString InTheWayWords(const std::vector<TCellPos>& cells, const TBoard& board) {
  if (cells.size() == 1)
    return QString("Brak rozwiązania: przeszkadza %1 (%2); H ją usunie")
        .arg(board(cells[0].X, cells[0].Y).Value)
        .arg(CellWords(cells[0]));
  return QString("Brak rozwiązania: przeszkadzają zaznaczone cyfry (%1); H je usunie")
      .arg(cells.size());
}

QString GuessWords(TCellPos cell, int digit, bool severalSolutions, bool assistant) {
  const QString where = CellWords(cell);
  if (severalSolutions && assistant)
    return QString("Kilka rozwiązań: wstaw zakładkę i spróbuj %1 (%2)").arg(digit).arg(where);
  if (severalSolutions)
    return QString("Kilka rozwiązań, logika nie wystarczy: spróbuj %1 (%2)").arg(digit).arg(where);
  return QString("Sama logika tu nie wystarczy: spróbuj %1 (%2)").arg(digit).arg(where);
}

QString NoSolutionWords() {
  return "Ta łamigłówka nie ma rozwiązania";
}

QString PuzzleCheckWords(int solutions, TGrade grade) {
  if (solutions == 0) return NoSolutionWords();
  if (solutions == 1) return "Łamigłówka ma jedno rozwiązanie, stopień: " + GradeName(grade);
  return "Łamigłówka ma więcej niż jedno rozwiązanie";
}

QString GradeName(TGrade grade) {
  switch (grade) {
    case grSingles: return "same pojedyncze";
    case grPairs: return "pary i blokady";
    case grFishWings: return "ryby i skrzydła";
    case grChains: return "łańcuchy";
    case grForcing: return "łańcuchy wymuszające";
    default: return "kilka rozwiązań";
  }
}
