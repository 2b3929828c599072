// Scripted sessions through the real window, with every frame a player sees
// along the way fingerprinted: the sweep under way, a deal, a typed digit, a
// clash's red ring and the faint ring it leaves, an erase, the palette and a
// pick from it, the solution overlay, the assistant's board, lock, request
// picture, bookmarks and their list, EDYCJA, a paste and the congratulation;
// the palette with its counts and the light its presses give, at every
// factor. The fingerprints of each scale are committed
// (session_pixels/<percent>.txt);
// a single pixel that differs fails the frame, and the frame is written
// beside the build as <name>.png to look at. LOMIZA_RECORD_PIXELS=<file>
// writes the fingerprints anew instead of comparing.
#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>
#include <functional>
#include <map>

#include "../window_fixture.h"
#include "platform/waits.h"
#include "render/painter.h"

namespace {

QByteArray Fingerprint(const QImage& frame) {
  const QImage argb = frame.convertToFormat(QImage::Format_ARGB32);
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(QByteArrayView(reinterpret_cast<const char*>(argb.constBits()), argb.sizeInBytes()));
  return hash.result().toHex().left(32);
}

class SessionPixels : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Deals, sweeps and cursors come from a source that runs the same way
    // every time.
    SetTimeOfDay(36'000'000);
    SeedRandom(2024);
    percent = qRound(window->devicePixelRatioF() * 100);
  }
  void TearDown() override {
    SetTimeOfDay(-1);
    Check();
    WindowTest::TearDown();
  }

  // Fingerprints what the window shows now.
  void Shot(const std::string& name) {
    const QImage frame = window->grab().toImage();
    const QByteArray print = Fingerprint(frame);
    frames.emplace_back(name, print);
    images.emplace(name, frame);
  }
  // Fingerprints what shows while the next command waits (its ring or
  // picture is up), the first time it waits.
  void ShotDuringNextWait(const std::string& name) {
    QTimer::singleShot(0, [this, name] { Shot(name); });
  }

  // Compares (or records) every frame of the session against the committed
  // fingerprints of this test at this scale.
  void Check() {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const QString record = qEnvironmentVariable("LOMIZA_RECORD_PIXELS");
    if (!record.isEmpty()) {
      QFile out(record);
      ASSERT_TRUE(out.open(QIODevice::Append));
      for (const auto& [name, print] : frames)
        out.write(QByteArray::fromStdString(test + "/" + name + " ") + print + "\n");
      return;
    }
    QFile in(QString(LOMIZA_PIXELS_DIR "/%1.txt").arg(percent));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << in.fileName().toStdString();
    std::map<std::string, QByteArray> kept;
    // A line is the frame's name, which may hold spaces, and its fingerprint.
    for (const QByteArray& line : in.readAll().split('\n')) {
      const qsizetype space = line.lastIndexOf(' ');
      if (space > 0) kept[line.left(space).toStdString()] = line.mid(space + 1);
    }
    ASSERT_FALSE(frames.empty());
    for (const auto& [name, print] : frames) {
      const std::string key = test + "/" + name;
      EXPECT_EQ(kept[key], print) << key << " differs; see " << key << ".png";
      if (kept[key] != print) {
        QDir().mkpath(QString::fromStdString(test));
        images.at(name).save(QString::fromStdString(key + ".png"));
      }
    }
  }

  // The first digit that clashes at the cursor, or 0.
  static int ClashingDigit() {
    for (int d = 1; d <= 9; ++d)
      if (!CanPlace(Cursor, d)) return d;
    return 0;
  }

  int percent = 100;
  std::vector<std::pair<std::string, QByteArray>> frames;
  std::map<std::string, QImage> images;
};

TEST_F(SessionPixels, AGame) {
  Shot("start");
  ShotDuringNextWait("sweep");
  Click(window->LLatwo);
  Shot("dealt");
  const int digit = FittingDigit();
  ASSERT_NE(digit, 0);
  Type(char('0' + digit));
  Shot("typed");
  Key(Qt::Key_Right);
  Shot("moved");
  const int clash = ClashingDigit();
  ASSERT_NE(clash, 0);
  // The clash's second runs in real time, and the frame is taken well inside
  // it: what shows then is what the player sees for that second.
  SetWaitScale(1);
  QTimer::singleShot(300, [this] { Shot("clash ring"); });
  Type(char('0' + clash));
  SetWaitScale(0);
  Shot("after the clash");
  Key(Qt::Key_Left);
  Key(Qt::Key_Delete);
  Shot("erased");
  const QPoint o = CellOrigin(Cursor);
  PressBoard(o.x() + 12, o.y() + 17, Qt::RightButton);
  Shot("palette");
  const int pick = FittingDigit();
  ASSERT_NE(pick, 0);
  Click(window->ImHelp, QPoint((pick - 1) % 3 * 33 + 15, (pick - 1) / 3 * 33 + 15));
  Shot("picked");
  Click(window->LPodpowiedz, QPoint(10, 10));
  Shot("solution");
  QTest::mouseClick(window->LPodpowiedz, Qt::LeftButton, Qt::ShiftModifier | Qt::AltModifier,
                    QPoint(10, 10));
  Settle();
  Shot("solution hidden");
  Click(window->LEdycja);
  Shot("edycja");
  Click(window->LrozdajPonownie);
  Shot("restarted");
}

TEST_F(SessionPixels, TheAssistant) {
  Click(window->LPomocnik);
  Shot("assistant menu");
  Click(window->LNowaPustaPlansza);
  Shot("empty board");
  PressCell(1, 1);
  Type('5');
  PressCell(2, 1);
  Type('3');
  Shot("typed in");
  Click(window->LUnieruchomPostawione);
  Shot("locked");
  ShotDuringNextWait("request");
  Click(window->LSzukajRozwionzania);
  Shot("after the request");
  Click(window->LZakladka);
  Shot("bookmark taken");
  PressCell(3, 3);
  Type('7');
  Click(window->LZakladka);
  Click(window->LCofnijRuch);
  Shot("bookmark list");
  Click(window->LZakladka1, QPoint(5, 5));
  Shot("bookmark restored");
}

// The palette with the count of what is left beside each digit, at every
// factor: opened, then a press on a grey digit that lights where it stands,
// then a bronze digit placed, which takes the light on to itself.
TEST_F(SessionPixels, ThePaletteWithItsCounts) {
  Click(window->LLatwo);
  const QPoint o = CellOrigin(Cursor);
  PressBoard(o.x() + 12, o.y() + 17, Qt::RightButton);
  Shot("palette");
  int grey = 0;
  for (int d = 1; d <= 9 && !grey; ++d)
    if (Excluded[d]) grey = d;
  ASSERT_NE(grey, 0);
  const auto square = [](int d) { return QPoint((d - 1) % 3 * 33 + 15, (d - 1) / 3 * 33 + 15); };
  Click(window->ImHelp, square(grey));
  Shot("grey digit lit");
  PressBoard(o.x() + 12, o.y() + 17, Qt::RightButton);
  const int pick = FittingDigit();
  ASSERT_NE(pick, 0);
  Click(window->ImHelp, square(pick));
  Shot("bronze digit placed and lit");
}

TEST_F(SessionPixels, APasteAndTheCongratulation) {
  // Base grid 1 row by row, with its first cell open.
  QString grid;
  for (int y = 0; y < 9; ++y) grid += BaseGrids[0][y];
  const QChar first = grid[0];
  grid[0] = '.';
  QGuiApplication::clipboard()->setText(grid);
  SendKey(Qt::Key_V, {}, false, Qt::ControlModifier);
  Shot("pasted");
  PressCell(1, 1);
  ShotDuringNextWait("congratulation");
  Type(first.toLatin1());
  Shot("finished");
}

}  // namespace
