// "Drukuj" with no window and no printer: what each booklet holds, that new
// puzzles are the game's own deals and leave the game in progress as it
// stood, and what the command asks, prints and says.
#include "play/print.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <cstring>
#include <optional>
#include <set>

#include "../recording_view.h"
#include "board.h"
#include "deal.h"
#include "play/clipboard.h"
#include "play/commands.h"
#include "play/history.h"
#include "play/input.h"
#include "play/starts.h"
#include "play/state.h"
#include "puzzle_text.h"
#include "random.h"

namespace {

// A recording view that answers the print dialogs as a test tells it.
class TPrintView : public TRecordingView {
 public:
  bool AskPrintChoice(TPrintChoice& choice) override {
    asked = choice;
    if (!answer) return false;
    const bool canPrintBoard = choice.CanPrintBoard;
    choice = *answer;
    choice.CanPrintBoard = canPrintBoard;
    return true;
  }
  TPrintResult Print(const TBooklet& booklet) override {
    printed.push_back(booklet);
    return result;
  }
  std::optional<TPrintChoice> answer;  // none: the player cancels our dialog
  TPrintResult result{poPrinted, {}};
  std::optional<TPrintChoice> asked;
  std::vector<TBooklet> printed;
};

class Printing : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetBoardModel();
    ResetPlayState();
    ScriptRandom({});
    SeedRandom(11);
    SetView(&view);
  }
  void TearDown() override {
    SetTimeOfDay(-1);
    SetView(nullptr);
  }
  void Deal(TLevel level) {
    Level = level;
    StartLevelGame();
  }
  // Types the digit the solution holds into the first open cell.
  TCellPos TypeRightDigit() {
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y)
        if (!Board(x, y).Filled) {
          Cursor = {x, y};
          char key = char('0' + StartBoard(x, y).Value);
          FormKeyPress(key);
          return {x, y};
        }
    return {};
  }
  TPrintView view;
};

bool SameBytes(const TBoard& a, const TBoard& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST_F(Printing, APrintedDealIsTheDealANewGameGetsAtTheSameMillisecond) {
  for (const TLevel level : {lvEasy, lvMedium, lvHard})
    for (const int64_t ms : {0LL, 12'345'678LL, 86'399'999LL}) {
      SCOPED_TRACE(testing::Message() << "level " << level << " at " << ms);
      SetTimeOfDay(ms);
      NewGame(level);
      SetTimeOfDay(-1);
      const TBoard game = StartBoard;
      const TGivenMask mask = GivenMask;
      Board = {};
      const TBoard aside = DealAside(level, ms);
      EXPECT_TRUE(SameBytes(aside, game));
      EXPECT_TRUE(SameBytes(Board, TBoard{})) << "the deal aside wrote Board";
      EXPECT_EQ(std::memcmp(&GivenMask, &mask, sizeof mask), 0);
    }
}

TEST_F(Printing, NewPuzzlesLeaveTheGameInProgressAsItStood) {
  Deal(lvMedium);
  TypeRightDigit();
  const TBoard board = Board, start = StartBoard;
  const TGivenMask mask = GivenMask;
  const TCellPos cursor = Cursor;
  const int filled = FilledCount, historyAt = HistoryAt;
  const size_t history = History.size();
  const size_t shown = view.log.size();

  TPrintChoice choice;
  choice.BoardShown = false;
  choice.Count = kMostPrintedPuzzles;
  choice.Level = lvHard;
  const TBooklet booklet = NewPuzzleBooklet(choice);

  EXPECT_TRUE(SameBytes(Board, board));
  EXPECT_TRUE(SameBytes(StartBoard, start));
  EXPECT_EQ(std::memcmp(&GivenMask, &mask, sizeof mask), 0);
  EXPECT_EQ(Cursor, cursor);
  EXPECT_EQ(FilledCount, filled);
  EXPECT_EQ(HistoryAt, historyAt);
  EXPECT_EQ(History.size(), history);
  EXPECT_EQ(view.log.size(), shown) << "the deals showed something";
  EXPECT_EQ(PlayMode, pmGame);
  EXPECT_EQ(Level, lvMedium);

  ASSERT_EQ(booklet.Puzzles.size(), size_t(kMostPrintedPuzzles));
  std::set<QString> lines;
  for (const TPrintedPuzzle& p : booklet.Puzzles) {
    lines.insert(p.Line);
    EXPECT_EQ(p.Kind, "Trudna");
    EXPECT_TRUE(p.HasSolution);
    const QStringList groups = p.Line.split(' ');
    ASSERT_EQ(groups.size(), 9) << "nine groups parted by single spaces";
    for (const QString& g : groups) EXPECT_EQ(g.size(), 9);
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y) {
        const TCell& c = p.Puzzle(x, y);
        EXPECT_EQ(bool(c.Filled), bool(c.Given)) << "a puzzle holds givens only";
        if (c.Given) {
          EXPECT_EQ(c.Value, p.Solution(x, y).Value);
        }
        EXPECT_TRUE(IsDigit(p.Solution(x, y).Value));
      }
  }
  EXPECT_EQ(lines.size(), booklet.Puzzles.size()) << "a puzzle printed twice";
  EXPECT_EQ(booklet.Puzzles.back().Number, kMostPrintedPuzzles);
}

TEST_F(Printing, TheBoardShownPrintsItsGivensAndThePlayersDigitsAsChosen) {
  Deal(lvEasy);
  const TCellPos typed = TypeRightDigit();
  ASSERT_TRUE(Board(typed.X, typed.Y).Filled);
  for (const bool players : {true, false}) {
    SCOPED_TRACE(players);
    TPrintChoice choice;
    choice.PlayersDigits = players;
    choice.Solutions = true;
    const TBooklet b = BoardShownBooklet(choice);
    ASSERT_EQ(b.Puzzles.size(), 1u);
    const TPrintedPuzzle& p = b.Puzzles[0];
    EXPECT_EQ(p.Kind, "Łatwa");
    EXPECT_EQ(QString(p.Line).remove(' '), CopyText(lcGivens).trimmed());
    // Typed back in one go, the line is the puzzle: its givens, cell for cell.
    const TPuzzleText back = ReadPuzzleText(p.Line.toStdString());
    ASSERT_EQ(back.Verdict, tvTaken);
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y)
        EXPECT_EQ(back.Puzzle(x, y).Value, Board(x, y).Given ? Board(x, y).Value : 0);
    EXPECT_TRUE(p.HasSolution && b.Solutions) << "a dealt game knows its solution";
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y) {
        const TCell& c = p.Puzzle(x, y);
        EXPECT_EQ(bool(c.Given), bool(Board(x, y).Given));
        const bool expected = Board(x, y).Given || (players && Board(x, y).Filled);
        EXPECT_EQ(bool(c.Filled), expected) << x << "," << y;
        EXPECT_EQ(p.Solution(x, y).Value, StartBoard(x, y).Value);
      }
  }
}

TEST_F(Printing, InTheAssistantLockedDigitsPrintAsGivensAndNoSolutionIsMadeUp) {
  // Row 1 of a puzzle typed in and locked, then one digit typed after the lock.
  ASSERT_TRUE(TakePuzzleText("123456789" + QString(72, '.')));
  Cursor = {1, 2};
  char key = '4';
  FormKeyPress(key);
  ASSERT_TRUE(Board(1, 2).Filled && !Board(1, 2).Given);
  TPrintChoice choice;
  choice.Solutions = true;
  const TBooklet b = BoardShownBooklet(choice);
  const TPrintedPuzzle& p = b.Puzzles[0];
  EXPECT_EQ(p.Kind, "Pomocnik");
  EXPECT_TRUE(p.Puzzle(5, 1).Given && p.Puzzle(5, 1).Value == 5);
  EXPECT_TRUE(p.Puzzle(1, 2).Filled && !p.Puzzle(1, 2).Given);
  EXPECT_FALSE(p.HasSolution) << "many solutions: none is printed";
  EXPECT_FALSE(b.Solutions);
  EXPECT_EQ(p.Line,
            "123456789 ......... ......... ......... ......... ......... ......... "
            "......... .........");

  // A puzzle of one solution has it found and printed.
  ASSERT_TRUE(TakePuzzleText(
      "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"));
  const TBooklet unique = BoardShownBooklet(choice);
  ASSERT_TRUE(unique.Solutions && unique.Puzzles[0].HasSolution);
  const TBoard& s = unique.Puzzles[0].Solution;
  EXPECT_EQ(s(1, 1).Value, 5);
  EXPECT_EQ(s(3, 1).Value, 4) << "the solution's own digit in an open cell";
}

TEST_F(Printing, TheCommandAsksPrintsAndSaysWhatBecameOfIt) {
  // At start-up no board stands: the dialog opens on new puzzles.
  PrintCommand();
  ASSERT_TRUE(view.asked);
  EXPECT_FALSE(view.asked->CanPrintBoard);
  EXPECT_FALSE(view.asked->BoardShown);
  EXPECT_TRUE(view.printed.empty()) << "a cancel in our dialog printed";

  Deal(lvHard);
  const TBoard board = Board;
  const QString before = view.status;
  PrintCommand();
  EXPECT_TRUE(view.asked->CanPrintBoard && view.asked->BoardShown);
  EXPECT_TRUE(view.printed.empty());
  EXPECT_EQ(view.status, before);

  TPrintChoice fresh;
  fresh.BoardShown = false;
  fresh.Count = 7;
  fresh.Level = lvMedium;
  fresh.GridsPerPage = 4;
  fresh.Solutions = true;
  const struct {
    TPrintResult result;
    QString status;
  } cases[] = {
      {{poPrinted, {}}, "Wydrukowano łamigłówki"},
      {{poCancelled, {}}, before},
      {{poFailed, "drukarka nie przyjęła wydruku"},
       "Nie wydrukowano: drukarka nie przyjęła wydruku"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status.toStdString());
    view.printed.clear();
    view.status = before;
    view.answer = fresh;
    view.result = c.result;
    PrintCommand();
    ASSERT_EQ(view.printed.size(), 1u);
    EXPECT_EQ(view.printed[0].Puzzles.size(), 7u);
    EXPECT_EQ(view.printed[0].GridsPerPage, 4);
    EXPECT_TRUE(view.printed[0].Solutions);
    EXPECT_EQ(view.status, c.status);
    EXPECT_TRUE(SameBytes(Board, board));
    EXPECT_EQ(PlayMode, pmGame);
  }
  // The board shown, as Ctrl+P, Return, Return prints it.
  view.answer = *view.asked;
  view.answer->BoardShown = true;
  view.printed.clear();
  view.result = {poPrinted, {}};
  PrintCommand();
  ASSERT_EQ(view.printed.size(), 1u);
  EXPECT_EQ(view.printed[0].Puzzles[0].Kind, "Trudna");
  EXPECT_EQ(view.status, "Wydrukowano planszę");
  // The dialog opens again on the choices of the last print, the board shown
  // first; a print cancelled in the system's dialog leaves them as they were.
  EXPECT_EQ(view.asked->Count, 7);
  EXPECT_EQ(view.asked->GridsPerPage, 4);
  fresh.Count = 9;
  view.answer = fresh;
  view.result = {poCancelled, {}};
  PrintCommand();
  view.answer.reset();
  PrintCommand();
  EXPECT_EQ(view.asked->Count, 7);
  EXPECT_TRUE(view.asked->BoardShown);
}

// New puzzles are offered at the level being played, and outside a game at
// the last print's; the last print's count, grids a page and solutions come
// back in any case.
TEST_F(Printing, TheDialogOffersTheLevelBeingPlayedAndTheLastChoices) {
  TPrintChoice last;
  last.BoardShown = false;
  last.Count = 5;
  last.Level = lvEasy;
  last.GridsPerPage = 6;
  last.Solutions = true;
  view.answer = last;
  view.result = {poPrinted, {}};
  PrintCommand();  // at start-up, no game
  ASSERT_EQ(view.printed.size(), 1u);
  view.answer.reset();
  for (const TLevel level : {lvHard, lvMedium}) {
    SCOPED_TRACE(level);
    Deal(level);
    PrintCommand();
    ASSERT_TRUE(view.asked);
    EXPECT_EQ(view.asked->Level, level);
    EXPECT_EQ(view.asked->Count, 5);
    EXPECT_EQ(view.asked->GridsPerPage, 6);
    EXPECT_TRUE(view.asked->Solutions);
  }
  ASSERT_TRUE(TakePuzzleText("123456789" + QString(72, '.')));
  PrintCommand();
  EXPECT_EQ(view.asked->Level, lvEasy) << "the assistant plays no level";
}

}  // namespace
