// The print command and the two booklets it can print. New puzzles are dealt
// aside (core/deal.h), one clock millisecond after another, as the game would
// deal them on as many clicks of the level; a deal already in the booklet is
// passed over, so no puzzle prints twice.
#include "play/print.h"

#include <QDate>
#include <QSet>
#include <QStringList>
#include <QTime>
#include <algorithm>

#include "deal.h"
#include "play/status.h"
#include "play/view.h"
#include "puzzle_text.h"
#include "solver.h"

namespace {

// What the dialog offers the next time: the choices of the last print, though
// it always opens on the board shown when there is one.
TPrintChoice lastChoice;

constexpr int64_t kMsPerDay = 24LL * 3600 * 1000;

QString Today() {
  return QDate::currentDate().toString("d.MM.yyyy");
}

// Nine groups of nine, a row of the board each: a run of dots can be
// counted by eye, and a paste skips the spaces.
QString GivensLine(const TBoard& board) {
  const QString line = QString::fromStdString(PuzzleLine(board, lcGivens)).trimmed();
  QStringList groups;
  for (int row = 0; row < 9; ++row) groups << line.mid(9 * row, 9);
  return groups.join(' ');
}

// Each row, column and box holds 1..9 once.
bool IsWholeGrid(const TBoard& b) {
  for (int u = 0; u < 9; ++u) {
    unsigned row = 0, column = 0, box = 0;
    for (int i = 0; i < 9; ++i) {
      const int bx = 3 * (u % 3) + i % 3 + 1, by = 3 * (u / 3) + i / 3 + 1;
      for (int v : {b(i + 1, u + 1).Value, b(u + 1, i + 1).Value, b(bx, by).Value})
        if (!IsDigit(v)) return false;
      row |= 1u << b(i + 1, u + 1).Value;
      column |= 1u << b(u + 1, i + 1).Value;
      box |= 1u << b(bx, by).Value;
    }
    if (row != 0x3FE || column != 0x3FE || box != 0x3FE) return false;
  }
  return true;
}

// A dealt game keeps its whole solution in StartBoard's Values; for a loaded
// or typed-in board the solver finds it, where its givens have just one.
bool KnownSolution(TBoard& solution) {
  bool dealt = PlayMode == pmGame && IsWholeGrid(StartBoard);
  TPuzzle givens{};
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y)
      if (const TCell& c = Board(x, y); c.Given && IsDigit(c.Value)) {
        givens[CellIndex(x, y)] = uint8_t(c.Value);
        dealt = dealt && c.Value == StartBoard(x, y).Value;
      }
  if (dealt) {
    solution = StartBoard;
    return true;
  }
  std::vector<TPuzzle> solutions;
  if (CountSolutions(givens, 2, &solutions) != 1) return false;
  solution = TBoard{};
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) {
      const uint8_t given = givens[CellIndex(x, y)] != 0;
      solution(x, y) = {solutions[0][CellIndex(x, y)], given, given, {0, 0}};
    }
  return true;
}

QString BoardKind() {
  switch (PlayMode) {
    case pmGame: return LevelName(Level);
    case pmEntry:
    case pmAssist: return "Pomocnik";
    default: return "Plansza";
  }
}

}  // namespace

std::function<bool(TPrintChoice&)> AskPrintChoice = [](TPrintChoice& choice) {
  return View->AskPrintChoice(choice);
};

QString LevelName(TLevel level) {
  switch (level) {
    case lvEasy: return "Łatwa";
    case lvMedium: return "Trudniejsza";
    default: return "Trudna";
  }
}

TBooklet BoardShownBooklet(const TPrintChoice& choice) {
  TPrintedPuzzle p;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) {
      const TCell& c = Board(x, y);
      const bool shown = c.Given || (choice.PlayersDigits && c.Filled);
      if (shown && IsDigit(c.Value)) p.Puzzle(x, y) = {c.Value, c.Given, 1, {0, 0}};
    }
  p.HasSolution = KnownSolution(p.Solution);
  p.Kind = BoardKind();
  p.Line = GivensLine(Board);
  return {{p}, choice.GridsPerPage, choice.Solutions && p.HasSolution, Today()};
}

TBooklet NewPuzzleBooklet(const TPrintChoice& choice) {
  TBooklet booklet{{}, choice.GridsPerPage, choice.Solutions, Today()};
  QSet<QString> dealt;
  int64_t ms = QTime::currentTime().msecsSinceStartOfDay();
  const int count = std::clamp(choice.Count, 1, kMostPrintedPuzzles);
  while (int(booklet.Puzzles.size()) < count) {
    const TBoard deal = DealAside(choice.Level, ms);
    ms = (ms + 1) % kMsPerDay;
    TPrintedPuzzle p;
    p.Line = GivensLine(deal);
    if (dealt.contains(p.Line)) continue;
    dealt.insert(p.Line);
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y) {
        const TCell& c = deal(x, y);
        if (c.Given) p.Puzzle(x, y) = {c.Value, 1, 1, {0, 0}};
        p.Solution(x, y) = {c.Value, c.Given, 1, {0, 0}};
      }
    p.HasSolution = true;
    p.Kind = LevelName(choice.Level);
    p.Number = int(booklet.Puzzles.size()) + 1;
    booklet.Puzzles.push_back(p);
  }
  return booklet;
}

void PrintCommand() {
  HidePopups();
  TPrintChoice choice = lastChoice;
  // New puzzles are offered at the level being played.
  if (PlayMode == pmGame) choice.Level = Level;
  choice.CanPrintBoard = BoardShown;
  choice.BoardShown = BoardShown;
  if (!AskPrintChoice(choice)) return;
  choice.BoardShown = choice.BoardShown && BoardShown;
  const TBooklet booklet = choice.BoardShown ? BoardShownBooklet(choice) : NewPuzzleBooklet(choice);
  const TPrintResult result = View->Print(booklet);
  // A cancel changes nothing, the choices the dialog offers next included.
  if (result.Outcome == poPrinted) lastChoice = choice;
  if (result.Outcome == poFailed)
    ShowStatus("Nie wydrukowano: " + result.Error);
  else if (result.Outcome == poPrinted)
    ShowStatus(booklet.Puzzles.size() == 1 ? "Wydrukowano planszę" : "Wydrukowano łamigłówki");
}
