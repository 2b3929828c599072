// The game without a mouse: Tab's round through the visible, enabled commands
// in their order on the screen, the board and the window's buttons; Return and
// Space running the focused command through its click handler and rules; the
// ring that shows only once Tab is used; the palette opened and picked from by
// keys.
#include "ui/keyboard.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include "../window_fixture.h"
#include "platform/gate.h"
#include "platform/widgets.h"
#include "play/boardfile.h"
#include "play/print.h"
#include "render/painter.h"
#include "rules.h"

namespace {

class Keyboard : public WindowTest {
 protected:
  // The ring's widget, when it shows.
  TRing* ShownRing() const {
    for (TRing* r : window->findChildren<TRing*>())
      if (r->isVisible()) return r;
    return nullptr;
  }

  // Tabs until focus stands on w; false if a whole round never gets there.
  bool TabTo(const QWidget* w) {
    for (int i = 0; i < 30 && FocusStop() != w; ++i) Key(Qt::Key_Tab);
    return FocusStop() == w;
  }
};

TEST_F(Keyboard, TabGoesRoundTheCommandsOnScreenThenTheBoardThenTheWindow) {
  TFGlowny& f = *window;
  // "Gra z komputerem" and "Od początku" are greyed at start-up; the
  // assistant's and the file commands are hidden.
  const std::vector<QWidget*> round = {f.LLatwo, f.LSrednio,  f.LTrudno,   f.LPomocnik, f.LEdycja,
                                       f.LPomoc, f.ImPlansza, f.LMinimize, f.LClose,    f.LLatwo};
  for (QWidget* expected : round) {
    Key(Qt::Key_Tab);
    EXPECT_EQ(FocusStop(), expected)
        << expected->metaObject()->className() << " " << expected->accessibleName().toStdString();
  }
  for (auto it = round.rbegin() + 1; it != round.rend(); ++it) {
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusStop(), *it);
  }

  // The file menu's commands join the round where they show.
  Click(f.LEdycja);
  ASSERT_TRUE(TabTo(f.LEdycja));
  Key(Qt::Key_Tab);
  EXPECT_EQ(FocusStop(),
            f.LZapiszStanPlanszy->isEnabled() ? f.LZapiszStanPlanszy : f.LWczytajPlansze);
}

TEST_F(Keyboard, ReturnAndSpaceRunTheFocusedCommandAsItsClick) {
  TFGlowny& f = *window;
  Key(Qt::Key_Tab);
  ASSERT_EQ(FocusStop(), f.LLatwo);
  Key(Qt::Key_Return);
  EXPECT_EQ(PlayMode, pmGame);
  EXPECT_EQ(FocusStop(), f.ImPlansza) << "a board start puts focus on the board";

  // Arrows and digits act on the board wherever focus stands.
  ASSERT_TRUE(TabTo(f.LEdycja));
  Key(Qt::Key_Space);
  EXPECT_EQ(MenuMode, mmGameFile);
  const TCellPos before = Cursor;
  Key(Qt::Key_Right);
  EXPECT_NE(Cursor, before);
  const int digit = FittingDigit();
  ASSERT_NE(digit, 0);
  Type(char('0' + digit));
  EXPECT_EQ(Board(Cursor.X, Cursor.Y).Value, digit);
  EXPECT_EQ(FocusStop(), f.LEdycja);

  // A held Return runs once; a focused command the mouse has hidden or greyed
  // since takes nothing.
  Key(Qt::Key_Space);
  EXPECT_EQ(MenuMode, mmGame);
  SendKey(Qt::Key_Return, "\r", true);
  EXPECT_EQ(MenuMode, mmGame);
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(FocusStop(), f.LDajPodpowiedz);
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(FocusStop(), f.LrozdajPonownie);
  Click(f.LPomocnik);  // the game's commands hide
  const int commands = CommandsRun();
  Key(Qt::Key_Return);
  EXPECT_EQ(CommandsRun(), commands);

  // A Return during a board start waits for it, then runs as focus stands.
  Click(f.LGraZKomputrem);
  ASSERT_TRUE(TabTo(f.LEdycja));
  QTimer::singleShot(0, [&] {
    ASSERT_TRUE(CommandRunning());
    QTest::keyClick(window.get(), Qt::Key_Space);
  });
  Click(f.LTrudno);
  Settle();
  EXPECT_EQ(Level, lvHard);
  EXPECT_EQ(MenuMode, mmGame) << "the held Space found focus on the board, not on EDYCJA";
}

// A heading greys itself as it opens its menu: focus goes on to the first
// command below it rather than stay where Return does nothing.
TEST_F(Keyboard, AHeadingThatGreysItselfHandsFocusOn) {
  TFGlowny& f = *window;
  ASSERT_TRUE(TabTo(f.LPomocnik));
  Key(Qt::Key_Return);
  ASSERT_EQ(MenuMode, mmAssist);
  ASSERT_FALSE(f.LPomocnik->isEnabled());
  EXPECT_EQ(FocusStop(), f.LNowaPustaPlansza);
  ASSERT_NE(ShownRing(), nullptr);
  EXPECT_TRUE(ShownRing()->geometry().intersects(
      QRect(f.LNowaPustaPlansza->mapTo(window.get(), QPoint(0, 0)), f.LNowaPustaPlansza->size())));
}

TEST_F(Keyboard, BookmarkListKeepsFocusUntilItCloses) {
  TFGlowny& f = *window;
  Click(f.LPomocnik);
  Click(f.LNowaPustaPlansza);
  Type('5');
  Click(f.LUnieruchomPostawione);
  Click(f.LZakladka);
  ASSERT_TRUE(TabTo(f.LCofnijRuch));
  Key(Qt::Key_Return);
  ASSERT_TRUE(f.PZakladki->isVisible());
  EXPECT_EQ(FocusStop(), f.LResetuj);
  Key(Qt::Key_Tab);
  EXPECT_EQ(FocusStop(), f.LZakladka1);
  Key(Qt::Key_Tab);
  EXPECT_EQ(FocusStop(), f.LResetuj) << "two stops while one bookmark is held";
  Key(Qt::Key_Escape);
  EXPECT_FALSE(f.PZakladki->isVisible());
  EXPECT_EQ(FocusStop(), f.LCofnijRuch);

  Key(Qt::Key_Return);
  Key(Qt::Key_Tab);
  Key(Qt::Key_Return);  // "Zakładka nr 1"
  EXPECT_FALSE(f.PZakladki->isVisible());
  EXPECT_EQ(BookmarkCount, 1);
  EXPECT_EQ(FocusStop(), f.ImPlansza);
}

TEST_F(Keyboard, RingShowsFromTheFirstTabUntilAClick) {
  TFGlowny& f = *window;
  Click(f.LLatwo);
  Type('1');
  EXPECT_EQ(ShownRing(), nullptr) << "mouse play shows no ring";

  Key(Qt::Key_Tab);
  TRing* ring = ShownRing();
  ASSERT_NE(ring, nullptr);
  const QRect around = ring->geometry();
  const QRect label(f.LMinimize->mapTo(window.get(), QPoint(0, 0)), f.LMinimize->size());
  EXPECT_TRUE(around.contains(label)) << "the ring goes round the minimise button";
  // Its pixels are drawn: the ring's bronze shows on the window.
  const QImage shot = window->grab().toImage();
  const QColor edge = shot.pixelColor(around.left() + 1, around.center().y());
  EXPECT_GT(edge.red(), 150);
  EXPECT_GT(edge.red(), edge.green());
  EXPECT_GT(edge.green(), edge.blue());

  Click(f.ImTlo, QPoint(690, 250));
  EXPECT_EQ(ShownRing(), nullptr);
  EXPECT_EQ(FocusStop(), f.LMinimize) << "the click hides the ring, focus stays";
}

TEST_F(Keyboard, MenuKeyOpensThePaletteWhereARightClickWould) {
  TFGlowny& f = *window;
  Key(Qt::Key_Menu);
  EXPECT_FALSE(f.PHelp->isVisible()) << "no board yet";
  Click(f.LLatwo);
  Key(Qt::Key_Menu);
  ASSERT_TRUE(f.PHelp->isVisible());
  Key(Qt::Key_Escape);
  EXPECT_FALSE(f.PHelp->isVisible());

  Key(Qt::Key_F10, Qt::ShiftModifier);
  ASSERT_TRUE(f.PHelp->isVisible());
  const TCellPos at = Cursor;
  const int digit = FittingDigit();
  int excluded = 0;
  for (int d = 1; d <= 9 && !excluded; ++d)
    if (Excluded[d]) excluded = d;
  ASSERT_NE(excluded, 0);
  Type(char('0' + excluded));  // a grey digit: as a click on it, nothing but closing
  EXPECT_FALSE(f.PHelp->isVisible());
  EXPECT_FALSE(Board(at.X, at.Y).Filled);
  Key(Qt::Key_Menu);
  Type(char('0' + digit));
  EXPECT_FALSE(f.PHelp->isVisible());
  EXPECT_EQ(Board(at.X, at.Y).Value, digit);

  // At the hardest level a right click opens no palette, nor does the key.
  Click(f.LTrudno);
  Key(Qt::Key_Menu);
  EXPECT_FALSE(f.PHelp->isVisible());
}

TEST_F(Keyboard, SaveAndLoadByKeys) {
  TFGlowny& f = *window;
  QTemporaryDir dir;
  const QString path = dir.filePath("plansza.lmz");
  AskFileName = [&](const TFileQuestion&) { return path; };
  Key(Qt::Key_Tab);
  Key(Qt::Key_Return);  // "Łatwa"
  ASSERT_TRUE(TabTo(f.LEdycja));
  Key(Qt::Key_Return);
  ASSERT_TRUE(TabTo(f.LZapiszStanPlanszy));
  Key(Qt::Key_Return);
  EXPECT_EQ(QFileInfo(path).size(), 648);

  const TBoard saved = Board;
  const int digit = FittingDigit();
  ASSERT_NE(digit, 0);
  Type(char('0' + digit));
  ASSERT_TRUE(TabTo(f.LWczytajPlansze));
  Key(Qt::Key_Return);
  AskFileName = AskWithDialog;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) EXPECT_EQ(Board(x, y).Value, saved(x, y).Value);
  EXPECT_EQ(FocusStop(), f.ImPlansza) << "the loaded board takes focus";
}

// "Drukuj" is a Tab stop below the file commands, and Return asks what to print.
TEST_F(Keyboard, PrintByKeys) {
  TFGlowny& f = *window;
  int asked = 0;
  AskPrintChoice = [&](TPrintChoice&) { return ++asked, false; };
  ASSERT_TRUE(TabTo(f.LEdycja));
  Key(Qt::Key_Return);
  ASSERT_TRUE(TabTo(f.LWczytajPlansze));
  Key(Qt::Key_Tab);
  EXPECT_EQ(FocusStop(), f.LDrukuj);
  Key(Qt::Key_Return);
  EXPECT_EQ(asked, 1);
}

}  // namespace
