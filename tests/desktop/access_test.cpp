// What a screen reader gets, read in process through QAccessible as the
// desktop's bridge reads it, with the bridge on (a11y_session.sh): the commands as push buttons
// whose press runs the click's handler under the click's rules, the board as a 9x9 table of named
// cells after a deal, and the events that tell of cursor moves, digits placed or erased, clashes
// and the status line.
#include "ui/access.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTimer>
#include <vector>

#include "../window_fixture.h"
#include "platform/gate.h"
#include "platform/waits.h"
#include "play/commands.h"
#include "play/input.h"
#include "render/painter.h"
#include "rules.h"

namespace {

// An event as the client would see it then: what the interface said at once.
struct Seen {
  QAccessible::Event type;
  QObject* object;
  QString name;
  QString description;
  bool focused;
};
std::vector<Seen> seen;

void Record(QAccessibleEvent* e) {
  QAccessibleInterface* iface = e->accessibleInterface();
  if (!iface) return;
  seen.push_back({e->type(), e->object(), iface->text(QAccessible::Name),
                  iface->text(QAccessible::Description), bool(iface->state().focused)});
}

class Access : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // The bridge turns on once it has reached the accessibility bus.
    for (int i = 0; i < 500 && !QAccessible::isActive(); ++i)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(QAccessible::isActive()) << "no accessibility bus";
    QAccessible::installUpdateHandler(Record);
    seen.clear();
  }
  void TearDown() override {
    QAccessible::installUpdateHandler(nullptr);
    WindowTest::TearDown();
  }

  static QAccessibleInterface* Of(QObject* o) { return QAccessible::queryAccessibleInterface(o); }
  static QString NameOf(QObject* o) { return Of(o)->text(QAccessible::Name); }

  static void Press(QObject* o) {
    QAccessibleActionInterface* action = Of(o)->actionInterface();
    ASSERT_NE(action, nullptr);
    action->doAction(QAccessibleActionInterface::pressAction());
    Settle();
  }

  QAccessibleTableInterface* Table() { return Of(window->ImPlansza)->tableInterface(); }
  QAccessibleInterface* CellAt(TCellPos pos) { return Table()->cellAt(pos.Y - 1, pos.X - 1); }

  // The events of a type sent since the last look, oldest first.
  static std::vector<Seen> Take(QAccessible::Event type) {
    std::vector<Seen> out;
    for (const Seen& s : seen)
      if (s.type == type) out.push_back(s);
    seen.clear();
    return out;
  }

  void Deal() {
    Press(window->LLatwo);
    ASSERT_EQ(PlayMode, pmGame);
  }

  // A digit that clashes with a given of the cursor's column.
  static int ClashingDigit() {
    for (int y = 1; y <= 9; ++y)
      if (y != Cursor.Y && Board(Cursor.X, y).Given) return Board(Cursor.X, y).Value;
    return 0;
  }
};

TEST_F(Access, CommandsArePushButtonsNamedByTheirWords) {
  TFGlowny& f = *window;
  const struct {
    TLabel* label;
    const char* name;
  } commands[] = {
      {f.LGraZKomputrem, "Gra z komputerem"},
      {f.LPomocnik, "Pomocnik"},
      {f.LEdycja, "Edycja"},
      {f.LPomoc, "Pomoc"},
      {f.LLatwo, "Łatwa"},
      {f.LSrednio, "Trudniejsza"},
      {f.LTrudno, "Trudna"},
      {f.LrozdajPonownie, "Od początku"},
      {f.LZapiszStanPlanszy, "Zapisz planszę"},
      {f.LWczytajPlansze, "Wczytaj planszę"},
      {f.LDrukuj, "Drukuj"},
      {f.LNowaPustaPlansza, "Nowa plansza"},
      {f.LUnieruchomPostawione, "Blokuj wstawione"},
      {f.LSzukajRozwionzania, "Szukaj rozwiązania"},
      {f.LCofnijRuch, "Pokaż zakładki"},
      {f.LZakladka, "Wstaw zakładkę"},
      {f.LDajPodpowiedz, "Podpowiedź (H)"},
      {f.LResetuj, "Od początku"},
      {f.LZakladka1, "Zakładka nr 1"},
      {f.LZakladka5, "Zakładka nr 5"},
      {f.LMinimize, "Minimalizuj"},
      {f.LClose, "Zamknij"},
  };
  for (const auto& c : commands) {
    SCOPED_TRACE(c.name);
    QAccessibleInterface* iface = Of(c.label);
    EXPECT_EQ(iface->role(), QAccessible::Button);
    EXPECT_EQ(iface->text(QAccessible::Name), c.name);
    ASSERT_NE(iface->actionInterface(), nullptr);
    EXPECT_TRUE(iface->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
  }
  // The caption that runs nothing stays text; the status line is a status bar.
  EXPECT_EQ(Of(f.LNowaGra)->role(), QAccessible::StaticText);
  EXPECT_EQ(NameOf(f.LNowaGra), "Nowa gra");
  EXPECT_EQ(Of(f.LStatus)->role(), QAccessible::StatusBar);
}

TEST_F(Access, StatesFollowTheMenu) {
  TFGlowny& f = *window;
  auto state = [](QObject* o) { return Of(o)->state(); };
  // The game menu at start-up: its own heading greyed, "Od początku" greyed
  // until a deal, the assistant's and the file commands hidden.
  EXPECT_TRUE(state(f.LGraZKomputrem).disabled);
  EXPECT_FALSE(state(f.LPomocnik).disabled);
  EXPECT_TRUE(state(f.LrozdajPonownie).disabled);
  EXPECT_FALSE(state(f.LLatwo).disabled);
  EXPECT_FALSE(state(f.LLatwo).invisible);
  EXPECT_TRUE(state(f.LZapiszStanPlanszy).invisible);
  EXPECT_TRUE(state(f.LNowaPustaPlansza).invisible);
  Deal();
  EXPECT_FALSE(state(f.LrozdajPonownie).disabled);
}

TEST_F(Access, PressRunsTheClickHandlerUnderItsRules) {
  TFGlowny& f = *window;
  Press(f.LEdycja);
  EXPECT_EQ(MenuMode, mmGameFile);
  Press(f.LEdycja);
  EXPECT_EQ(MenuMode, mmGame);

  // Greyed and hidden labels take nothing.
  const int commands = CommandsRun();
  Press(f.LrozdajPonownie);      // greyed before a deal
  Press(f.LSzukajRozwionzania);  // hidden in the game menu
  Press(f.LCofnijRuch);          // "Pokaż zakładki", hidden in the game menu
  EXPECT_EQ(CommandsRun(), commands);
  EXPECT_EQ(PlayMode, pmNone);
  EXPECT_FALSE(f.PZakladki->isVisible());

  PutHelpPage();
  Press(f.LPomoc);
  EXPECT_EQ(openedDocuments.size(), 1u);

  // A press during a board start waits for it, then deals again.
  bool heldDuringTheStart = false;
  Of(f.LLatwo)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QTimer::singleShot(0, [&] {
    heldDuringTheStart = CommandRunning();
    Of(f.LTrudno)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  });
  for (int i = 0; i < 10; ++i) Settle();
  EXPECT_TRUE(heldDuringTheStart);
  EXPECT_EQ(CommandsRun(), commands + 2);
  EXPECT_EQ(Level, lvHard);
}

TEST_F(Access, BoardIsANineByNineTableOfNamedCells) {
  QAccessibleInterface* board = Of(window->ImPlansza);
  EXPECT_EQ(board->role(), QAccessible::Table);
  EXPECT_EQ(board->text(QAccessible::Name), "Plansza");
  ASSERT_NE(Table(), nullptr);
  EXPECT_EQ(Table()->rowCount(), 9);
  EXPECT_EQ(Table()->columnCount(), 9);
  EXPECT_EQ(board->childCount(), 81);

  Deal();
  const int digit = FittingDigit();
  ASSERT_NE(digit, 0);
  Type(char('0' + digit));
  // Every cell is at its row and column: Board(X, Y) is row Y, column X.
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) {
      QAccessibleInterface* cell = CellAt({x, y});
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(cell->role(), QAccessible::Cell);
      EXPECT_EQ(cell->parent(), board);
      EXPECT_EQ(board->child(board->indexOfChild(cell)), cell);
      const TCell& c = Board(x, y);
      const QString place = QString("Wiersz %1, kolumna %2: ").arg(y).arg(x);
      const QString kind = c.Given    ? QString("%1, podana").arg(c.Value)
                           : c.Filled ? QString("%1, wpisana").arg(c.Value)
                                      : QString("pusta");
      EXPECT_EQ(cell->text(QAccessible::Name), place + kind);
      QAccessibleTableCellInterface* tc = cell->tableCellInterface();
      ASSERT_NE(tc, nullptr);
      EXPECT_EQ(tc->rowIndex(), y - 1);
      EXPECT_EQ(tc->columnIndex(), x - 1);
      EXPECT_EQ(bool(cell->state().focused), (TCellPos{x, y} == Cursor));
      EXPECT_EQ(cell->rect().topLeft(), window->ImPlansza->mapToGlobal(CellOrigin({x, y})));
    }
  EXPECT_EQ(board->focusChild(), CellAt(Cursor));
}

TEST_F(Access, FocusFollowsEveryCursorMoveOnce) {
  Deal();
  auto focus = Take(QAccessible::Focus);
  ASSERT_EQ(focus.size(), 1u) << "the deal puts focus on the cursor cell";
  EXPECT_EQ(focus[0].name, CellName(Cursor));
  EXPECT_TRUE(focus[0].focused);

  // An arrow that jumps over givens sends one focus event, where it stops.
  for (int i = 0; i < 9; ++i) {
    const TCellPos before = Cursor;
    Key(Qt::Key_Right);
    if (Cursor == before) continue;
    focus = Take(QAccessible::Focus);
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_EQ(focus[0].name, CellName(Cursor));
  }

  const TCellPos open = FirstOpenCell();
  PressCell(open.X, open.Y);
  if (open == Cursor) {
    focus = Take(QAccessible::Focus);
    EXPECT_LE(focus.size(), 1u);
  }
  Key(Qt::Key_Down);
  focus = Take(QAccessible::Focus);
  ASSERT_EQ(focus.size(), 1u);
  EXPECT_EQ(focus[0].name, CellName(Cursor));

  // Typing into the cell is no move.
  const int digit = FittingDigit();
  ASSERT_NE(digit, 0);
  Type(char('0' + digit));
  EXPECT_TRUE(Take(QAccessible::Focus).empty());
}

TEST_F(Access, DigitsPlacedOrErasedChangeTheCellsName) {
  Deal();
  seen.clear();
  const TCellPos at = Cursor;
  const int digit = FittingDigit();
  ASSERT_NE(digit, 0);
  Type(char('0' + digit));
  auto names = Take(QAccessible::NameChanged);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].name,
            QString("Wiersz %1, kolumna %2: %3, wpisana").arg(at.Y).arg(at.X).arg(digit));

  Key(Qt::Key_Delete);
  names = Take(QAccessible::NameChanged);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].name, QString("Wiersz %1, kolumna %2: pusta").arg(at.Y).arg(at.X));

  // The palette, for the cell it was opened on.
  PressCell(at.X, at.Y, Qt::RightButton);
  ASSERT_TRUE(window->PHelp->isVisible());
  seen.clear();
  const QPoint o((digit - 1) % 3 * 33 + 15, (digit - 1) / 3 * 33 + 15);
  QTest::mouseClick(window->ImHelp, Qt::LeftButton, {}, o);
  Settle();
  names = Take(QAccessible::NameChanged);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_TRUE(names[0].name.endsWith(QString(": %1, wpisana").arg(digit)))
      << names[0].name.toStdString();

  // The solution overlay names its grey digit in every empty cell.
  QTest::mousePress(window->LPodpowiedz, Qt::LeftButton, {}, QPoint(5, 5));
  Settle();
  int empty = 0;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) empty += !Board(x, y).Filled;
  names = Take(QAccessible::NameChanged);
  EXPECT_EQ(int(names.size()), empty);
  for (const Seen& s : names)
    EXPECT_TRUE(s.name.contains("pusta, w rozwiązaniu ")) << s.name.toStdString();
}

TEST_F(Access, ClashIsDescribedOnTheCursorCellWhileItsFrameShows) {
  Deal();
  const int digit = ClashingDigit();
  ASSERT_NE(digit, 0);
  TCellPos at{};
  for (int y = 1; y <= 9; ++y)
    if (Board(Cursor.X, y).Given && Board(Cursor.X, y).Value == digit) at = {Cursor.X, y};
  const QString cursorName = CellName(Cursor);
  seen.clear();
  Type(char('0' + digit));
  const auto changes = Take(QAccessible::DescriptionChanged);
  ASSERT_EQ(changes.size(), 2u) << "one as the red frame shows, one as it goes";
  EXPECT_EQ(changes[0].name, cursorName);
  EXPECT_EQ(
      changes[0].description,
      QString("Konflikt: %1 stoi już w polu wiersz %2, kolumna %3").arg(digit).arg(at.Y).arg(at.X));
  EXPECT_EQ(changes[1].description, "");
  EXPECT_EQ(CellAt(Cursor)->text(QAccessible::Description), "");
}

TEST_F(Access, StatusLineAndPicturesSpeak) {
  TFGlowny& f = *window;
  Press(f.LPomocnik);
  Press(f.LNowaPustaPlansza);
  Type('5');
  Press(f.LUnieruchomPostawione);
  seen.clear();
  Press(f.LZakladka);
  bool told = false;
  for (const Seen& s : Take(QAccessible::NameChanged))
    told = told || (s.object == f.LStatus && s.name == "Zakładka nr 1 wstawiono");
  EXPECT_TRUE(told);

  EXPECT_EQ(Of(f.Image2)->role(), QAccessible::Graphic);
  EXPECT_EQ(NameOf(f.Image2), "Gratulacje. To jest rozwiązanie do którego zmierzałeś.");
  EXPECT_TRUE(Of(f.Image2)->state().invisible);
  EXPECT_EQ(Of(f.Image1)->role(), QAccessible::Graphic);
  EXPECT_TRUE(NameOf(f.Image1).startsWith("Konieczna jest Twoja pomoc."));
  // One digit tells nothing: the request for help shows.
  Of(f.LSzukajRozwionzania)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  bool shownWithName = false;
  QTimer::singleShot(
      0, [&] { shownWithName = !Of(f.Image1)->state().invisible && !NameOf(f.Image1).isEmpty(); });
  Settle();
  EXPECT_TRUE(shownWithName);
}

}  // namespace
