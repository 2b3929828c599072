// The kept game through the real window: a game closed in play is offered in
// the status line at the next start and comes back with Ctrl+R; a damaged
// file is set aside, said so, and offers nothing; a finished game offers
// nothing.
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLockFile>
#include <QTimer>
#include <cstring>
#include <functional>
#include <optional>
#include <tuple>

#include "../window_fixture.h"
#include "kept_game.h"
#include "platform/state_store.h"
#include "play/bookmarks.h"
#include "play/clipboard.h"
#include "play/history.h"
#include "play/kept.h"
#include "play/notes.h"
#include "play/status.h"
#include "render/painter.h"
#include "ui/access.h"

namespace {

class KeptWindow : public WindowTest {
 protected:
  // The window closed as the player closes it, then a new run of the game.
  void Restart() {
    CloseWindow();
    OpenWindow();
  }
  void CloseWindow() {
    window->close();
    window.reset();
  }
  void OpenWindow() {
    ResetBoardModel();
    ResetPlayState();
    window = std::make_unique<TFGlowny>();
    window->show();
    Settle();
  }
  QString Status() const { return window->LStatus->text(); }
};

TEST_F(KeptWindow, AGameClosedInPlayIsOfferedAndComesBackWithCtrlR) {
  Click(window->LLatwo);
  const int digit = FittingDigit();
  ASSERT_NE(digit, 0);
  Type(char('0' + digit));
  const TBoard board = Board;
  const TCellPos cursor = Cursor;
  Restart();
  EXPECT_EQ(Status(), "Ctrl+R: wróć do przerwanej gry");
  EXPECT_FALSE(BoardShown) << "start-up stays as it is";

  Key(Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(std::memcmp(&Board, &board, sizeof Board), 0);
  EXPECT_EQ(Cursor, cursor);
  EXPECT_EQ(PlayMode, pmGame);
  EXPECT_TRUE(window->LrozdajPonownie->isEnabled());
  EXPECT_EQ(Status(), "");
  const QPoint o = CellOrigin(cursor);
  EXPECT_TRUE(GlyphShows(o.x(), o.y(), SpriteBronze, digit));
}

// The clock of a board in play is kept as the window closes, with the time
// since the last change; the time the game stood closed does not count.
TEST_F(KeptWindow, TheTimeUpToTheCloseIsKeptAndTheClosedHoursAreNot) {
  static int64_t now = 0;
  ClockNowMs = [] { return now; };
  Click(window->LLatwo);
  now += 20'000;
  Type(char('0' + FittingDigit()));
  // The digit's change reaches the disk, and the store is free again.
  for (int i = 0; i < 100 && (i < 30 || StateStoreOccupied()); ++i) QTest::qWait(10);
  now += 45'000;  // thinking, no change
  CloseWindow();
  now += 7'200'000;
  OpenWindow();
  Key(Qt::Key_R, Qt::ControlModifier);
  ASSERT_EQ(PlayMode, pmGame);
  EXPECT_EQ(PlayedMs(), 65'000);
}

TEST_F(KeptWindow, ANewBoardEndsTheOfferAndAFinishedGameMakesNone) {
  Click(window->LPomocnik);
  Click(window->LNowaPustaPlansza);
  Restart();
  EXPECT_TRUE(ResumeOffered);
  Click(window->LLatwo);
  EXPECT_FALSE(ResumeOffered);
  EXPECT_EQ(Status(), "");
  Key(Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(PlayMode, pmGame) << "nothing to resume any more";

  // Finished: a paste of a whole grid stands out of play.
  QString grid;
  for (int y = 0; y < 9; ++y) grid += BaseGrids[0][y];
  ASSERT_TRUE(TakePuzzleText(grid));
  Restart();
  EXPECT_FALSE(ResumeOffered);
}

// Changes that come while the store still writes or rests are kept once it
// is free, as one write: the newest state reaches the disk with no close.
TEST_F(KeptWindow, TheLastChangeOfABurstReachesTheDiskWhileThePlayGoesOn) {
  Click(window->LLatwo);
  const int digit = FittingDigit();
  ASSERT_NE(digit, 0);
  Type(char('0' + digit));
  Key(Qt::Key_Delete);
  Type(char('0' + digit));
  const TBoard board = Board;
  const auto kept = [&] {
    QFile file(StateFilePath());
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    const TKeptRead read = ReadKeptGame(std::string_view(bytes.constData(), size_t(bytes.size())));
    return read.Verdict == kvRead && std::memcmp(&read.Game.Board, &board, sizeof board) == 0;
  };
  QElapsedTimer waited;
  waited.start();
  while (!kept() && waited.elapsed() < 10000) QTest::qWait(20);
  EXPECT_TRUE(kept()) << "the newest state is not on disk after " << waited.elapsed() << " ms";
}

// What a kill finds on disk during the congratulation's seconds is the game
// as the picture's end leaves it: the finished board, offered to nobody, and
// never the board before the last digit. The 81st digit typed, played by
// H, H, or filled by the assistant.
TEST_F(KeptWindow, TheCongratulationFindsTheEndedGameOnDisk) {
  QString grid;
  for (int y = 0; y < 9; ++y) grid += BaseGrids[0][y];
  std::optional<TKeptRead> during;
  const auto readDuringTheWait = [&] {
    QTimer::singleShot(0, [&] {
      WaitStateKept();
      QFile file(StateFilePath());
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      const QByteArray bytes = file.readAll();
      during = ReadKeptGame(std::string_view(bytes.constData(), size_t(bytes.size())));
    });
  };
  struct Case {
    const char* name;
    std::function<void()> last;
  };
  const Case cases[] = {
      {"typed",
       [&] {
         PressCell(1, 1);
         readDuringTheWait();
         Type(grid[0].toLatin1());
       }},
      {"the hint",
       [&] {
         Key(Qt::Key_H);
         readDuringTheWait();
         Key(Qt::Key_H);
       }},
      {"the assistant",
       [&] {
         readDuringTheWait();
         Click(window->LSzukajRozwionzania);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(TakePuzzleText("." + grid.mid(1)));
    during.reset();
    c.last();
    ASSERT_EQ(PlayMode, pmNone) << "the game did not end";
    ASSERT_TRUE(during) << "no wait";
    ASSERT_EQ(during->Verdict, kvRead);
    EXPECT_FALSE(WorthResuming(during->Game));
    int filled = 0;
    for (const auto& column : during->Game.Board.Cells)
      for (const TCell& cell : column) filled += cell.Filled != 0;
    EXPECT_EQ(filled, 81);
  }
}

// Whatever lies in the state folder, the window starts at once, offers
// nothing, and says what it found in words that fit the status line; a file
// set aside is named there by its name, and in full to the screen reader.
TEST_F(KeptWindow, WhatLiesInTheStateFolderIsSaidAndTheGameStarts) {
  const auto put = [](const QByteArray& bytes) {
    QFile file(StateFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  };
  const QString aside = StateFolder() + "/state.damaged-1";
  struct Case {
    const char* what;
    std::function<void()> make;  // in the state folder, which exists
    QString status;
    QString setAside;  // the full path the screen reader hears, if any
  };
  const Case cases[] = {
      {"nothing", [] {}, "", ""},
      {"a damaged game", [&] { put("LomizaK\nnot a game"); },
       "Zapisana gra była uszkodzona, odłożona jako „state.damaged-1”", aside},
      {"a FIFO", [] { ASSERT_EQ(mkfifo(QFile::encodeName(StateFilePath()).constData(), 0600), 0); },
       "Zapisana gra to nie zwykły plik, odłożona jako „state.damaged-1”", aside},
      {"a file where the folder should be",
       [] {
         ASSERT_TRUE(QDir(StateFolder()).removeRecursively());
         QFile file(StateFolder());
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
       },
       "Gra nie będzie zachowana: " + QString::fromLocal8Bit(strerror(ENOTDIR)), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CloseWindow();
    QFile::remove(StateFolder());
    QDir(StateFolder()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(StateFolder()));
    c.make();
    QElapsedTimer started;
    started.start();
    OpenWindow();
    EXPECT_LT(started.elapsed(), 1000);
    EXPECT_FALSE(ResumeOffered);
    EXPECT_EQ(Status(), c.status);
    EXPECT_LE(QFontMetrics(window->LStatus->font()).horizontalAdvance(Status()),
              window->LStatus->width());
    if (c.setAside.isEmpty()) continue;
    EXPECT_EQ(window->LStatus->accessibleDescription(),
              QString(c.status).replace("state.damaged-1", c.setAside));
    EXPECT_TRUE(QFileInfo(c.setAside).exists() || QFileInfo(c.setAside).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(StateFilePath()));
    // Play goes on, and the next change is kept afresh.
    Click(window->LLatwo);
    WaitStateKept();
    QFile kept(StateFilePath());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QByteArray bytes = kept.readAll();
    EXPECT_EQ(ReadKeptGame(std::string_view(bytes.constData(), size_t(bytes.size()))).Verdict,
              kvRead);
  }
}

// A second window started while the first keeps its game neither offers,
// nor takes, nor overwrites that game; it plays without keeping and says so.
TEST_F(KeptWindow, ASecondWindowPlaysWithoutKeepingAndSaysSo) {
  Click(window->LLatwo);
  const int digit = FittingDigit();
  ASSERT_NE(digit, 0);
  Type(char('0' + digit));
  CloseWindow();
  QFile file(StateFilePath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray kept = file.readAll();
  file.close();

  // The first window, still running, holds the lock.
  QLockFile first(StateFolder() + "/state.lock");
  ASSERT_TRUE(first.tryLock(0));
  OpenWindow();
  EXPECT_FALSE(ResumeOffered);
  EXPECT_EQ(Status(), "Grę zachowuje już inne okno; ta nie będzie zachowana");
  EXPECT_LE(QFontMetrics(window->LStatus->font()).horizontalAdvance(Status()),
            window->LStatus->width());
  Key(Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(PlayMode, pmNone) << "the first window's game is not taken";
  Click(window->LLatwo);
  Type(char('0' + FittingDigit()));
  CloseWindow();
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), kept);
  file.close();

  // Once the first window is gone, the next start offers its game.
  first.unlock();
  OpenWindow();
  EXPECT_TRUE(ResumeOffered);
}

}  // namespace

namespace {

// What a screen reader hears of a cell carries its notes.
TEST_F(KeptWindow, ACellsNameCarriesItsNotes) {
  Click(window->LPomocnik);
  Click(window->LNowaPustaPlansza);
  PressCell(5, 3);
  Key(Qt::Key_N);
  for (char d : {'7', '1', '4'}) Type(d);
  EXPECT_EQ(CellName({5, 3}), "Wiersz 3, kolumna 5: pusta, notatki 1, 4, 7");
  EXPECT_EQ(Status(), "Notatki");
}

}  // namespace

namespace {

// Each thing the README lists as brought back by Ctrl+R, after a close in the
// middle of an assistant's game: board, notes, modes (note mode too), menu,
// bookmarks, history and cursor.
TEST_F(KeptWindow, CtrlRBringsBackEveryPartOfTheGame) {
  Click(window->LPomocnik);
  Click(window->LNowaPustaPlansza);
  PressCell(1, 1);
  Type('1');
  PressCell(5, 5);
  Type('2');
  Click(window->LUnieruchomPostawione);
  PressCell(9, 9);
  Type('3');
  Click(window->LZakladka);
  PressCell(7, 2);
  Key(Qt::Key_N);
  Type('5');
  Type('6');
  Key(Qt::Key_N);
  PressCell(2, 4);
  Type('4');
  Key(Qt::Key_Z, Qt::ControlModifier);
  Key(Qt::Key_N);
  ASSERT_TRUE(NoteMode);
  ASSERT_EQ(BookmarkCount, 1);
  ASSERT_LT(HistoryAt + 1, int(History.size())) << "a step undone lies ahead";

  const TBoard board = Board;
  const TNotes notes = Notes;
  const auto modes = std::make_tuple(PlayMode, Level, MenuMode, InputEnabled, NoteMode);
  const auto flags = std::make_tuple(RestartEnabled, LockEnabled, SolveEnabled,
                                     ShowBookmarksEnabled, SaveEnabled, BookmarkEnabled);
  const TBoard marked = Bookmarks[0].Board;
  const size_t steps = History.size();
  const int at = HistoryAt;
  const TCellPos cursor = Cursor;
  Restart();
  ASSERT_TRUE(ResumeOffered);
  EXPECT_FALSE(NoteMode);
  Key(Qt::Key_R, Qt::ControlModifier);

  EXPECT_EQ(std::memcmp(&Board, &board, sizeof Board), 0) << "board";
  EXPECT_EQ(Notes, notes) << "notes";
  EXPECT_EQ(std::make_tuple(PlayMode, Level, MenuMode, InputEnabled, NoteMode), modes) << "modes";
  EXPECT_EQ(Status(), "Notatki");
  EXPECT_EQ(std::make_tuple(RestartEnabled, LockEnabled, SolveEnabled, ShowBookmarksEnabled,
                            SaveEnabled, BookmarkEnabled),
            flags)
      << "menu";
  EXPECT_TRUE(window->LSzukajRozwionzania->isVisible() && window->LSzukajRozwionzania->isEnabled());
  ASSERT_EQ(BookmarkCount, 1) << "bookmarks";
  EXPECT_EQ(std::memcmp(&Bookmarks[0].Board, &marked, sizeof marked), 0);
  EXPECT_EQ(History.size(), steps) << "history";
  EXPECT_EQ(HistoryAt, at);
  EXPECT_EQ(Cursor, cursor) << "cursor";
  // The step undone before the close is put back as it would have been.
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Board(2, 4).Value, 4);
  EXPECT_TRUE(Board(2, 4).Filled);
}

}  // namespace
