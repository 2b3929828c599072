// The kept game through the real window: a game closed in play is offered in
// the status line at the next start and comes back with Ctrl+R; a damaged
// file is set aside, said so, and offers nothing; a finished game offers
// nothing.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <cstring>

#include "../window_fixture.h"
#include "kept_game.h"
#include "platform/state_store.h"
#include "play/clipboard.h"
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

TEST_F(KeptWindow, ADamagedFileIsSetAsideAndSaidSo) {
  CloseWindow();
  QFile file(StateFilePath());
  ASSERT_TRUE(QDir().mkpath(StateFolder()));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("LomizaK\nnot a game");
  file.close();
  OpenWindow();
  EXPECT_FALSE(ResumeOffered);
  EXPECT_TRUE(Status().startsWith("Zapisana gra była uszkodzona; odłożono ją jako „state.damaged-"))
      << Status().toStdString();
  EXPECT_FALSE(QFileInfo::exists(StateFilePath()));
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
