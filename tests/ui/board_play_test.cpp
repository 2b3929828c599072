// Playing through real input: a whole game, the assistant, clashes, the
// palette, the overlay, and the exact mouse and key tests.
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <tuple>

#include "../window_fixture.h"
#include "platform/gate.h"
#include "platform/waits.h"
#include "play/commands.h"
#include "play/hint.h"
#include "play/input.h"
#include "play/lit.h"
#include "play/starts.h"
#include "render/lit.h"
#include "render/painter.h"
#include "render/palette.h"

namespace {

class Play : public WindowTest {
 protected:
  // Runs check while the next command waits (its pictures are up).
  static void DuringNextWait(std::function<void()> check) { QTimer::singleShot(0, check); }

  bool CellShows(TCellPos p, const QImage* strip, int digit) const {
    const QPoint o = CellOrigin(p);
    return GlyphShows(o.x(), o.y(), strip, digit);
  }

  QColor FrameColour(TCellPos p) const {
    const QPoint o = CellOrigin(p);
    return BoardPixel(o.x() + 1, o.y() + 1);
  }

  // Types a puzzle onto the empty board of "Nowa plansza": the solution of
  // base grid 1 without the cells that `open` names.
  void TypeSolutionExcept(const std::vector<TCellPos>& open) {
    const TBoard solution = Solution();
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y) {
        if (std::find(open.begin(), open.end(), TCellPos{x, y}) != open.end()) continue;
        PressCell(x, y);
        Type(char('0' + solution(x, y).Value));
      }
  }

  // An empty board in the assistant with a 3 at (1, 1) and the cursor at (2, 1).
  void TypeAThreeAndStepRight() {
    Click(window->LPomocnik);
    Click(window->LNowaPustaPlansza);
    PressCell(1, 1);
    Type('3');
    PressCell(2, 1);
  }

  static TBoard Solution() {
    TBoard s{};
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y) s(x, y).Value = BaseGrids[0][y - 1][x - 1] - '0';
    return s;
  }
};

TEST_F(Play, WholeGameFromLevelLabelToCongratulation) {
  Click(window->LLatwo);
  ASSERT_EQ(PlayMode, pmGame);
  EXPECT_TRUE(InputEnabled && RestartEnabled && SaveEnabled);
  EXPECT_TRUE(window->LrozdajPonownie->isEnabled());

  std::vector<TCellPos> open;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y)
      if (!Board(x, y).Given) open.push_back({x, y});
  bool pictureShown = false;
  for (size_t i = 0; i < open.size(); ++i) {
    const TCellPos p = open[i];
    if (i % 2) {
      PressCell(p.X, p.Y);
    } else {
      // Walk there with the arrows: along the column first, then the row.
      while (Cursor.Y != p.Y && !Board(Cursor.X, p.Y).Given)
        Key(Cursor.Y < p.Y ? Qt::Key_Down : Qt::Key_Up);
      if (Cursor != p) PressCell(p.X, p.Y);
    }
    ASSERT_EQ(Cursor, p);
    if (i + 1 == open.size())
      DuringNextWait([&] { pictureShown = window->PGratulacje->isVisible(); });
    Type(char('0' + StartBoard(p.X, p.Y).Value));
    if (i + 1 < open.size()) {
      EXPECT_TRUE(CellShows(p, SpriteBronze, StartBoard(p.X, p.Y).Value));
      EXPECT_EQ(FrameColour(p), QColor(0, 0, 255));
    }
  }
  EXPECT_TRUE(pictureShown);
  EXPECT_FALSE(window->PGratulacje->isVisible());
  EXPECT_EQ(FilledCount, 81);
  EXPECT_EQ(LastCue(), 2);
  EXPECT_EQ(PlayMode, pmNone);
  EXPECT_FALSE(InputEnabled || RestartEnabled);
  EXPECT_TRUE(SaveEnabled);
  // Input is off now.
  Key(Qt::Key_Delete);
  EXPECT_EQ(FilledCount, 81);
}

TEST_F(Play, AssistantSolvesATypedPuzzle) {
  Click(window->LPomocnik);
  Click(window->LNowaPustaPlansza);
  ASSERT_EQ(PlayMode, pmEntry);
  EXPECT_TRUE(LockEnabled && SaveEnabled && !SolveEnabled);
  Click(window->LUnieruchomPostawione);  // nothing typed: nothing to lock
  EXPECT_EQ(PlayMode, pmEntry);

  const std::vector<TCellPos> open = {{1, 1}, {2, 5}, {5, 5}, {9, 9}, {3, 7}, {8, 2}};
  TypeSolutionExcept(open);
  ASSERT_EQ(FilledCount, 75);
  Click(window->LUnieruchomPostawione);
  ASSERT_EQ(PlayMode, pmAssist);
  EXPECT_TRUE(Board(4, 4).Given);
  EXPECT_TRUE(CellShows({4, 4}, SpriteRed, Board(4, 4).Value));
  EXPECT_EQ(std::memcmp(&LockedBoard, &Board, sizeof Board), 0);
  EXPECT_TRUE(window->LSzukajRozwionzania->isEnabled() && window->LZakladka->isEnabled());

  bool congratulated = false;
  DuringNextWait([&] { congratulated = window->PGratulacje->isVisible(); });
  Click(window->LSzukajRozwionzania);
  EXPECT_TRUE(congratulated);
  EXPECT_EQ(FilledCount, 81);
  EXPECT_EQ(PlayMode, pmNone);
  for (TCellPos p : open) EXPECT_TRUE(CellShows(p, SpriteBronze, Solution()(p.X, p.Y).Value));
}

TEST_F(Play, SolveStepWithNothingSingleAsksForHelp) {
  Click(window->LPomocnik);
  Click(window->LNowaPustaPlansza);
  PressCell(5, 5);
  Type('7');
  Click(window->LUnieruchomPostawione);
  const TBoard before = Board;
  bool asked = false;
  DuringNextWait([&] { asked = window->PProsba->isVisible(); });
  Click(window->LSzukajRozwionzania);
  EXPECT_TRUE(asked);
  EXPECT_FALSE(window->PProsba->isVisible());
  EXPECT_EQ(std::memcmp(&before, &Board, sizeof Board), 0);
  EXPECT_EQ(PlayMode, pmAssist);
}

TEST_F(Play, ClashShowsARedFrameAndDropsTheDigit) {
  Click(window->LLatwo);
  // Find an open cell whose column holds a given, and type that given's digit.
  TCellPos target{}, given{};
  for (int x = 1; x <= 9 && !target.X; ++x)
    for (int y = 1; y <= 9 && !target.X; ++y)
      if (!Board(x, y).Given)
        for (int g = 1; g <= 9; ++g)
          if (Board(x, g).Given) {
            target = {x, y};
            given = {x, g};
            break;
          }
  ASSERT_TRUE(target.X);
  PressCell(target.X, target.Y);
  const TBoard before = Board;
  const int count = FilledCount;
  QColor during;
  // Look at the board in the middle of the one-second wait.
  SetWaitScale(0.1);
  QTimer::singleShot(40, [&] { during = FrameColour(given); });
  Type(char('0' + Board(given.X, given.Y).Value));
  SetWaitScale(0);
  EXPECT_EQ(during, QColor(255, 0, 0));
  EXPECT_EQ(ConflictPos, given);
  EXPECT_EQ(LastCue(), 1);
  EXPECT_EQ(FrameColour(given), QColor(224, 220, 224));
  const QPoint o = CellOrigin(given);  // the given's glyph is untouched under the ring
  EXPECT_EQ(window->ImPlansza->Canvas().copy(o.x() + 2, o.y() + 2, 26, 26),
            SpriteRed->copy(30 * (Board(given.X, given.Y).Value - 1) + 2, 2, 26, 26));
  EXPECT_EQ(std::memcmp(&before, &Board, sizeof Board), 0);
  EXPECT_EQ(FilledCount, count);
  EXPECT_EQ(FrameColour(target), QColor(0, 0, 255));
}

TEST_F(Play, CellAtPointTable) {
  struct Case {
    int x, y, column, row;
  };
  const Case cases[] = {{28, 46, 1, 1},   {59, 77, 1, 1},   {60, 78, 2, 2},
                        {92, 110, 2, 2},  {93, 111, 3, 3},  {291, 309, 9, 9},
                        {323, 341, 9, 9}, {325, 342, 9, 9}, {326, 342, 9, 9}};
  for (const Case& c : cases)
    EXPECT_EQ(CellAtPoint(c.x, c.y), (TCellPos{c.column, c.row})) << c.x << "," << c.y;
}

TEST_F(Play, PalettePlacementIsClamped) {
  Click(window->LLatwo);
  ClearBoard();  // no givens in the way of the presses
  struct Case {
    int x, y;
    QPoint corner;
  };
  const Case cases[] = {{28, 46, {316, 110}}, {300, 300, {588, 364}}, {326, 342, {592, 392}}};
  for (const Case& c : cases) {
    PressBoard(c.x, c.y, Qt::RightButton);
    EXPECT_TRUE(window->PHelp->isVisible());
    EXPECT_EQ(window->PHelp->pos(), c.corner) << c.x << "," << c.y;
  }
  struct Pick {
    int x, y, digit;
  };
  for (const Pick p : {Pick{0, 0, 1}, Pick{50, 50, 5}, Pick{33, 0, 2}, Pick{98, 98, 9},
                       Pick{99, 50, 0}, Pick{50, 101, 0}})
    EXPECT_EQ(PaletteDigitAt(p.x, p.y), p.digit) << p.x << "," << p.y;
}

TEST_F(Play, PaletteGreysClashesAndPlacesBronzeDigits) {
  Click(window->LPomocnik);
  Click(window->LNowaPustaPlansza);
  // Row 5 holds 1 and 2, column 5 holds 9, the box holds 5.
  for (auto [x, y, d] : {std::tuple{1, 5, 1}, {9, 5, 2}, {5, 1, 9}, {4, 4, 5}}) {
    PressCell(x, y);
    Type(char('0' + d));
  }
  Click(window->LUnieruchomPostawione);
  PressCell(5, 5, Qt::RightButton);
  ASSERT_TRUE(window->PHelp->isVisible());
  // Each digit as its strip draws it, with what is left of it in its corner
  // (8 of 1, 2, 5 and 9 still to go, 9 of the others) in the ink of its kind.
  const QRect corner = CountSquare();
  for (int d = 1; d <= 9; ++d) {
    SCOPED_TRACE(d);
    const bool grey = d == 1 || d == 2 || d == 5 || d == 9;
    QImage shown =
        window->ImHelp->Canvas().copy((d - 1) % 3 * 33 + 3, (d - 1) / 3 * 33 + 3, 30, 30);
    const int left = grey ? 8 : 9;
    EXPECT_EQ(shown.copy(corner), CountStrip(grey, 1).copy(corner.translated(30 * (left - 1), 0)));
    QImage sprite = (grey ? SpriteGrey : SpriteBronze)->copy(30 * (d - 1), 0, 30, 30);
    EXPECT_NE(shown.copy(corner), sprite.copy(corner)) << "no count shows";
    // Beside the corner, the digit and its shadow are the sprite's own.
    for (QImage* square : {&shown, &sprite}) {
      QPainter p(square);
      p.fillRect(corner, Qt::black);
    }
    EXPECT_EQ(shown, sprite);
  }
  // A grey digit closes the palette and lights where that digit stands.
  const int count = FilledCount;
  Click(window->ImHelp, QPoint(40, 5));  // digit 2
  EXPECT_FALSE(window->PHelp->isVisible());
  EXPECT_EQ(FilledCount, count);
  EXPECT_EQ(LitDigit, 2);
  EXPECT_EQ(window->LStatus->text(), "cyfra 2: 1 na planszy, zostało 8");
  EXPECT_NE(window->ImPlansza->Canvas().copy(QRect(CellOrigin({9, 5}), QSize(30, 30))),
            SpriteRed->copy(30, 0, 30, 30))
      << "the 2 is not lit";
  // The border band only closes it too.
  PressCell(5, 5, Qt::RightButton);
  Click(window->ImHelp, QPoint(100, 100));
  EXPECT_FALSE(window->PHelp->isVisible());
  EXPECT_FALSE(Board(5, 5).Filled);
  // A right press on a bronze digit places it, even after the cursor moved,
  // and the light moves on to it.
  PressCell(5, 5, Qt::RightButton);
  Key(Qt::Key_Right);
  QTest::mouseClick(window->ImHelp, Qt::RightButton, Qt::ShiftModifier, QPoint(5, 40));  // 4
  Settle();
  EXPECT_EQ(Board(5, 5).Value, 4);
  EXPECT_EQ(FilledCount, count + 1);
  EXPECT_EQ(LitDigit, 4);
  EXPECT_TRUE(CellShows({5, 5}, LitStripOf(dsBronze, 1), 4));
  EXPECT_FALSE(Board(6, 5).Filled);
  // The next palette counts the 4 placed.
  PressCell(6, 6, Qt::RightButton);
  const QImage four = window->ImHelp->Canvas().copy(3, 36, 30, 30).copy(corner);
  EXPECT_EQ(four, CountStrip(true, 1).copy(corner.translated(30 * 7, 0)));
}

TEST_F(Play, PaletteLeftOpenTakesNoDigitOnceTheBoardMovedOn) {
  Click(window->LPomocnik);
  Click(window->LNowaPustaPlansza);
  PressCell(1, 1, Qt::RightButton);  // pmEntry: no palette, so lock a digit first
  PressCell(9, 9);
  Type('9');
  Click(window->LUnieruchomPostawione);
  PressCell(1, 1, Qt::RightButton);
  ASSERT_TRUE(window->PHelp->isVisible());
  // The keys put a 4 into the palette's column while it stays open.
  Key(Qt::Key_Down);
  Type('4');
  Click(window->ImHelp, QPoint(5, 40));  // 4 was bronze when the palette opened
  EXPECT_FALSE(Board(1, 1).Filled);
  // Once play has ended, no digit comes from a palette left open.
  PressCell(1, 1, Qt::RightButton);
  PlayMode = pmNone;
  InputEnabled = false;
  Click(window->ImHelp, QPoint(70, 5));  // 3
  EXPECT_FALSE(Board(1, 1).Filled);
}

TEST_F(Play, OnlyExactShiftStatesAct) {
  Click(window->LTrudno);
  ClearBoard();
  PressCell(2, 2);
  ASSERT_EQ(Cursor, (TCellPos{2, 2}));
  QTest::mouseClick(window->ImPlansza, Qt::LeftButton, Qt::ControlModifier, QPoint(200, 200));
  Settle();
  EXPECT_EQ(Cursor, (TCellPos{2, 2}));
  // The second press of a double click, here on another cell, selects nothing.
  QTest::mouseDClick(window->ImPlansza, Qt::LeftButton, {}, QPoint(93 + 15, 111 + 15));
  Settle();
  EXPECT_EQ(Cursor, (TCellPos{2, 2}));
  PressCell(6, 6, Qt::RightButton);  // level 3: no palette, no move
  EXPECT_FALSE(window->PHelp->isVisible());
  EXPECT_EQ(Cursor, (TCellPos{2, 2}));
  PressBoard(10, 10);  // outside the grid
  PressBoard(327, 100);
  EXPECT_EQ(Cursor, (TCellPos{2, 2}));

  Click(window->LPomocnik);
  Click(window->LNowaPustaPlansza);
  const TCellPos entry = Cursor;
  PressCell(entry.X % 9 + 1, 3, Qt::RightButton);  // pmEntry: no palette
  EXPECT_FALSE(window->PHelp->isVisible());
  EXPECT_EQ(Cursor, entry);
}

TEST_F(Play, KeysMoveWrapAndJumpGivens) {
  Click(window->LPomocnik);
  Click(window->LNowaPustaPlansza);
  for (int x : {9, 1}) {
    PressCell(x, 4);
    Type(char('0' + x));
  }
  Click(window->LUnieruchomPostawione);
  PressCell(8, 4);
  Key(Qt::Key_Right);  // over the givens in columns 9 and 1
  EXPECT_EQ(Cursor, (TCellPos{2, 4}));
  EXPECT_EQ(FrameColour({8, 4}), QColor(224, 220, 224));
  Key(Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(Cursor, (TCellPos{8, 4}));
  PressCell(3, 1);
  Key(Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(Cursor, (TCellPos{3, 9}));

  // Keypad digits type; "0", letters and Backspace do nothing.
  QTest::keyClick(window.get(), Qt::Key_6, Qt::KeypadModifier);
  Settle();
  EXPECT_EQ(Board(3, 9).Value, 6);
  const int count = FilledCount;
  for (int key : {int(Qt::Key_0), int(Qt::Key_A), int(Qt::Key_Backspace)}) Key(key);
  EXPECT_EQ(Board(3, 9).Value, 6);
  EXPECT_EQ(FilledCount, count);
  Type('6');  // the same digit again
  Type('8');  // replaces it
  EXPECT_EQ(Board(3, 9).Value, 8);
  EXPECT_EQ(FilledCount, count);
  Key(Qt::Key_Delete);
  EXPECT_FALSE(Board(3, 9).Filled);
  EXPECT_EQ(FilledCount, count - 1);
  EXPECT_EQ(FrameColour({3, 9}), QColor(0, 0, 255));
  Key(Qt::Key_Delete);  // on an empty cell: nothing
  EXPECT_EQ(FilledCount, count - 1);
}

// With Num Lock off the keypad navigates: its arrows move the cursor, its
// Delete erases, and the other keys do nothing. With Num Lock on it types.
TEST_F(Play, KeypadWithAndWithoutNumLock) {
  Click(window->LPomocnik);
  Click(window->LNowaPustaPlansza);
  PressCell(5, 5);
  const Qt::KeyboardModifiers pad = Qt::KeypadModifier;
  struct Case {
    int key;
    const char* text;
    TCellPos cursor;
    int value;
  };
  const Case cases[] = {
      {Qt::Key_7, "7", {5, 5}, 7},       {Qt::Key_Left, "", {4, 5}, 0},
      {Qt::Key_Up, "", {4, 4}, 0},       {Qt::Key_Right, "", {5, 4}, 0},
      {Qt::Key_Down, "", {5, 5}, 7},     {Qt::Key_Home, "", {5, 5}, 7},
      {Qt::Key_End, "", {5, 5}, 7},      {Qt::Key_PageUp, "", {5, 5}, 7},
      {Qt::Key_PageDown, "", {5, 5}, 7}, {Qt::Key_Clear, "", {5, 5}, 7},
      {Qt::Key_Insert, "", {5, 5}, 7},   {Qt::Key_Delete, "", {5, 5}, 0},
  };
  for (const Case& c : cases) {
    SendKey(c.key, c.text, false, pad);
    EXPECT_EQ(Cursor, c.cursor) << c.key;
    EXPECT_EQ(Board(c.cursor.X, c.cursor.Y).Value, c.value) << c.key;
  }
}

// A held digit acts once: its repeats neither retype the cell nor clash again.
// Held arrows repeat.
TEST_F(Play, HeldDigitActsOnceHeldArrowRepeats) {
  TypeAThreeAndStepRight();
  HoldKey(Qt::Key_5, "5", 3);
  SendKey(Qt::Key_6, "6", true);  // flagged by Qt
  EXPECT_EQ(Board(2, 1).Value, 5);
  PressCell(2, 2);
  const int commands = CommandsRun();
  HoldKey(Qt::Key_3, "3", 5);  // clashes with (1, 1) once
  EXPECT_EQ(LastCue(), 1);
  EXPECT_EQ(CommandsRun(), commands + 1);
  HoldKey(Qt::Key_Right, "", 2);
  SendKey(Qt::Key_Right, "", true);
  EXPECT_EQ(Cursor, (TCellPos{6, 2}));
}

// What a screen reader's bridge hands the window once the reader has let a
// key pass: a copy with its scan code and no time stamp. H twice types the
// hint's digit; a copy that Qt flagged as held still acts not.
TEST_F(Play, KeysPassedOnByAScreenReaderEachAct) {
  auto passedOn = [&](bool held) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent e(type, Qt::Key_H, {}, 0x12b, 0, 0, "h", held);
      QCoreApplication::sendEvent(window.get(), &e);
    }
    Settle();
  };
  Click(window->LLatwo);
  const int filled = FilledCount;
  passedOn(false);
  ASSERT_EQ(HintTargets.size(), 1u);
  const TCellPos target = HintTargets[0];
  passedOn(false);
  EXPECT_EQ(FilledCount, filled + 1);
  EXPECT_EQ(Board(target.X, target.Y).Value, StartBoard(target.X, target.Y).Value);
  passedOn(false);
  ASSERT_EQ(HintTargets.size(), 1u);
  passedOn(true);
  EXPECT_EQ(FilledCount, filled + 1);
  EXPECT_EQ(HintTargets.size(), 1u);
}

// Keys that come during a clash's wait run after it, in order; repeats of a
// key held through the wait are dropped.
TEST_F(Play, KeysDuringAClashRunAfterItInOrder) {
  TypeAThreeAndStepRight();
  DuringNextWait([&] {
    HoldKey(Qt::Key_3, "3", 4);
    SendKey(Qt::Key_Down, "", true);
    SendKey(Qt::Key_Right);
    SendKey(Qt::Key_8, "8");
    SendKey(Qt::Key_Down);
    SendKey(Qt::Key_9, "9");
  });
  const int commands = CommandsRun();
  Type('3');
  // The 3 held through the wait clashed once after it; its repeats were dropped.
  EXPECT_EQ(CommandsRun(), commands + 2);
  EXPECT_EQ(Board(2, 1).Value, 0);
  EXPECT_EQ(Board(3, 1).Value, 8);
  EXPECT_EQ(Board(3, 2).Value, 9);
  EXPECT_EQ(Cursor, (TCellPos{3, 2}));
}

TEST_F(Play, LineOfNineGivensStopsTheSearch) {
  Click(window->LPomocnik);
  Click(window->LNowaPustaPlansza);
  const TBoard solution = Solution();
  for (int x = 1; x <= 9; ++x) {
    PressCell(x, 6);
    Type(char('0' + solution(x, 6).Value));
  }
  Click(window->LUnieruchomPostawione);
  PressCell(4, 7);
  Key(Qt::Key_Up);
  EXPECT_EQ(Cursor, (TCellPos{4, 5}));
  PressCell(4, 5);
  Key(Qt::Key_Down);
  EXPECT_EQ(Cursor, (TCellPos{4, 7}));
  // The locked row itself: one lap of nine steps brings the cursor back to
  // where it started, framed there and nowhere else.
  Cursor = {4, 6};
  Key(Qt::Key_Right);
  EXPECT_EQ(Cursor, (TCellPos{4, 6}));
  EXPECT_EQ(FrameColour({4, 6}), QColor(0, 0, 255));
  for (int x : {3, 5}) EXPECT_NE(FrameColour({x, 6}), QColor(0, 0, 255)) << x;
}

TEST_F(Play, LockedCellUnderTheCursorRefusesDigitsAndDelete) {
  Click(window->LPomocnik);
  Click(window->LNowaPustaPlansza);
  PressCell(3, 3);
  Type('4');
  Click(window->LUnieruchomPostawione);
  ASSERT_TRUE(Board(3, 3).Given);
  EXPECT_EQ(Cursor, (TCellPos{3, 2})) << "the lock moves the cursor off its given";
  // Where a game kept by an earlier build may have left it.
  SelectCell(3, 3);
  const QImage before = window->ImPlansza->Canvas();
  Key(Qt::Key_Delete);
  Type('5');
  EXPECT_EQ(Board(3, 3).Value, 4);
  EXPECT_TRUE(Board(3, 3).Filled);
  EXPECT_EQ(window->ImPlansza->Canvas(), before);
  EXPECT_EQ(LastCue(), 0);
}

TEST_F(Play, OverlayInGameAndInEntry) {
  Click(window->LLatwo);
  const TCellPos open = FirstOpenCell();
  Click(window->LPodpowiedz);
  EXPECT_TRUE(SolutionShown);
  EXPECT_TRUE(CellShows(open, SpriteGrey, StartBoard(open.X, open.Y).Value));
  QTest::mouseClick(window->LPodpowiedz, Qt::LeftButton, Qt::ShiftModifier | Qt::AltModifier);
  Settle();
  EXPECT_FALSE(SolutionShown);
  EXPECT_TRUE(CellShows(open, SpriteEmpty, 1));

  Click(window->LPomocnik);
  Click(window->LNowaPustaPlansza);
  Click(window->LPodpowiedz);
  QTest::mouseClick(window->LPodpowiedz, Qt::LeftButton, Qt::ShiftModifier | Qt::AltModifier);
  Settle();
  EXPECT_TRUE(SolutionShown);  // entry can show the overlay but not take it away
}

TEST_F(Play, RestartKeepsOnlyTheGivens) {
  Click(window->LSrednio);
  const TBoard dealt = Board;
  const TCellPos open = FirstOpenCell();
  PressCell(open.X, open.Y);
  Type(char('0' + StartBoard(open.X, open.Y).Value));
  Click(window->LrozdajPonownie);
  EXPECT_EQ(std::memcmp(&Board, &dealt, sizeof Board), 0);
  EXPECT_EQ(PlayMode, pmGame);
  EXPECT_TRUE(RestartEnabled);
}

}  // namespace
