// The window at start-up, the painter's pixels, the board starts, the menu
// layout per mode, and input that arrives while a command runs.
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <cstring>
#include <functional>

#include "../window_fixture.h"
#include "platform/gate.h"
#include "platform/waits.h"
#include "play/commands.h"
#include "play/notes.h"
#include "play/starts.h"
#include "render/painter.h"
#include "ui/menu_layout.h"

namespace {

using Window = WindowTest;

TEST_F(Window, StartUpState) {
  EXPECT_EQ(PlayMode, pmNone);
  EXPECT_EQ(Level, 1);
  EXPECT_EQ(MenuMode, mmGame);
  EXPECT_FALSE(InputEnabled || SolutionShown);
  EXPECT_FALSE(RestartEnabled || LockEnabled || SolveEnabled || ShowBookmarksEnabled ||
               SaveEnabled || BookmarkEnabled);
  EXPECT_FALSE(window->PHelp->isVisible());
  EXPECT_FALSE(window->PZakladki->isVisible());
  EXPECT_EQ(Cursor, (TCellPos{0, 0}));
  EXPECT_EQ(StartDir, QDir::currentPath());
  EXPECT_EQ(window->size(), QSize(700, 500));
  EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(window->LStatus->text().isEmpty());
  // Mode 1: "Nowa gra", the levels and a greyed "Od początku".
  for (TLabel* l : {window->LNowaGra, window->LLatwo, window->LSrednio, window->LTrudno})
    EXPECT_TRUE(l->isVisible() && l->isEnabled()) << l->text().toStdString();
  EXPECT_TRUE(window->LrozdajPonownie->isVisible());
  EXPECT_FALSE(window->LrozdajPonownie->isEnabled());
  EXPECT_FALSE(window->LGraZKomputrem->isEnabled());
  EXPECT_TRUE(window->LPomocnik->isEnabled() && window->LEdycja->isEnabled());
  for (TLabel* l : {window->LZapiszStanPlanszy, window->LNowaPustaPlansza, window->LCofnijRuch,
                    window->LZakladka})
    EXPECT_FALSE(l->isVisible()) << l->text().toStdString();
  // The board shows the start picture, and no cursor frame.
  const QImage start = LoadJpegPicture("PlanszaStart");
  EXPECT_EQ(window->ImPlansza->Canvas(), start);
  // What waits for the first frame is there once it is up.
  EXPECT_EQ(window->windowIcon().availableSizes().size(), 6);
}

// The icons and the sound system wait for the first frame: they are not there
// yet when the window is first painted, and are once that frame is done.
TEST_F(Window, IconsWaitForTheFirstFrame) {
  struct FirstPaint : QObject {
    TFGlowny* window = nullptr;
    qsizetype iconSizes = -1;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint && iconSizes < 0)
        iconSizes = window->windowIcon().availableSizes().size();
      return false;
    }
  } firstPaint;
  window.reset();
  window = std::make_unique<TFGlowny>();
  firstPaint.window = window.get();
  window->ImTlo->installEventFilter(&firstPaint);
  window->show();
  Settle();
  window->ImTlo->removeEventFilter(&firstPaint);
  EXPECT_EQ(firstPaint.iconSizes, 0);
  EXPECT_EQ(window->windowIcon().availableSizes().size(), 6);
}

// A window that is not painted (one started minimised) gets its icons all
// the same, a moment later.
TEST_F(Window, IconsComeWithoutAFrameToo) {
  window.reset();
  window = std::make_unique<TFGlowny>();
  window->setUpdatesEnabled(false);
  window->show();
  Settle();
  EXPECT_TRUE(window->windowIcon().availableSizes().isEmpty());
  QTRY_COMPARE_WITH_TIMEOUT(window->windowIcon().availableSizes().size(), 6,
                            kFirstPaintPatienceMs + 1000);
}

// The pictures are decoded when first needed, the list captions measured
// when first shown; either way they are the right ones when seen.
TEST_F(Window, LatePiecesAreRightWhenSeen) {
  const struct {
    TImage* image;
    const char* picture;
  } pictures[] = {
      {window->Image1, "Prosba"}, {window->Image2, "Gratulacje"}, {window->Image3, "Zakladki"}};
  for (const auto& p : pictures)
    EXPECT_EQ(p.image->Canvas(), LoadJpegPicture(p.picture)) << p.picture;
  window->PZakladki->show();
  for (TLabel* l : {window->LResetuj, window->LZakladka5}) {
    EXPECT_EQ(l->size(), l->sizeHint()) << l->text().toStdString();
    EXPECT_GT(l->width(), 60);
  }
}

TEST_F(Window, ComponentsSitAtTheirPlaces) {
  struct Case {
    QWidget* w;
    QRect r;
  };
  const Case cases[] = {
      {window->PPlansza, {298, 54, 352, 387}},     {window->PHelp, {592, 392, 102, 102}},
      {window->PMenu, {38, 88, 162, 331}},         {window->PProsba, {224, 200, 200, 100}},
      {window->PGratulacje, {224, 160, 200, 200}}, {window->LMinimize, {610, 8, 17, 17}},
      {window->LClose, {635, 8, 17, 17}},          {window->LListwaGorna, {13, 4, 541, 16}},
      {window->LStatus, {72, 456, 417, 13}},       {window->LPodpowiedz, {0, 464, 33, 33}},
      {window->PZakladki, {48, 156, 110, 110}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.w->geometry(), c.r) << c.w->metaObject()->className();
  // Later panels lie on top: the pictures cover the menu, the menu the palette.
  const QObjectList& order = window->PTlo->children();
  EXPECT_LT(order.indexOf(window->PPlansza), order.indexOf(window->PHelp));
  EXPECT_LT(order.indexOf(window->PHelp), order.indexOf(window->PMenu));
  EXPECT_LT(order.indexOf(window->PMenu), order.indexOf(window->PProsba));
  EXPECT_LT(order.indexOf(window->PProsba), order.indexOf(window->PGratulacje));
}

TEST_F(Window, PainterPixels) {
  DrawBoardPicture(*window->ImPlansza);
  DrawDigit(*window->ImPlansza, {1, 1}, dsRed, 5);
  EXPECT_TRUE(SquareShows(27, 45, SpriteRed, 5));
  DrawDigit(*window->ImPlansza, {9, 9}, dsBronze, 9);
  EXPECT_TRUE(SquareShows(297, 315, SpriteBronze, 9));
  DrawDigit(*window->ImPlansza, {4, 7}, 7, 1);  // any style but 0 and 1 is grey
  EXPECT_TRUE(SquareShows(129, 249, SpriteGrey, 1));

  FrameCell(*window->ImPlansza, {1, 1}, FrameCursor);
  for (QPoint p : {QPoint(28, 46), QPoint(55, 73), QPoint(55, 46), QPoint(28, 73)})
    EXPECT_EQ(BoardPixel(p.x(), p.y()), QColor(0, 0, 255)) << p.x() << "," << p.y();
  EXPECT_NE(BoardPixel(27, 45), QColor(0, 0, 255));  // the ring stays inside the square
  EXPECT_NE(BoardPixel(56, 74), QColor(0, 0, 255));
  FrameCell(*window->ImPlansza, {9, 9}, FrameConflict);
  EXPECT_EQ(BoardPixel(298, 316), QColor(255, 0, 0));
  EXPECT_EQ(BoardPixel(325, 343), QColor(255, 0, 0));
  FrameCell(*window->ImPlansza, {9, 9}, FrameErase);
  EXPECT_EQ(BoardPixel(325, 343), QColor(224, 220, 224));
  EXPECT_TRUE(window->ImPlansza->Canvas().copy(299, 317, 26, 26) ==
              SpriteBronze->copy(8 * 30 + 2, 2, 26, 26));  // the glyph is untouched

  DrawEmptyCell(*window->ImPlansza, {1, 1});
  EXPECT_TRUE(SquareShows(27, 45, SpriteEmpty, 1));
  const QImage before = window->ImPlansza->Canvas();
  DrawDigitAt(*window->ImPlansza, dsRed, 0, 27, 45);  // no glyph for 0
  DrawDigitAt(*window->ImPlansza, dsRed, 10, 27, 45);
  EXPECT_EQ(window->ImPlansza->Canvas(), before);
}

TEST_F(Window, CellOriginTable) {
  const int at[] = {27, 60, 93, 129, 162, 195, 231, 264, 297};
  const int down[] = {45, 78, 111, 147, 180, 213, 249, 282, 315};
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(CellOrigin({i, i}), QPoint(at[i - 1], down[i - 1]));
}

TEST_F(Window, NewGameCountsGivensAndKeepsTheSolution) {
  for (int level = 1; level <= 3; ++level) {
    NewGame(level);
    int givens = 0;
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y) {
        const TCell& c = Board(x, y);
        if (c.Given) {
          ++givens;
          EXPECT_TRUE(c.Filled);
          EXPECT_TRUE(
              SquareShows(CellOrigin({x, y}).x(), CellOrigin({x, y}).y(), SpriteRed, c.Value));
        } else {
          EXPECT_EQ(c.Value, 0);
          EXPECT_FALSE(c.Filled);
        }
        EXPECT_TRUE(IsDigit(StartBoard(x, y).Value));
        EXPECT_EQ(StartBoard(x, y).Given, c.Given);
      }
    EXPECT_EQ(FilledCount, givens);
    EXPECT_FALSE(Board(Cursor.X, Cursor.Y).Given);
    const QPoint o = CellOrigin(Cursor);
    EXPECT_EQ(BoardPixel(o.x() + 1, o.y() + 1), QColor(0, 0, 255));
    EXPECT_FALSE(SolutionShown);
  }
}

TEST_F(Window, BoardStartsCountAndPlaceTheCursor) {
  NewGame(1);
  const TBoard dealt = Board;
  Board(Cursor.X, Cursor.Y) = TCell{1, 0, 1, {0, 0}};
  ++FilledCount;
  RestartGame();
  EXPECT_EQ(std::memcmp(&Board, &dealt, sizeof Board), 0);

  // A loaded board: givens red, entries bronze, junk in empty cells cleared.
  ClearBoard();
  Board(1, 1) = TCell{4, 1, 0, {0, 0}};  // Given without Filled: shown and counted
  Board(2, 2) = TCell{6, 0, 1, {0, 0}};
  Board(3, 3) = TCell{7, 0, 0, {0, 0}};  // neither flag: emptied
  StartLoadedBoard();
  EXPECT_EQ(FilledCount, 2);
  EXPECT_TRUE(Board(1, 1).Filled);
  EXPECT_EQ(Board(3, 3).Value, 0);
  EXPECT_TRUE(SquareShows(27, 45, SpriteRed, 4));
  EXPECT_TRUE(GlyphShows(60, 78, SpriteBronze, 6));  // the cursor may frame it
  EXPECT_EQ(StartBoard(3, 3).Value, 7);              // StartBoard keeps the board as it was read

  // A board of 81 givens: counted, no game ends, the cursor stays put.
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) Board(x, y) = TCell{(x + 3 * y) % 9 + 1, 1, 1, {0, 0}};
  const TCellPos before = Cursor;
  StartLoadedBoard();
  EXPECT_EQ(FilledCount, 81);
  EXPECT_EQ(Cursor, before);

  StartEmptyBoard();
  EXPECT_EQ(FilledCount, 0);
  EXPECT_EQ(BookmarkCount, 0);
  EXPECT_TRUE(Bookmarks.empty());
  EXPECT_TRUE(IsDigit(Cursor.X) && IsDigit(Cursor.Y));
}

TEST_F(Window, AdoptBoardDrawsInPlace) {
  StartEmptyBoard();
  FrameCell(*window->ImPlansza, Cursor, FrameErase);
  const QImage before = window->ImPlansza->Canvas();
  ClearBoard();
  Board(5, 5) = TCell{3, 0, 1, {0, 0}};
  AdoptBoard();
  EXPECT_EQ(FilledCount, 1);
  // Only the cell squares changed: the frame art around them is as it was.
  const QImage& now = window->ImPlansza->Canvas();
  EXPECT_EQ(now.copy(0, 0, 352, 40), before.copy(0, 0, 352, 40));
  EXPECT_TRUE(SquareShows(162, 180, SpriteBronze, 3));
}

TEST_F(Window, PlaceCursorNeverPicksAGiven) {
  ClearBoard();
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) Board(x, y).Given = !(x == 6 && y == 2);
  for (int i = 0; i < 20; ++i) {
    PlaceCursorRandomly();
    EXPECT_EQ(Cursor, (TCellPos{6, 2}));
  }
}

TEST_F(Window, MenuLayoutPerMode) {
  struct Case {
    TMenuMode mode;
    std::vector<TLabel*> shown, hidden;
    int helpTop, editTop;
  };
  TFGlowny& f = *window;
  const Case cases[] = {
      {mmGameFile,
       {f.LNowaGra, f.LLatwo, f.LrozdajPonownie, f.LDajPodpowiedz, f.LZapiszStanPlanszy,
        f.LWczytajPlansze, f.LDrukuj},
       {f.LNowaPustaPlansza, f.LZakladka},
       313,
       200},
      {mmAssist,
       {f.LNowaPustaPlansza, f.LUnieruchomPostawione, f.LSzukajRozwionzania, f.LCofnijRuch,
        f.LZakladka, f.LDajPodpowiedz},
       {f.LNowaGra, f.LLatwo, f.LZapiszStanPlanszy, f.LWczytajPlansze, f.LDrukuj},
       234,
       206},
      {mmAssistFile,
       {f.LNowaPustaPlansza, f.LDajPodpowiedz, f.LZapiszStanPlanszy, f.LWczytajPlansze, f.LDrukuj},
       {f.LTrudno},
       312,
       206},
      {mmGame,
       {f.LNowaGra, f.LTrudno, f.LDajPodpowiedz},
       {f.LZapiszStanPlanszy, f.LCofnijRuch, f.LDrukuj},
       225,
       200},
  };
  SaveEnabled = true;
  BookmarkEnabled = false;
  for (const Case& c : cases) {
    ShowMenu(c.mode, true);
    for (TLabel* l : c.shown) EXPECT_TRUE(l->isVisible()) << c.mode << l->text().toStdString();
    for (TLabel* l : c.hidden) EXPECT_FALSE(l->isVisible()) << c.mode << l->text().toStdString();
    EXPECT_EQ(f.LPomoc->y(), c.helpTop) << c.mode;
    EXPECT_EQ(f.LEdycja->y(), c.editTop) << c.mode;
    EXPECT_EQ(f.LGraZKomputrem->y(), 5) << c.mode;
    EXPECT_TRUE(f.LPomoc->isEnabled());
    // Every label of the menu stands inside it and clear of the next one.
    std::vector<QRect> shownPlaces;
    for (const TLabel* l : f.PMenu->findChildren<TLabel*>(Qt::FindDirectChildrenOnly))
      if (l->isVisible()) shownPlaces.push_back(l->geometry());
    std::sort(shownPlaces.begin(), shownPlaces.end(),
              [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    for (size_t i = 0; i < shownPlaces.size(); ++i) {
      EXPECT_LE(shownPlaces[i].bottom(), f.ImMenu->height() - 1) << c.mode;
      if (i > 0) {
        EXPECT_GT(shownPlaces[i].top(), shownPlaces[i - 1].bottom()) << c.mode << " " << i;
      }
    }
  }
  // The hint stands last among the game's and the assistant's commands, at
  // one place in both assistant modes: opening EDYCJA moves no command above it.
  ShowMenu(mmGame, true);
  EXPECT_EQ(f.LDajPodpowiedz->y(), 155);
  ShowMenu(mmAssist, true);
  const std::vector<TLabel*> assist = {f.LNowaPustaPlansza,   f.LUnieruchomPostawione,
                                       f.LSzukajRozwionzania, f.LCofnijRuch,
                                       f.LZakladka,           f.LDajPodpowiedz};
  std::vector<int> tops;
  for (const TLabel* l : assist) tops.push_back(l->y());
  EXPECT_EQ(tops, (std::vector<int>{49, 76, 103, 130, 157, 184}));
  ShowMenu(mmAssistFile, true);
  for (size_t i = 0; i < assist.size(); ++i) EXPECT_EQ(assist[i]->y(), tops[i]);
  // "Drukuj" comes below the file commands.
  ShowMenu(mmGameFile, true);
  EXPECT_EQ(f.LZapiszStanPlanszy->y(), 220);
  EXPECT_EQ(f.LWczytajPlansze->y(), 250);
  EXPECT_EQ(f.LDrukuj->y(), 280);
  EXPECT_TRUE(f.LDrukuj->isEnabled());
  ShowMenu(mmAssistFile, true);
  EXPECT_EQ(f.LWczytajPlansze->y(), 253);
  EXPECT_EQ(f.LDrukuj->y(), 280);
  EXPECT_EQ(f.LZapiszStanPlanszy->y(), 226);
  EXPECT_TRUE(f.LZapiszStanPlanszy->isEnabled());
  EXPECT_FALSE(f.LZakladka->isEnabled());
  BookmarkEnabled = true;
  LayoutMenu(mmAssistFile);
  EXPECT_TRUE(f.LZakladka->isEnabled());
}

// "Podpowiedź (H)" is enabled exactly while H acts: a game, or a puzzle locked
// in the assistant, in either menu.
TEST_F(Window, HintCommandFollowsWhereHActs) {
  TFGlowny& f = *window;
  EXPECT_FALSE(f.LDajPodpowiedz->isEnabled()) << "nothing in play at start-up";
  Click(f.LLatwo);
  EXPECT_TRUE(f.LDajPodpowiedz->isEnabled());
  Click(f.LPomocnik);
  EXPECT_TRUE(f.LDajPodpowiedz->isEnabled()) << "the game goes on under the assistant's menu";
  Click(f.LNowaPustaPlansza);
  EXPECT_FALSE(f.LDajPodpowiedz->isEnabled()) << "typing a puzzle in";
  Cursor = {1, 1};
  Type('5');
  Click(f.LUnieruchomPostawione);
  EXPECT_TRUE(f.LDajPodpowiedz->isEnabled());
}

TEST_F(Window, MenuPicturePieces) {
  ShowMenu(mmGame, true);
  const QImage& menu = window->ImMenu->Canvas();
  const QImage headings = LoadJpegPicture("Teksty");
  const QImage icons = LoadJpegPicture("Ikonki");
  const QImage lamps = LoadJpegPicture("Poziomy");
  const QImage bulb = LoadJpegPicture("Zarowka");
  ASSERT_EQ(bulb.size(), QSize(28, 28));
  EXPECT_EQ(menu.copy(40, 225, 122, 15), headings.copy(0, 45, 122, 15));  // "POMOC" at x 40
  EXPECT_EQ(menu.copy(0, 180, 162, 15), headings.copy(0, 15, 162, 15));
  EXPECT_EQ(menu.copy(10, 25, 28, 28), icons.copy(1, 0, 28, 28));     // icon 1
  EXPECT_EQ(menu.copy(10, 120, 28, 28), icons.copy(29, 0, 28, 28));   // icon 2
  EXPECT_EQ(menu.copy(10, 150, 28, 28), bulb);                        // the hint
  EXPECT_EQ(menu.copy(10, 220, 28, 28), icons.copy(169, 0, 28, 28));  // icon 7
  EXPECT_EQ(menu.copy(26, 95, 23, 23), lamps.copy(46, 0, 23, 23));    // level 3 at x 26
  ShowMenu(mmGameFile, true);
  EXPECT_EQ(window->ImMenu->Canvas().copy(10, 215, 28, 28), icons.copy(223, 0, 28, 28));  // icon 9
  // The printer beside "Drukuj", with "POMOC" and its icon below it.
  const QImage printer = LoadJpegPicture("Drukarka");
  ASSERT_EQ(printer.size(), QSize(28, 28));
  EXPECT_EQ(window->ImMenu->Canvas().copy(10, 275, 28, 28), printer);
  EXPECT_EQ(window->ImMenu->Canvas().copy(10, 303, 28, 28), icons.copy(169, 0, 28, 28));
  EXPECT_EQ(window->ImMenu->Canvas().copy(40, 313, 122, 15), headings.copy(0, 45, 122, 15));
  // The assistant's rows 27 pixels apart: each icon whole but for its last,
  // empty row, which the icon below covers with its own empty first row.
  ShowMenu(mmAssistFile, true);
  const QImage& assist = window->ImMenu->Canvas();
  const struct {
    int y;
    QImage icon;
  } rows[] = {{42, icons.copy(57, 0, 28, 28)},
              {69, icons.copy(85, 0, 28, 28)},
              {96, icons.copy(113, 0, 28, 28)},
              {123, icons.copy(141, 0, 28, 28)},
              {150, icons.copy(251, 0, 28, 28)},
              {177, bulb},
              {221, icons.copy(223, 0, 28, 28)},
              {248, icons.copy(197, 0, 28, 28)},
              {275, printer}};
  for (const auto& r : rows)
    EXPECT_EQ(assist.copy(10, r.y, 28, 27), r.icon.copy(0, 0, 28, 27)) << r.y;
  EXPECT_EQ(assist.copy(10, 302, 28, 28), icons.copy(169, 0, 28, 28));
  EXPECT_EQ(assist.copy(40, 312, 122, 15), headings.copy(0, 45, 122, 15));
}

// With note mode on, "Wypełnij notatki" has a row of its own, 27 pixels
// under the hint, in the assistant's menu, which has room for one: EDYCJA
// and POMOC go one row down and everything above them stays to the pixel.
// The game's menu and the assistant's with the file commands, which have no
// room, keep it in the gap above the hint. Every label stays clear of the
// next and inside the menu.
TEST_F(Window, TheFillNotesLineHasARowOfItsOwnWhereTheMenuHasRoom) {
  TFGlowny& f = *window;
  const QImage headings = LoadJpegPicture("Teksty");
  const QImage icons = LoadJpegPicture("Ikonki");
  ShowMenu(mmAssist, true);
  const QImage plain = f.ImMenu->Canvas().copy();
  const struct {
    TMenuMode mode;
    int fillTop, editTop, helpTop;
  } cases[] = {{mmAssist, 211, 233, 261},
               {mmAssistFile, 171, 206, 312},
               {mmGame, 140, 200, 225},
               {mmGameFile, 140, 200, 313}};
  NoteMode = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    ShowMenu(c.mode, true);
    ASSERT_TRUE(f.LWypelnijNotatki->isVisible());
    EXPECT_EQ(f.LWypelnijNotatki->y(), c.fillTop);
    EXPECT_EQ(f.LEdycja->y(), c.editTop);
    EXPECT_EQ(f.LPomoc->y(), c.helpTop);
    std::vector<QRect> places;
    for (const TLabel* l : f.PMenu->findChildren<TLabel*>(Qt::FindDirectChildrenOnly))
      if (l->isVisible()) places.push_back(l->geometry());
    std::sort(places.begin(), places.end(),
              [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    for (size_t i = 0; i < places.size(); ++i) {
      EXPECT_LE(places[i].bottom(), f.ImMenu->height() - 1);
      if (i > 0) {
        EXPECT_GT(places[i].top(), places[i - 1].bottom()) << i;
      }
    }
  }
  ShowMenu(mmAssist, true);
  const QImage& noted = f.ImMenu->Canvas();
  EXPECT_EQ(noted.copy(0, 0, 162, 206), plain.copy(0, 0, 162, 206));
  EXPECT_EQ(noted.copy(0, 233, 162, 15), headings.copy(0, 30, 162, 15));   // EDYCJA
  EXPECT_EQ(noted.copy(40, 261, 122, 15), headings.copy(0, 45, 122, 15));  // POMOC
  EXPECT_EQ(noted.copy(10, 254, 28, 28), icons.copy(169, 0, 28, 28));      // its icon
  // Note mode off, the menu is as it always was.
  MenuMode = mmAssist;
  ToggleNoteMode();
  EXPECT_EQ(f.ImMenu->Canvas(), plain);
  EXPECT_EQ(f.LEdycja->y(), 206);
}

TEST_F(Window, HeadingsSwitchTheMenu) {
  struct Step {
    TLabel* TFGlowny::*label;
    TMenuMode after;
  };
  const Step steps[] = {
      {&TFGlowny::LEdycja, mmGameFile},    {&TFGlowny::LPomocnik, mmAssistFile},
      {&TFGlowny::LEdycja, mmAssist},      {&TFGlowny::LGraZKomputrem, mmGame},
      {&TFGlowny::LGraZKomputrem, mmGame},  // disabled: takes no click
  };
  for (const Step& s : steps) {
    Click(window.get()->*s.label);
    EXPECT_EQ(MenuMode, s.after);
  }
  const QString page = PutHelpPage();
  Click(window->LPomoc);
  ASSERT_EQ(openedDocuments.size(), 1u);
  EXPECT_EQ(openedDocuments[0], page);
}

// Help that cannot show is never silent: a missing page is said with its
// path, and so is a desktop whose opener is missing or finds no program for
// the page (xdg-open's answer 3), through the opener the game ships.
TEST_F(Window, HelpThatCannotShowSaysWhyWithThePagesPath) {
  QTemporaryDir start, tools;
  StartDir = start.path();
  const QString path = QDir(StartDir).filePath("Help/LomizaH.htm");
  Click(window->LPomoc);
  EXPECT_TRUE(openedDocuments.empty());
  EXPECT_EQ(window->LStatus->text(), "Nie ma strony pomocy „" + path + "”");

  ASSERT_TRUE(QDir(StartDir).mkpath("Help"));
  QFile page(path);
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.close();
  const QByteArray searchPath = qgetenv("PATH");
  qputenv("PATH", tools.path().toUtf8());
  OpenDocument = OpenWithDesktop;
  // Each fake opener leaves a mark when it has run, with the page it was
  // given: written beside it and renamed, so the mark never stands half written.
  const QString mark = QDir(tools.path()).filePath("ran");
  const auto opener = [&](const QByteArray& script) {
    QFile tool(QDir(tools.path()).filePath("xdg-open"));
    tool.remove();
    QFile::remove(mark);
    if (script.isEmpty()) return;
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    tool.write("#!/bin/sh\necho \"$1\" > '" + mark.toUtf8() + ".part' && /bin/mv '" +
               mark.toUtf8() + ".part' '" + mark.toUtf8() + "'\n" + script + "\n");
    tool.close();
    tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  };
  struct Case {
    const char* name;
    QByteArray script;  // empty: no xdg-open at all
    bool said;
  };
  const Case cases[] = {
      {"a browser opens it", "exit 0", false},
      {"no program for HTML", "echo no method available >&2; exit 3", true},
      {"no opener", "", true},
  };
  const QString said = "Nie ma czym otworzyć pomocy: " + path;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    opener(c.script);
    window->LStatus->clear();
    Click(window->LPomoc);
    if (!c.script.isEmpty()) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(mark); }, 5000));
      QFile given(mark);
      ASSERT_TRUE(given.open(QIODevice::ReadOnly));
      EXPECT_EQ(given.readAll().trimmed(), path.toUtf8());
    }
    // The opener's answer comes once it has ended.
    const bool heard =
        QTest::qWaitFor([&] { return window->LStatus->text() == said; }, c.said ? 5000 : 300);
    EXPECT_EQ(heard, c.said) << window->LStatus->text().toStdString();
  }
  qputenv("PATH", searchPath);
}

TEST_F(Window, ClickDuringASweepRunsAfterTheBoardStartOnce) {
  // A press posted into the sweep must neither run inside it nor be lost:
  // nested, the two starts would end as one command.
  const int commands = CommandsRun();
  bool heldDuringTheStart = false;
  QTimer::singleShot(0, [&] {
    heldDuringTheStart = CommandRunning();
    QTest::mouseClick(window->LLatwo, Qt::LeftButton, {}, QPoint(2, 2));
  });
  Click(window->LSrednio);
  for (int i = 0; i < 10; ++i) Settle();
  EXPECT_TRUE(heldDuringTheStart);
  EXPECT_EQ(CommandsRun(), commands + 2);
  EXPECT_EQ(Level, 1);  // the held click started a second game after the first
  EXPECT_EQ(PlayMode, pmGame);
  int filled = 0;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) filled += Board(x, y).Filled;
  EXPECT_EQ(FilledCount, filled);
}

TEST_F(Window, HeldClickOnAHiddenLabelIsDropped) {
  const int commands = CommandsRun();
  QTimer::singleShot(0, [&] {
    QTest::mouseClick(window->LLatwo, Qt::LeftButton, {}, QPoint(2, 2));
    window->PMenu->hide();  // the level labels with it, whatever the new layout says
  });
  Click(window->LSrednio);
  for (int i = 0; i < 10; ++i) Settle();
  EXPECT_EQ(CommandsRun(), commands + 1);
  EXPECT_EQ(Level, 2);
}

TEST_F(Window, LabelsRunOnceOnADoubleClick) {
  DoubleClick(window->LEdycja);
  EXPECT_EQ(MenuMode, mmGameFile);  // twice would have closed it again
  const int commands = CommandsRun();
  DoubleClick(window->LLatwo);
  EXPECT_EQ(CommandsRun(), commands + 1);
}

// The call that releases held input belongs to the window: gone with it, it
// never runs.
TEST_F(Window, HeldInputIsNotReleasedAfterTheWindowIsGone) {
  {
    InnerLoop wait;
    QTest::mouseClick(window->LLatwo, Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_TRUE(HoldsInput());
  }
  window.reset();
  Settle();
  EXPECT_EQ(FGlowny, nullptr);
  EXPECT_EQ(PlayMode, pmNone);
}

TEST_F(Window, CloseDuringACommandWaitsForIt) {
  bool closedInside = false;
  QTimer::singleShot(0, [&] {
    window->close();
    closedInside = !window->isVisible();
  });
  Click(window->LLatwo);
  EXPECT_FALSE(closedInside);
  Settle();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(SpriteRed, nullptr);
}

// A close takes its turn: the click that came after it is never run.
TEST_F(Window, CloseComesInItsTurnAndNothingAfterItRuns) {
  QTimer::singleShot(0, [&] {
    window->close();
    QTest::mouseClick(window->LTrudno, Qt::LeftButton, {}, QPoint(2, 2));
  });
  Click(window->LLatwo);
  for (int i = 0; i < 10; ++i) Settle();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(Level, lvEasy);
  EXPECT_FALSE(HoldsInput());
}

// An arrow pressed during the very first deal moves the cursor from where the
// deal put it: it runs once the whole command has returned, input enabled,
// not as the board start's own scope ends.
TEST_F(Window, ArrowDuringTheFirstDealMovesFromWhereTheDealPutTheCursor) {
  SetTimeOfDay(12'345'678);  // the same deal twice
  Click(window->LLatwo);
  const TCellPos placed = Cursor;
  const TBoard dealt = Board;
  ResetBoardModel();
  ResetPlayState();
  ASSERT_FALSE(InputEnabled);
  QTimer::singleShot(0, [&] { QTest::keyClick(window.get(), Qt::Key_Right); });
  Click(window->LLatwo);
  for (int i = 0; i < 10; ++i) Settle();
  SetTimeOfDay(-1);
  ASSERT_EQ(std::memcmp(&Board, &dealt, sizeof Board), 0) << "not the same deal";
  TCellPos expected = placed;
  do expected.X = expected.X % 9 + 1;
  while (Board(expected.X, expected.Y).Given);
  EXPECT_EQ(Cursor, expected);
}

TEST_F(Window, WhichHandlersCloseThePopups) {
  struct Case {
    const char* name;
    std::function<void()> act;
    bool closes;
  };
  const Case cases[] = {
      {"background", [&] { Click(window->ImTlo, QPoint(680, 300)); }, true},
      {"title strip", [&] { Click(window->LListwaGorna); }, true},
      {"hot spot", [&] { Click(window->LPodpowiedz); }, true},
      {"key", [&] { QTest::keyClick(window.get(), Qt::Key_Left); }, false},
      {"help heading", [&] { Click(window->LPomoc); }, false},
      {"minimise", [&] { Click(window->LMinimize); }, false},
  };
  for (const Case& c : cases) {
    window->showNormal();
    // Both popups open, as the game knows them and as they show.
    PaletteOpen = BookmarkListOpen = true;
    window->PHelp->show();
    window->PZakladki->show();
    c.act();
    EXPECT_EQ(window->PHelp->isHidden(), c.closes) << c.name;
    EXPECT_EQ(window->PZakladki->isHidden(), c.closes) << c.name;
  }
}

TEST_F(Window, TitleStripDragsTheWindowByTheMouse) {
  const QPoint start = window->pos();
  QCursor::setPos(200, 200);
  QTest::mousePress(window->LListwaGorna, Qt::RightButton, {}, QPoint(50, 5));
  ASSERT_TRUE(window->Dragging);
  QCursor::setPos(230, 190);
  QMouseEvent move(QEvent::MouseMove, QPointF(80, -5), QPointF(230, 190), Qt::NoButton,
                   Qt::RightButton, {});
  QCoreApplication::sendEvent(window->LListwaGorna, &move);
  EXPECT_EQ(window->pos(), start + QPoint(30, -10));
  QTest::mouseRelease(window->LListwaGorna, Qt::RightButton, {}, QPoint(80, -5));
  EXPECT_FALSE(window->Dragging);
  QCoreApplication::sendEvent(window->LListwaGorna, &move);  // no button: nothing
  EXPECT_EQ(window->pos(), start + QPoint(30, -10));
}

}  // namespace
