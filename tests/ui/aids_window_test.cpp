// The lit digit and the pause on the real window's board surface: the wash
// lies under every ring, a clash's red and the cursor's blue show on a lit
// cell as on any other, a light put out leaves the cell exactly as it was,
// and a pause taken back leaves the whole board as it was.
#include <QTimer>
#include <cstring>

#include "../window_fixture.h"
#include "platform/waits.h"
#include "play/lit.h"
#include "play/notes.h"
#include "play/pause.h"
#include "render/lit.h"
#include "render/painter.h"

namespace {

class AidsWindow : public WindowTest {
 protected:
  QImage Interior(TCellPos p, int inset = 4) const {
    const QPoint o = CellOrigin(p);
    return window->ImPlansza->Canvas().copy(o.x() + inset, o.y() + inset, 30 - 2 * inset,
                                            30 - 2 * inset);
  }
  QColor RingColour(TCellPos p) const {
    const QPoint o = CellOrigin(p);
    return window->ImPlansza->Canvas().pixelColor(o.x() + 15, o.y() + 1);
  }
  static QImage Sprite(const QImage* strip, int digit, int inset = 4) {
    return strip->copy(30 * (digit - 1) + inset, inset, 30 - 2 * inset, 30 - 2 * inset);
  }
  void PressCell(TCellPos p) {
    QTest::mousePress(window->ImPlansza, Qt::LeftButton, {},
                      QPoint(27 + (p.X - 1) * 33 + 15, 45 + (p.Y - 1) * 33 + 15));
    QTest::mouseRelease(window->ImPlansza, Qt::LeftButton, {},
                        QPoint(27 + (p.X - 1) * 33 + 15, 45 + (p.Y - 1) * 33 + 15));
    Settle();
  }
};

TEST_F(AidsWindow, TheWashLiesUnderTheRingsAndGoesWithoutATrace) {
  Click(window->LLatwo);
  // An open cell whose column holds a given: typing the given's digit there
  // clashes with the lit given.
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
  const int digit = Board(given.X, given.Y).Value;
  const QImage plain = window->ImPlansza->Canvas().copy();

  PressCell(given);
  ASSERT_EQ(LitDigit, digit);
  EXPECT_EQ(Interior(given), Sprite(LitStripOf(dsRed, 1), digit));
  EXPECT_NE(Interior(given), Sprite(SpriteRed, digit));

  PressCell(target);
  QColor during;
  SetWaitScale(0.1);
  QTimer::singleShot(40, [&] { during = RingColour(given); });
  QTest::keyClick(window.get(), char('0' + digit));
  Settle();
  SetWaitScale(0);
  EXPECT_EQ(during, FrameConflict) << "the clash shows on the lit cell";
  EXPECT_EQ(Interior(given), Sprite(LitStripOf(dsRed, 1), digit)) << "the wash stays under it";
  EXPECT_EQ(RingColour(target), FrameCursor);

  // A lit digit typed in is washed with the cursor's ring round it.
  const TCellPos open = Cursor;
  int fits = 0;
  for (int d = 1; d <= 9 && !fits; ++d)
    if (CanPlace(open, d)) fits = d;
  ASSERT_NE(fits, 0);
  LightDigit(fits);
  QTest::keyClick(window.get(), char('0' + fits));
  Settle();
  EXPECT_EQ(Interior(open), Sprite(LitStripOf(dsBronze, 1), fits));
  EXPECT_EQ(RingColour(open), FrameCursor);

  // Put out, and the typed digit taken back: the board as it was dealt,
  // but for the faint ring the clash left.
  QTest::keyClick(window.get(), Qt::Key_Escape);
  Settle();
  EXPECT_EQ(LitDigit, 0);
  EXPECT_EQ(Interior(given), Sprite(SpriteRed, digit));
  EXPECT_EQ(Interior(open), Sprite(SpriteBronze, fits));
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  Settle();
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y)
      EXPECT_EQ(Interior({x, y}, 2),
                plain.copy(CellOrigin({x, y}).x() + 2, CellOrigin({x, y}).y() + 2, 26, 26))
          << x << "," << y;
}

TEST_F(AidsWindow, NotesOfTheLitDigitAreWashedAndAPauseTakenBackLeavesTheBoard) {
  Click(window->LLatwo);
  QTest::keyClick(window.get(), Qt::Key_W);
  Settle();
  TCellPos noted{};
  for (int x = 1; x <= 9 && !noted.X; ++x)
    for (int y = 1; y <= 9; ++y)
      if (Noted({x, y}, 5)) {
        noted = {x, y};
        break;
      }
  ASSERT_TRUE(noted.X);
  const QImage unlit = Interior(noted, 2);
  LightDigit(5);
  const QImage lit = Interior(noted, 2);
  EXPECT_NE(lit, unlit);
  // Only the 5's square changes.
  const QPoint five = QPoint(2 + 9, 2 + 9) - QPoint(2, 2);
  for (int i = 0; i < 26; ++i)
    for (int j = 0; j < 26; ++j) {
      const bool inFive = i >= five.x() && i < five.x() + 8 && j >= five.y() && j < five.y() + 8;
      if (!inFive) {
        EXPECT_EQ(lit.pixel(i, j), unlit.pixel(i, j)) << i << "," << j;
      }
    }

  const QImage board = window->ImPlansza->Canvas().copy();
  ASSERT_TRUE(PauseGame());
  EXPECT_NE(window->ImPlansza->Canvas(), board);
  QTest::keyClick(window.get(), Qt::Key_Space);
  Settle();
  EXPECT_FALSE(Paused);
  EXPECT_EQ(window->ImPlansza->Canvas(), board);
}

// "Wypełnij notatki" greys whenever a key could fill nothing: at start-up
// with note mode on, while paused, once a game has ended; a click on it then
// takes nothing.
TEST_F(AidsWindow, TheFillNotesCommandIsEnabledExactlyWhileInputIsAllowed) {
  QTest::keyClick(window.get(), Qt::Key_N);
  Settle();
  ASSERT_TRUE(NoteMode);
  ASSERT_TRUE(window->LWypelnijNotatki->isVisible());
  EXPECT_FALSE(window->LWypelnijNotatki->isEnabled()) << "nothing in play";
  Click(window->LLatwo);
  EXPECT_TRUE(window->LWypelnijNotatki->isEnabled());
  ASSERT_TRUE(PauseGame());
  EXPECT_FALSE(window->LWypelnijNotatki->isEnabled());
  Click(window->LWypelnijNotatki);
  EXPECT_TRUE(Paused) << "a greyed command takes no click";
  EXPECT_EQ(Notes, TNotes{});
  QTest::keyClick(window.get(), Qt::Key_Space);
  Settle();
  EXPECT_TRUE(window->LWypelnijNotatki->isEnabled());
  // The last digit ends the game; note mode is off for the digits to go in.
  QTest::keyClick(window.get(), Qt::Key_N);
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y)
      if (!Board(x, y).Filled) {
        PressCell({x, y});
        QTest::keyClick(window.get(), char('0' + StartBoard(x, y).Value));
        Settle();
      }
  ASSERT_EQ(PlayMode, pmNone);
  QTest::keyClick(window.get(), Qt::Key_N);
  Settle();
  EXPECT_FALSE(window->LWypelnijNotatki->isEnabled());
  Click(window->LPomocnik);
  Click(window->LNowaPustaPlansza);
  EXPECT_TRUE(window->LWypelnijNotatki->isEnabled()) << "the board typed in takes notes too";
}

}  // namespace
