// Puzzles in and out as text and files from the desktop: a taken puzzle leaves
// exactly what typing it in and locking it leaves, a refused one changes
// nothing and says why, the copied line gives the puzzle back, and a file
// named from outside loads as "Wczytaj planszę" loads it.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <cstring>

#include "../window_fixture.h"
#include "platform/gate.h"
#include "play/boardfile.h"
#include "play/bookmarks.h"
#include "play/clipboard.h"
#include "render/painter.h"
#include "ui/window_view.h"

namespace {

// A puzzle with one solution, row by row.
const QString kLine =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

class Puzzles : public WindowTest {
 protected:
  // Everything a command may have changed, but the cursor, which is drawn at
  // random.
  struct Snapshot {
    TBoard board, start, locked;
    int filled, bookmarks;
    TPlayMode mode;
    TMenuMode menu;
    bool input, flags[6];
    std::vector<bool> labels;  // shown and enabled, label by label

    bool operator==(const Snapshot& o) const {
      return std::memcmp(&board, &o.board, sizeof board) == 0 &&
             std::memcmp(&start, &o.start, sizeof start) == 0 &&
             std::memcmp(&locked, &o.locked, sizeof locked) == 0 && filled == o.filled &&
             bookmarks == o.bookmarks && mode == o.mode && menu == o.menu && input == o.input &&
             std::equal(flags, flags + 6, o.flags) && labels == o.labels;
    }
  };

  Snapshot Take() const {
    Snapshot s{Board,
               StartBoard,
               LockedBoard,
               FilledCount,
               BookmarkCount,
               PlayMode,
               MenuMode,
               InputEnabled,
               {RestartEnabled, LockEnabled, SolveEnabled, ShowBookmarksEnabled, SaveEnabled,
                BookmarkEnabled},
               {}};
    for (const TLabel* l : window->findChildren<TLabel*>())
      s.labels.push_back(l->isVisible() && l->isEnabled());
    return s;
  }

  // The puzzle as a player types it in: "Nowa plansza", each digit at its
  // cell, "Blokuj wstawione".
  void TypeIn(const QString& line) {
    Click(window->LPomocnik);
    Click(window->LNowaPustaPlansza);
    for (int n = 0; n < 81; ++n)
      if (line[n] != '.') {
        PressCell(n % 9 + 1, n / 9 + 1);
        Type(line[n].toLatin1());
      }
    Click(window->LUnieruchomPostawione);
  }

  bool ShowsGivens(const QString& line) const {
    for (int n = 0; n < 81; ++n) {
      const QPoint o = CellOrigin({n % 9 + 1, n / 9 + 1});
      if (line[n] != '.' && !GlyphShows(o.x(), o.y(), StripOf(dsRed), line[n].digitValue()))
        return false;
    }
    return true;
  }

  static QString Clipboard() { return QGuiApplication::clipboard()->text(); }
};

TEST_F(Puzzles, ATakenPuzzleIsTypedInAndLocked) {
  TypeIn(kLine);
  const Snapshot typed = Take();
  ASSERT_EQ(PlayMode, pmAssist);

  SetUp();
  ScriptRandom({0, 0, 0});  // the sweep, then the empty board's cursor at (1, 1): a given 5
  ASSERT_TRUE(TakePuzzleText(kLine));
  Settle();
  EXPECT_TRUE(Take() == typed);
  EXPECT_TRUE(ShowsGivens(kLine));
  // The cursor stands framed on an open cell, where the player can type.
  EXPECT_FALSE(Board(Cursor.X, Cursor.Y).Given);
  const QPoint o = CellOrigin(Cursor);
  EXPECT_EQ(BoardPixel(o.x() + 1, o.y() + 1), FrameCursor);
  // The assistant works on it: a solve step fills the cells with one candidate.
  const int before = FilledCount;
  Click(window->LSzukajRozwionzania);
  EXPECT_GT(FilledCount, before);
}

TEST_F(Puzzles, CtrlVFromAnyMenuEndsInTheAssistant) {
  struct Case {
    const char* name;
    std::vector<TLabel * TFGlowny::*> clicks;
    TMenuMode menu;
  };
  const Case cases[] = {
      {"at start-up", {}, mmAssist},
      {"during a game", {&TFGlowny::LLatwo}, mmAssist},
      {"game menu with EDYCJA", {&TFGlowny::LLatwo, &TFGlowny::LEdycja}, mmAssistFile},
      {"assistant, typing in", {&TFGlowny::LPomocnik, &TFGlowny::LNowaPustaPlansza}, mmAssist},
      {"assistant with EDYCJA", {&TFGlowny::LPomocnik, &TFGlowny::LEdycja}, mmAssistFile},
  };
  for (const Case& c : cases) {
    SetUp();
    for (auto label : c.clicks) Click((*window).*label);
    QGuiApplication::clipboard()->setText(kLine);
    SendKey(Qt::Key_V, {}, false, Qt::ControlModifier);
    EXPECT_EQ(MenuMode, c.menu) << c.name;
    EXPECT_EQ(PlayMode, pmAssist) << c.name;
    EXPECT_TRUE(window->LSzukajRozwionzania->isVisible() &&
                window->LSzukajRozwionzania->isEnabled())
        << c.name;
    EXPECT_EQ(QString::fromStdString(PuzzleLine(LockedBoard, lcGivens)), kLine + "\n") << c.name;
  }
}

TEST_F(Puzzles, EightyOneEmptyCellsLeaveABoardToTypeOn) {
  Click(window->LLatwo);
  ASSERT_TRUE(TakePuzzleText(QString(81, '.')));
  Settle();
  EXPECT_EQ(PlayMode, pmEntry) << "a lock of no digits locks nothing";
  EXPECT_EQ(FilledCount, 0);
  EXPECT_EQ(MenuMode, mmAssist);
  EXPECT_TRUE(window->LUnieruchomPostawione->isVisible() &&
              window->LUnieruchomPostawione->isEnabled());
}

TEST_F(Puzzles, RefusedTextChangesNothingAndSaysWhy) {
  struct Case {
    QString text, says;
  };
  const Case cases[] = {
      {"", "To nie plansza: 0 pól zamiast 81"},
      {kLine.left(80), "To nie plansza: 80 pól zamiast 81"},
      {kLine + "\n" + kLine, "To nie plansza: 162 pola zamiast 81"},
      {kLine.left(78) + "7" + kLine.right(2), "To nie plansza: cyfra 7 dwa razy w wierszu 9"},
      {"Sudoku nr 5\n" + kLine, "To nie plansza: znak „S” w linii 1"},
      {kLine + "\nłatwe", "To nie plansza: znak „ł” w linii 2"},
      {"55" + kLine.mid(2), "To nie plansza: cyfra 5 dwa razy w wierszu 1"},
  };
  Click(window->LLatwo);
  const Snapshot before = Take();
  for (const Case& c : cases) {
    TZegarTimer();
    EXPECT_FALSE(TakePuzzleText(c.text)) << c.says.toStdString();
    Settle();
    EXPECT_TRUE(Take() == before) << c.says.toStdString();
    EXPECT_EQ(window->LStatus->text(), c.says);
    EXPECT_TRUE(window->TZegar->isActive());
  }
  TZegarTimer();
  EXPECT_TRUE(window->LStatus->text().isEmpty());
}

TEST_F(Puzzles, RefusalWordsFollowPolishCounts) {
  struct Case {
    int cells;
    const char* says;
  };
  for (const Case& c : {Case{1, "1 pole"}, Case{2, "2 pola"}, Case{4, "4 pola"}, Case{5, "5 pól"},
                        Case{12, "12 pól"}, Case{22, "22 pola"}, Case{80, "80 pól"},
                        Case{112, "112 pól"}, Case{124, "124 pola"}}) {
    TPuzzleText read;
    read.Verdict = tvCellCount;
    read.Cells = c.cells;
    EXPECT_EQ(RefusalText(read), QString("To nie plansza: %1 zamiast 81").arg(c.says));
  }
  struct Stray {
    std::string bytes;
    const char* says;
  };
  for (const Stray& s :
       {Stray{"x", "„x”"}, Stray{std::string(1, '\0'), "U+0000"}, Stray{"\x07", "U+0007"},
        Stray{"\xFF", "bajt 0xFF"}, Stray{"\xE2\x94", "bajt 0xE2"}, Stray{"\u00e9", "„\u00e9”"},
        // Printable, but no font the game depends on draws the full-width forms.
        Stray{"\uFF58", "U+FF58"}}) {
    TPuzzleText read;
    read.Verdict = tvStrayCharacter;
    read.Stray = s.bytes;
    read.Line = 3;
    EXPECT_EQ(RefusalText(read), QString("To nie plansza: znak %1 w linii 3").arg(s.says));
  }
  TPuzzleText read;
  read.Verdict = tvRepeatedDigit;
  read.Digit = 4;
  read.UnitNumber = 6;
  for (auto [unit, word] : {std::pair{ukRow, "wierszu"}, std::pair{ukColumn, "kolumnie"},
                            std::pair{ukBox, "kwadracie"}}) {
    read.Unit = unit;
    EXPECT_EQ(RefusalText(read), QString("To nie plansza: cyfra 4 dwa razy w %1 6").arg(word));
  }
}

TEST_F(Puzzles, CopiedLinesGiveThePuzzleBack) {
  QGuiApplication::clipboard()->setText("left alone");
  SendKey(Qt::Key_C, {}, false, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), "left alone") << "no board is shown at start-up";

  ASSERT_TRUE(TakePuzzleText(kLine));
  Settle();
  const TCellPos open{3, 1};  // 4 in the solution
  PressCell(open.X, open.Y);
  Type('4');
  ASSERT_TRUE(Board(open.X, open.Y).Filled);
  std::string asItStands = kLine.toStdString() + "\n";
  asItStands[TextCellIndex(open)] = '4';

  SendKey(Qt::Key_C, {}, false, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), kLine + "\n");
  SendKey(Qt::Key_C, "C", false, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Clipboard().toStdString(), asItStands);

  // The copied givens paste back as the same puzzle.
  SendKey(Qt::Key_C, {}, false, Qt::ControlModifier);
  ASSERT_TRUE(TakePuzzleText(Clipboard()));
  EXPECT_EQ(PuzzleLine(Board, lcAsItStands), kLine.toStdString() + "\n");
}

TEST_F(Puzzles, AFileNamedFromOutsideLoadsAsWczytajLoadsIt) {
  QTemporaryDir dir;
  const TPuzzleText puzzle = ReadPuzzleText(kLine.toStdString());
  auto write = [&](const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return dir.filePath(name);
  };
  const QByteArray image(reinterpret_cast<const char*>(&puzzle.Puzzle), sizeof(TBoard));
  const QString good = write("dobra.lmz", image);

  // The dialog's way, for comparison.
  AskFileName = [&](const TFileQuestion&) { return good; };
  Click(window->LEdycja);
  Click(window->LWczytajPlansze);
  const Snapshot dialog = Take();
  AskFileName = AskWithDialog;

  SetUp();
  Click(window->LEdycja);
  OpenBoardFile(QFile::encodeName(good));
  Settle();
  EXPECT_TRUE(Take() == dialog);
  EXPECT_TRUE(ShowsGivens(kLine));
  EXPECT_TRUE(window->LStatus->text().isEmpty());

  const std::pair<QString, QString> refused[] = {
      {write("krotka.lmz", image.left(647)), "Plik „krotka.lmz” jest za krótki: 647 z 648 bajtów"},
      {dir.filePath("brak.lmz"), "Nie ma pliku „brak.lmz”"},
  };
  for (const auto& [bad, says] : refused) {
    const Snapshot before = Take();
    OpenBoardFile(QFile::encodeName(bad));
    Settle();
    EXPECT_TRUE(Take() == before) << bad.toStdString();
    EXPECT_EQ(window->LStatus->text(), says);
  }
}

// A whole grid pasted stands finished and out of play, with nothing left to
// lock and no congratulation on the screen.
TEST_F(Puzzles, AWholeGridStandsFinishedWithNothingToLock) {
  Click(window->LLatwo);
  std::string grid;
  for (int n = 0; n < 81; ++n) {
    const TCellPos p = TextCellPos(n);
    grid += char('0' + StartBoard(p.X, p.Y).Value);  // the deal's solution
  }
  ASSERT_TRUE(TakePuzzleText(QString::fromStdString(grid)));
  Settle();
  EXPECT_EQ(PlayMode, pmNone);
  EXPECT_EQ(FilledCount, 81);
  EXPECT_FALSE(LockEnabled);
  EXPECT_FALSE(window->LUnieruchomPostawione->isEnabled());
  EXPECT_TRUE(window->PGratulacje->isHidden());
  EXPECT_EQ(window->LStatus->text(), "Plansza jest już rozwiązana");
}

// A clipboard that holds no text says so, empty or a picture alone, and
// changes nothing.
TEST_F(Puzzles, APasteWithoutTextSaysSo) {
  Click(window->LLatwo);
  const Snapshot before = Take();
  auto* picture = new QMimeData;
  picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
  for (QMimeData* data : {new QMimeData, picture}) {
    TZegarTimer();
    QGuiApplication::clipboard()->setMimeData(data);
    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(window->LStatus->text(), "W schowku nie ma tekstu");
    EXPECT_TRUE(Take() == before);
  }
}

TEST_F(Puzzles, APasteDuringABoardStartWaitsItsTurn) {
  QGuiApplication::clipboard()->setText(kLine);
  bool sentDuringTheStart = false;
  QTimer::singleShot(0, [&] {
    sentDuringTheStart = CommandRunning();
    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
  });
  Click(window->LLatwo);
  Settle();
  ASSERT_TRUE(sentDuringTheStart);
  EXPECT_EQ(PlayMode, pmAssist) << "the paste ran after the deal, not inside it";
  EXPECT_EQ(PuzzleLine(Board, lcAsItStands), kLine.toStdString() + "\n");
}

class Drops : public Puzzles {
 protected:
  // Drags data onto the board and drops it there, as a file manager or an
  // editor would: true when the window took the drag.
  bool Drop(const QMimeData& data) {
    // Qt hands a real drag only to a widget that takes drops.
    EXPECT_TRUE(window->acceptDrops());
    const QPoint at = window->ImPlansza->mapTo(window.get(), QPoint(100, 100));
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window.get(), &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window.get(), &drop);
    Settle();
    return drop.isAccepted();
  }
};

TEST_F(Drops, TextIsTakenAsAPasteAndAFileLoads) {
  QMimeData text;
  text.setText(kLine);
  ASSERT_TRUE(Drop(text));
  EXPECT_EQ(PlayMode, pmAssist);
  EXPECT_EQ(PuzzleLine(LockedBoard, lcGivens), kLine.toStdString() + "\n");

  QMimeData words;
  words.setText("to nie jest plansza");
  ASSERT_TRUE(Drop(words));
  EXPECT_EQ(window->LStatus->text(), "To nie plansza: znak „t” w linii 1");
  EXPECT_EQ(PuzzleLine(LockedBoard, lcGivens), kLine.toStdString() + "\n");

  // A file manager's drop carries the path as text too: the file wins.
  QTemporaryDir dir;
  const QString path = dir.filePath("plansza.lmz");
  TBoard empty{};
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(reinterpret_cast<const char*>(&empty), sizeof empty);
  f.close();
  QMimeData file;
  file.setUrls({QUrl::fromLocalFile(path)});
  file.setText(path);
  ASSERT_TRUE(Drop(file));
  EXPECT_EQ(FilledCount, 0) << "the empty board of the file";
  EXPECT_EQ(PuzzleLine(Board, lcAsItStands), std::string(81, '.') + "\n");

  QMimeData picture;
  picture.setImageData(QImage(4, 4, QImage::Format_RGB32));
  EXPECT_FALSE(Drop(picture));
}

TEST_F(Drops, ADropDuringABoardStartWaitsItsTurn) {
  QMimeData text;
  text.setText(kLine);
  bool droppedDuringTheStart = false;
  QTimer::singleShot(0, [&] {
    droppedDuringTheStart = CommandRunning();
    Drop(text);
  });
  Click(window->LLatwo);
  Settle();
  ASSERT_TRUE(droppedDuringTheStart);
  EXPECT_EQ(PlayMode, pmAssist) << "the drop ran after the deal, not inside it";
  EXPECT_EQ(PuzzleLine(Board, lcAsItStands), kLine.toStdString() + "\n");
}

}  // namespace
