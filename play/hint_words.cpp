// Every sentence names the technique, its unit, its digit and the cell, in
// that order, so a player who hears it learns where to look first. The
// switches over techniques and grades list every case and no default, so a
// technique without words does not compile.
#include "play/hint_words.h"

#include <QStringList>
#include <algorithm>
#include <bit>

namespace {

// The values index the columns of the table in UnitWords, so their order must stay the order in
// which its forms are written.
enum TCase { csNominative, csGenitive, csLocative };

// Units are numbered 0..26: rows 0..8, columns 9..17, boxes 18..26. Dividing by 9 gives the kind
// and the remainder the number shown, from 1: unit 12 is kind 1, number 4, so the locative reads
// "w kolumnie 4". The locative form brings its own preposition, so callers add none.
QString UnitWords(int unit, TCase c) {
  static const char* const kinds[3][3] = {{"wiersz", "wiersza", "w wierszu"},
                                          {"kolumna", "kolumny", "w kolumnie"},
                                          {"kwadrat", "kwadratu", "w kwadracie"}};
  return QString("%1 %2").arg(kinds[unit / 9][c]).arg(unit % 9 + 1);
}

// "3", "3 i 8", "1, 3 i 8".
QString ListWords(const QStringList& items) {
  // Takes the empty list and the single item, so that items.back() below has an item to return and
  // no "i" stands without a left side.
  if (items.size() < 2) return items.join("");
  return QStringList(items.mid(0, items.size() - 1)).join(", ") + " i " + items.back();
}

// Bit d of the mask stands for digit d. Each pass reads the lowest set bit and digits &= digits -
// 1 clears it, so the digits come out ascending: a mask with bits 3 and 8 gives "3 i 8", and a
// mask of 0 gives an empty text.
QString DigitsWords(unsigned digits) {
  QStringList items;
  for (; digits; digits &= digits - 1) items << QString::number(std::countr_zero(digits));
  return ListWords(items);
}

// "w wierszach 2 i 5", "w kolumnach 3 i 8", or unit by unit where the kinds
// differ ("w wierszu 3 i kolumnie 6").
QString LinesWords(const std::vector<int>& units) {
  if (units.empty()) return {};
  static const char* const plural[3] = {"w wierszach", "w kolumnach", "w kwadratach"};
  // These forms lack the preposition that UnitWords puts in, since a mixed list gets a single "w"
  // in front of the whole: units 2 and 14 become "w wierszu 3 i kolumnie 6".
  static const char* const single[3] = {"wierszu", "kolumnie", "kwadracie"};
  const bool oneKind =
      std::all_of(units.begin(), units.end(), [&](int u) { return u / 9 == units[0] / 9; });
  QStringList items;
  for (int u : units)
    items << (oneKind ? QString::number(u % 9 + 1)
                      : QString("%1 %2").arg(single[u / 9]).arg(u % 9 + 1));
  // A lone unit counts as one kind too, so without this return it would get the plural heading: "w
  // wierszach 3".
  if (units.size() == 1) return UnitWords(units[0], csLocative);
  return oneKind ? QString("%1 %2").arg(plural[units[0] / 9], ListWords(items))
                 : "w " + ListWords(items);
}

// A fish's base lines, then its cover lines where the step carries them
// apart ("w wierszach 2 i 7 przez kolumny 3 i 8").
QString FishWords(const TStep& s, int n) {
  // n is how many base lines the fish has, 2 for an X-Wing and 3 for a Swordfish; units past the
  // first n are not worded, and the min keeps the copy inside a shorter list.
  const std::vector<int> base(s.units.begin(), s.units.begin() + std::min<int>(n, s.units.size()));
  QString words = LinesWords(base);
  if (s.cover.empty()) return words;
  QStringList cover;
  // The cover lines are said by number alone under one plural noun, taken from the first of them,
  // so they must all be of one kind. Cover units 11 and 16 read "przez kolumny 3 i 8".
  for (int u : s.cover) cover << QString::number(u % 9 + 1);
  static const char* const kinds[3] = {"wiersze", "kolumny", "kwadraty"};
  return words + QString(" przez %1 %2").arg(kinds[s.cover[0] / 9], ListWords(cover));
}

QString Capitalised(QString text) {
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

// " 5 w wierszu 3": a step's digits and units, where it has them.
QString OnWords(const TStep& s) {
  // Each part brings its own leading space, so the result can be appended straight to a
  // technique's name: digit 5 in unit 2 gives " na 5 w wierszu 3", and a step with neither digits
  // nor units leaves the name alone.
  QString words;
  if (s.digits) words += " na " + DigitsWords(s.digits);
  if (!s.units.empty()) words += " " + LinesWords(s.units);
  return words;
}

// The first node of a forcing step: its chain's or its first branch's.
const TLink* PremiseOf(const TStep& s) {
  // The pointer returned leads into the step itself, so it holds only while the step lives and its
  // chains stay unchanged. It is null when there is neither a chain nor a first branch with a
  // node, and callers check for that.
  if (!s.chain.empty()) return &s.chain.front();
  if (!s.branches.empty() && !s.branches.front().empty()) return &s.branches.front().front();
  return nullptr;
}

// Without a premise node the first cell of the pattern stands in for it; with no pattern either,
// the text is empty.
QString PremiseCell(const TStep& s) {
  const TLink* first = PremiseOf(s);
  if (first) return CellWords(CellPos(first->cell));
  return s.pattern.empty() ? QString() : CellWords(CellPos(s.pattern.front()));
}

// The pattern of a step without what it removes; a single's whole sentence.
QString PatternWords(const TStep& s) {
  const QString digits = DigitsWords(s.digits);
  const QString cell = CellWords(CellPos(s.cell));
  // Each case relies on what its technique fills in: the last-in-unit, hidden single and subset
  // cases read units[0] unchecked, and the two Blokada techniques units[1] as well. A step built
  // with fewer units would read past the end of the list.
  switch (s.technique) {
    case tqLastInUnit:
      return QString("%1: ostatnie wolne pole %2, brakuje %3")
          .arg(Capitalised(cell), UnitWords(s.units[0], csGenitive))
          .arg(s.digit);
    case tqHiddenSingle:
      // The digit takes %1 first; the two-argument arg then fills the lowest markers left, %2 and
      // %3, in one go.
      return QString("Cyfra %1 ma %2 tylko jedno miejsce: %3")
          .arg(s.digit)
          .arg(UnitWords(s.units[0], csLocative), cell);
    case tqNakedSingle:
      return QString("%1: w tym polu pasuje tylko %2").arg(Capitalised(cell)).arg(s.digit);
    case tqPointing:
    case tqClaiming:
      // units[0] is the unit whose places for the digits are meant and units[1] the one they are
      // confined to, as in "Blokada: 5 z kwadratu 3 tylko w wierszu 1". Swapping them would turn
      // the claim round.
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
    case tqXWing: return QString("X-Wing na %1 %2").arg(digits, FishWords(s, 2));
    case tqSwordfish: return QString("Swordfish na %1 %2").arg(digits, FishWords(s, 3));
    case tqXYWing:
    case tqXYZWing:
    case tqRemotePair:
    case tqUniqueRectangle1:
    case tqUniqueRectangle2:
    case tqAlsXz: return TechniqueName(s.technique) + " na " + digits;
    case tqSkyscraper:
    case tqTwoStringKite:
    case tqTurbotFish:
    case tqSimpleColouring:
    case tqXChain:
    case tqXYChain: return TechniqueName(s.technique) + OnWords(s);
    case tqBugPlusOne:
      return QString("BUG+1: poza polem %1 każde wolne pole ma dwie cyfry").arg(PremiseCell(s));
    case tqAlternatingChain: {
      const TLink* first = PremiseOf(s);
      return first ? QString("Łańcuch naprzemienny od %1 w polu %2")
                         .arg(first->digit)
                         .arg(CellWords(CellPos(first->cell)))
                   : QString("Łańcuch naprzemienny");
    }
    case tqCellForcing:
      return QString("Wymuszenie z pola %1: każda jego cyfra prowadzi do tego samego")
          .arg(PremiseCell(s));
    case tqUnitForcing: {
      const TLink* first = PremiseOf(s);
      // The digit comes from the premise node when there is one, otherwise from the lowest bit of
      // the step's mask.
      const int digit = first ? first->digit : std::countr_zero(unsigned(s.digits));
      return s.units.empty()
                 ? QString("Wymuszenie: każde miejsce %1 prowadzi do tego samego").arg(digit)
                 : QString("Wymuszenie: każde miejsce %1 %2 prowadzi do tego samego")
                       .arg(digit)
                       .arg(UnitWords(s.units[0], csLocative));
    }
    case tqNishio: {
      const TLink* first = PremiseOf(s);
      return first ? QString("Nishio: %1 w polu %2 prowadzi do sprzeczności")
                         .arg(first->digit)
                         .arg(CellWords(CellPos(first->cell)))
                   : QString("Nishio");
    }
    case tqDynamicForcing: return "Sieć wymuszeń z pola " + PremiseCell(s);
  }
  // Reached only by a value outside the listed techniques, as every case above returns.
  return {};
}

// The cells an elimination removes from, in its order.
std::vector<int> RemovalCells(const TStep& s) {
  // A cell that loses several digits is kept once, at its first appearance, so the size of the
  // result is a count of cells: removing 5 and 7 from one cell and 5 from another gives two, not
  // three.
  std::vector<int> cells;
  for (const TElimination& e : s.eliminations)
    if (std::find(cells.begin(), cells.end(), e.cell) == cells.end()) cells.push_back(e.cell);
  return cells;
}

// The union over all the cells, in the same bit form as TStep::digits so that RemovedWhat can
// compare the two. Which cell loses which digit is not kept: 5 from one cell and 7 from another
// reads "5 i 7".
unsigned RemovedDigits(const TStep& s) {
  unsigned digits = 0;
  for (const TElimination& e : s.eliminations) digits |= 1u << e.digit;
  return digits;
}

// "7", "ją" or "je" (the pattern's own digits), or for a hidden subset
// "inne cyfry".
QString RemovedWhat(const TStep& s) {
  const unsigned digits = RemovedDigits(s);
  // The pronoun points back at the pattern's digits, so it needs the pattern said before it. It is
  // used only when the two masks are equal; removing just one digit of a pair has that digit
  // named.
  if (digits == s.digits) return std::popcount(digits) == 1 ? "ją" : "je";
  const bool hidden = s.technique == tqHiddenPair || s.technique == tqHiddenTriple;
  // "Inne cyfry" is right only when nothing removed belongs to the subset; with any overlap the
  // digits are listed instead.
  if (hidden && !(digits & s.digits)) return "inne cyfry";
  return DigitsWords(digits);
}

// "5 stoi w polu wiersz 1, kolumna 2"; a group "5 stoi w wierszu 1 w
// kwadracie 3"; with holds false, "nie stoi".
QString NodeWords(const TLink& link, bool holds) {
  const QString verb = holds ? "stoi" : "nie stoi";
  if (link.group.empty())
    return QString("%1 %2 w polu %3").arg(link.digit).arg(verb, CellWords(CellPos(link.cell)));
  // Cells are numbered with X outer, so an equal remainder by 9 means the same row. A group that
  // is not in one row is worded as a column.
  const bool row = std::all_of(link.group.begin(), link.group.end(),
                               [&](int c) { return c % 9 == link.cell % 9; });
  const TCellPos at = CellPos(link.cell);
  // Turns the 1-based position into a unit number for UnitWords: a row group at Y 3 gives 2, a
  // column group at X 4 gives 9 + 4 - 1 = 12. Boxes start at 18.
  const int line = row ? at.Y - 1 : 9 + at.X - 1;
  return QString("%1 %2 %3 %4")
      .arg(link.digit)
      .arg(verb, UnitWords(line, csLocative), UnitWords(18 + BoxOf(link.cell), csLocative));
}

}  // namespace

// The row is Y and is said first, although TCellPos holds X first: X 2, Y 1 reads "wiersz 1,
// kolumna 2". Nearly every sentence here gets its cell from this, so the order stays the same
// throughout.
QString CellWords(TCellPos pos) {
  return QString("wiersz %1, kolumna %2").arg(pos.Y).arg(pos.X);
}

// The name alone, without digits or cells, which EliminationWords also uses in its shortest
// wordings. Pointing and claiming share one name, so the text can't serve to tell techniques
// apart.
QString TechniqueName(TTechnique technique) {
  switch (technique) {
    case tqLastInUnit: return "Ostatnie wolne pole";
    case tqHiddenSingle: return "Jedyne miejsce";
    case tqNakedSingle: return "Jedyna cyfra";
    case tqPointing:
    case tqClaiming: return "Blokada";
    case tqNakedPair: return "Naga para";
    case tqHiddenPair: return "Ukryta para";
    case tqNakedTriple: return "Naga trójka";
    case tqHiddenTriple: return "Ukryta trójka";
    case tqXWing: return "X-Wing";
    case tqXYWing: return "XY-Wing";
    case tqSwordfish: return "Swordfish";
    case tqXYZWing: return "XYZ-Wing";
    case tqSkyscraper: return "Drapacz chmur";
    case tqTwoStringKite: return "Latawiec";
    case tqTurbotFish: return "Turbot";
    case tqSimpleColouring: return "Kolorowanie";
    case tqRemotePair: return "Zdalne pary";
    case tqXChain: return "Łańcuch X";
    case tqXYChain: return "Łańcuch XY";
    case tqUniqueRectangle1: return "Prostokąt unikalności (typ 1)";
    case tqUniqueRectangle2: return "Prostokąt unikalności (typ 2)";
    case tqBugPlusOne: return "BUG+1";
    case tqAlternatingChain: return "Łańcuch naprzemienny";
    case tqAlsXz: return "ALS-XZ";
    case tqCellForcing: return "Wymuszenie z pola";
    case tqUnitForcing: return "Wymuszenie z miejsc cyfry";
    case tqNishio: return "Nishio";
    case tqDynamicForcing: return "Sieć wymuszeń";
  }
  return {};
}

QString StepWords(const TStep& step, bool removal) {
  // A step past the singles that removes nothing places a digit, and its pattern doesn't say
  // which, so the cell and digit follow an arrow whatever removal says. Singles are left out
  // because their pattern sentence already names both.
  if (step.eliminations.empty() && step.cell >= 0 && GradeOfTechnique(step.technique) != grSingles)
    return PatternWords(step) +
           QString(" → %1: %2").arg(CellWords(CellPos(step.cell))).arg(step.digit);
  if (!removal || step.eliminations.empty()) return PatternWords(step);
  return PatternWords(step) + ", " + RemovedWords(step);
}

QString OpenedSingleWords(const TStep& s) {
  const QString cell = CellWords(CellPos(s.cell));
  // Only these two singles can be opened by removed candidates, so only they are worded with
  // "teraz". A last free cell depends on the filled digits alone and keeps its usual sentence, as
  // does everything else.
  switch (s.technique) {
    case tqHiddenSingle:
      return QString("%1 ma teraz %2 tylko jedno miejsce: %3")
          .arg(s.digit)
          .arg(UnitWords(s.units[0], csLocative), cell);
    case tqNakedSingle:
      return QString("%1: zostało teraz tylko %2").arg(Capitalised(cell)).arg(s.digit);
    case tqLastInUnit:
    case tqPointing:
    case tqClaiming:
    case tqNakedPair:
    case tqHiddenPair:
    case tqNakedTriple:
    case tqHiddenTriple:
    case tqXWing:
    case tqXYWing:
    case tqSwordfish:
    case tqXYZWing:
    case tqSkyscraper:
    case tqTwoStringKite:
    case tqTurbotFish:
    case tqSimpleColouring:
    case tqRemotePair:
    case tqXChain:
    case tqXYChain:
    case tqUniqueRectangle1:
    case tqUniqueRectangle2:
    case tqBugPlusOne:
    case tqAlternatingChain:
    case tqAlsXz:
    case tqCellForcing:
    case tqUnitForcing:
    case tqNishio:
    case tqDynamicForcing: return StepWords(s);
  }
  return {};
}

// The short form: a count of cells and possibly a pronoun, for the status line after the pattern.
// After "z" the genitive plural "pól" suits every count but 1.
QString RemovedWords(const TStep& s) {
  const int n = int(RemovalCells(s).size());
  return QString("usuwa %1 z %2 %3").arg(RemovedWhat(s)).arg(n).arg(n == 1 ? "pola" : "pól");
}

// Spells out every digit and cell and uses no pronoun, so it can also stand far from the pattern,
// as after "Zatem" at the end of a chain's words.
QString RemovalWords(const TStep& step) {
  QStringList cells;
  for (int c : RemovalCells(step)) cells << CellWords(CellPos(c));
  return QString("usuwa %1 z %2 %3")
      .arg(DigitsWords(RemovedDigits(step)), cells.size() == 1 ? "pola" : "pól", ListWords(cells));
}

QString ChainWords(const TChain& chain) {
  // A strong first node starts the chain false, a weak one true; after it,
  // a strong link makes its node true and a weak one false.
  QStringList clauses;
  // The truth of the first node is the reverse of its strong flag. With flags strong, strong, weak
  // the nodes are false, true, false: "jeśli A nie stoi, to B stoi; jeśli B stoi, to C nie stoi".
  bool before = !chain.empty() && !chain.front().strong;
  for (size_t i = 1; i < chain.size(); ++i) {
    const bool now = chain[i].strong;
    clauses << QString("jeśli %1, to %2")
                   .arg(NodeWords(chain[i - 1], before), NodeWords(chain[i], now));
    // The conclusion of this clause becomes the premise of the next, which is what joins the
    // clauses into one argument.
    before = now;
  }
  // A chain of fewer than two nodes has no clause, so the text is empty; BranchesWords relies on
  // that to notice a branch of one node.
  return clauses.join("; ");
}

QString BranchesWords(const std::vector<TChain>& branches) {
  QStringList said;
  for (size_t i = 0; i < branches.size(); ++i) {
    const TChain& b = branches[i];
    QString words = ChainWords(b);
    // A branch of one node has no link to tell, so its premise is said by itself, with the same
    // reversed reading of the first node's flag as in ChainWords.
    if (words.isEmpty() && !b.empty()) words = "jeśli " + NodeWords(b.front(), !b.front().strong);
    // Each branch closes with its own full stop, which is why EliminationWords adds one after
    // ChainWords but not after this text.
    said << QString("Gałąź %1: %2.").arg(i + 1).arg(words);
  }
  return said.join(" ");
}

// Worded in the genitive to follow " od " in EliminationWords, which leaves that word out when the
// text is empty. A group is named by its link's cell only.
QString StartWords(const TChain& chain) {
  if (chain.empty()) return {};
  const TLink& first = chain.front();
  if (first.group.empty()) return "pola " + CellWords(CellPos(first.cell));
  return "grupy " + CellWords(CellPos(first.cell));
}

QString InTheWayWords(const std::vector<TCellPos>& cells, const TBoard& board) {
  // A single digit is read from the board, so the words must be made while it still stands there;
  // PlanHint does so before the next H takes it out. Several are only counted, and the sentence
  // leans on the marks drawn on the plan's targets.
  if (cells.size() == 1)
    return QString("Brak rozwiązania: przeszkadza %1 (%2); H ją usunie")
        .arg(board(cells[0].X, cells[0].Y).Value)
        .arg(CellWords(cells[0]));
  return QString("Brak rozwiązania: przeszkadzają zaznaczone cyfry (%1); H je usunie")
      .arg(cells.size());
}

QString GuessWords(TCellPos cell, int digit, bool severalSolutions, bool assistant) {
  const QString where = CellWords(cell);
  // The assistant's wording applies only when there are several solutions; with one, the mode
  // makes no difference, so this test has to precede the plain severalSolutions one.
  if (severalSolutions && assistant)
    return QString("Kilka rozwiązań: wstaw zakładkę i spróbuj %1 (%2)").arg(digit).arg(where);
  if (severalSolutions)
    return QString("Kilka rozwiązań, logika nie wystarczy: spróbuj %1 (%2)").arg(digit).arg(where);
  return QString("Sama logika tu nie wystarczy: spróbuj %1 (%2)").arg(digit).arg(where);
}

QString NoSolutionWords() {
  return "Ta łamigłówka nie ma rozwiązania";
}

// SayPuzzleCheck stops counting at 2, so a 2 means "two or more" and the last sentence gives no
// number. The grade is read only for exactly one solution; otherwise the caller passes an empty
// one.
QString PuzzleCheckWords(int solutions, TPuzzleGrade grade) {
  if (solutions == 0) return NoSolutionWords();
  if (solutions == 1) return "Łamigłówka ma jedno rozwiązanie, stopień: " + GradeWords(grade);
  return "Łamigłówka ma więcej niż jedno rozwiązanie";
}

QString GradeName(TGrade grade) {
  switch (grade) {
    case grSingles: return "same pojedyncze";
    case grPairs: return "pary i blokady";
    case grFishWings: return "ryby i skrzydła";
    case grChains: return "łańcuchy";
    case grForcing: return "łańcuchy wymuszające";
    case grSeveral: return "kilka rozwiązań";
  }
  return {};
}

QString GradeWords(TPuzzleGrade grade) {
  // Several solutions are said without a rating. Otherwise the rating is held in tenths and split
  // by integer division: 47 gives 4 and 7, shown as "4.7".
  if (grade.grade == grSeveral) return GradeName(grade.grade);
  return QString("%1, %2.%3")
      .arg(GradeName(grade.grade))
      .arg(grade.rating / 10)
      .arg(grade.rating % 10);
}
