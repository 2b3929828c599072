// Board files and bookmarks: a file written by the game always loads again, a
// foreign file never crashes it, a failed save never destroys what was there.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <cstring>
#include <future>

#include "../player.h"
#include "../window_fixture.h"
#include "platform/gate.h"
#include "play/boardfile.h"
#include "play/bookmarks.h"
#include "play/clipboard.h"
#include "play/file_read.h"
#include "play/shown_name.h"
#include "render/painter.h"

namespace {

// Drives the game's own save and load commands against real files in a temporary folder, with
// lambdas in place of the file dialog and the save-error report. Load and Save set answer, make
// the file commands visible and click one; the click reaches AskFileName, which records the
// question and hands answer back. Results are then read from the global Board, the status line,
// the painted cells and the bytes on disk. The bookmark tests build on the same fixture.
class Files : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    AskFileName = [this](const TFileQuestion& q) {
      questions.push_back(q);
      return answer;
    };
    ReportSaveError = [this](const QString& text) { errors.push_back(text); };
  }
  // Runs even when a test stopped at a failed ASSERT, so a failing writer or a hanging reader put
  // into these global hooks cannot reach the next test.
  void TearDown() override {
    WriteBoardBytes = [](QIODevice& f, const char* d, qint64 n) { return f.write(d, n); };
    BoardImageReader = ReadBoardImage;
    WindowTest::TearDown();
  }

  QString Path(const QString& name) const { return dir.filePath(name); }

  // The raw memory of the board, Align bytes included, so comparing it with a file checks every
  // byte and not just the digits.
  static QByteArray Image(const TBoard& b) {
    return QByteArray(reinterpret_cast<const char*>(&b), sizeof b);
  }

  // A failed ASSERT here leaves only this helper and the test goes on. The file is closed, and its
  // bytes flushed, when f goes out of scope.
  static void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  // A file that cannot be opened gives the same empty array as an empty file, so callers compare
  // with contents or a size that is not empty.
  static QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // The file commands take clicks only while EDYCJA shows them.
  void ShowFileMenu() {
    // The label is a toggle: clicking it while the commands are showing would hide them, hence the
    // check first.
    if (!window->LWczytajPlansze->isVisible()) Click(window->LEdycja);
  }

  // The answer has to be set before the click, because the question is asked while the click is
  // handled. A null path stands for a cancelled dialog.
  void Load(const QString& path) {
    answer = path;
    ShowFileMenu();
    Click(window->LWczytajPlansze);
  }

  void Save(const QString& path) {
    answer = path;
    ShowFileMenu();
    Click(window->LZapiszStanPlanszy);
  }

  // Leaves an empty board in entry mode with the file commands showing, so a test can type digits
  // and save straight away.
  void OpenFileMenuInEntry() {
    Click(window->LPomocnik);
    Click(window->LEdycja);
    Click(window->LNowaPustaPlansza);
  }

  // Looks at the painted picture instead of the model, which catches a board that was loaded but
  // not redrawn.
  bool CellShows(TCellPos p, const QImage* strip, int digit) const {
    const QPoint o = CellOrigin(p);
    return GlyphShows(o.x(), o.y(), strip, digit);
  }

  QTemporaryDir dir;
  QString answer;
  std::vector<TFileQuestion> questions;
  std::vector<QString> errors;
};

// The folder is chosen in order: Temp under the start folder, then the player's Documents, then
// the home folder. The first case has both Temp and Documents, which proves that Temp wins.
TEST_F(Files, DialogsAskInAFolderThePlayerCanUse) {
  OpenFileMenuInEntry();
  QTemporaryDir start, home;
  ScopedHome scopedHome(home.path());
  StartDir = start.path();
  struct Case {
    const char* name;
    bool temp, documents;
    QString folder;
  };
  const Case cases[] = {
      {"Temp under the start folder", true, true, start.path() + "/Temp"},
      {"no Temp: the player's documents", false, true, home.path() + "/Documents"},
      {"neither: the home folder", false, false, home.path()},
  };
  for (const Case& c : cases) {
    // Both folders are removed first so that no case inherits one from the case before. rmdir
    // removes only empty folders, which holds here because both dialogs are cancelled and nothing
    // is written.
    QDir(start.path()).rmdir("Temp");
    QDir(home.path()).rmdir("Documents");
    if (c.temp) QDir(start.path()).mkdir("Temp");
    if (c.documents) QDir(home.path()).mkdir("Documents");
    questions.clear();
    Save(QString());  // cancelled
    Load(QString());
    ASSERT_EQ(questions.size(), 2u) << c.name;
    EXPECT_TRUE(questions[0].save);
    EXPECT_EQ(questions[0].title, "Zapisz jako");
    EXPECT_EQ(questions[0].defaultSuffix, "lmz");
    EXPECT_FALSE(questions[1].save);
    EXPECT_EQ(questions[1].title, "Otwórz planszę");
    EXPECT_TRUE(questions[1].defaultSuffix.isEmpty());
    for (const auto& q : questions) {
      EXPECT_EQ(q.filter, "Plik planszy Lomiza v (*.lmz)");
      EXPECT_EQ(q.directory, c.folder) << c.name;
    }
  }
  // Cancelling either dialog must leave the entry under way as it was.
  EXPECT_EQ(PlayMode, pmEntry);
}

TEST_F(Files, SavedBytesAreTheBoardImage) {
  OpenFileMenuInEntry();
  Save(Path("empty.lmz"));
  // 81 cells of 8 bytes make 648, and an empty board is zero throughout.
  EXPECT_EQ(ReadFile(Path("empty.lmz")), QByteArray(648, '\0'));

  PressCell(2, 1);
  Type('5');
  Click(window->LUnieruchomPostawione);
  Save(Path("given.lmz"));
  const QByteArray bytes = ReadFile(Path("given.lmz"));
  ASSERT_EQ(bytes.size(), 648);
  // Cells are stored with y running fastest, so (2, 1) is the tenth cell and starts at 9 * 8 = 72.
  // Its 8 bytes are the value 5 as a little-endian 32-bit number, Given 1, Filled 1 and two Align
  // bytes.
  EXPECT_EQ(bytes.mid(72, 8), QByteArray("\x05\x00\x00\x00\x01\x01\x00\x00", 8));

  // Longer than a board on purpose: if the save only wrote over the start, 1352 old bytes would
  // remain after the 648 new ones.
  WriteFile(Path("long.lmz"), QByteArray(2000, 'x'));  // replaced without a question
  Save(Path("long.lmz"));
  EXPECT_EQ(ReadFile(Path("long.lmz")).size(), 648);
  EXPECT_TRUE(errors.empty());
}

TEST_F(Files, RoundTripKeepsDigitsColoursAndAlignment) {
  Click(window->LLatwo);
  const TCellPos open = FirstOpenCell();
  PressCell(open.X, open.Y);
  // The digit comes from StartBoard for the same cell, so the saved game holds one digit typed by
  // the player beside the given ones.
  Type(char('0' + StartBoard(open.X, open.Y).Value));
  Board(9, 9).Align[1] = 0x77;  // as if it had come in with a foreign file
  Click(window->LEdycja);
  Save(Path("game.lmz"));
  const TBoard played = Board;

  // Deals another board in between, so that the comparison below cannot pass merely because the
  // load did nothing.
  Click(window->LTrudno);
  Load(Path("game.lmz"));
  EXPECT_EQ(std::memcmp(&Board, &played, sizeof Board), 0);
  EXPECT_EQ(Board(9, 9).Align[1], 0x77);
  // The two colours survive the file because they follow from the flags: a filled cell that is not
  // given is bronze, a given one red.
  EXPECT_TRUE(CellShows(open, SpriteBronze, Board(open.X, open.Y).Value));
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y)
      if (Board(x, y).Given) {
        EXPECT_TRUE(CellShows({x, y}, SpriteRed, Board(x, y).Value));
      }
  EXPECT_FALSE(Board(Cursor.X, Cursor.Y).Given);
  EXPECT_EQ(PlayMode, pmGame);  // loaded during a game, played as the game
}

TEST_F(Files, LoadsByLengthAndContent) {
  TBoard good{};
  // Value 7 with both flags clear must not linger in the model: the load sets it to 0 and the cell
  // is painted empty.
  good(2, 2) = TCell{7, 0, 0, {0, 0}};  // neither flag: shown empty, Value cleared
  good(3, 3) = TCell{4, 1, 0, {0, 0}};  // Given without Filled: red and counted
  TBoard outOfRange{};
  outOfRange(5, 5) = TCell{12, 0, 1, {0, 0}};
  TBoard negativeGiven{};
  negativeGiven(1, 9) = TCell{-1, 1, 1, {0, 0}};
  struct Case {
    const char* name;
    QByteArray bytes;
    bool loads;
  };
  const Case cases[] = {
      {"700 bytes: the first 648", Image(good) + QByteArray(52, 'z'), true},
      {"648 bytes", Image(good), true},
      {"600 bytes", Image(good).left(600), false},
      {"empty", QByteArray(), false},
      {"filled 12", Image(outOfRange), false},
      {"given -1", Image(negativeGiven), false},
  };
  for (const Case& c : cases) {
    ResetBoardModel();
    // A marker that a good file has to replace and a refused one has to leave. With a good file
    // FilledCount is 1, for (3, 3) alone, so the marker is neither kept nor counted.
    Board(1, 1) = TCell{9, 1, 1, {0, 0}};
    const TBoard before = Board;
    WriteFile(Path("case.lmz"), c.bytes);
    Load(Path("case.lmz"));
    if (c.loads) {
      EXPECT_EQ(Board(2, 2).Value, 0) << c.name;
      EXPECT_TRUE(CellShows({2, 2}, SpriteEmpty, 1)) << c.name;
      EXPECT_TRUE(Board(3, 3).Filled) << c.name;
      EXPECT_TRUE(CellShows({3, 3}, SpriteRed, 4)) << c.name;
      EXPECT_EQ(FilledCount, 1) << c.name;
    } else {
      EXPECT_EQ(std::memcmp(&Board, &before, sizeof Board), 0) << c.name;
    }
  }
  Load(Path("missing.lmz"));
  // The last case above was refused, so the marker 9 is still there for the missing file to leave
  // alone.
  EXPECT_EQ(Board(1, 1).Value, 9);

  // Loaded right after start-up: shown, but it takes no digits.
  WriteFile(Path("case.lmz"), Image(good));
  Load(Path("case.lmz"));
  EXPECT_EQ(PlayMode, pmNone);
  const TBoard shown = Board;
  PressCell(5, 5);
  Type('5');
  EXPECT_EQ(std::memcmp(&Board, &shown, sizeof Board), 0);
}

TEST_F(Files, ReadOnlyFileLoads) {
  TBoard b{};
  b(4, 4) = TCell{8, 1, 1, {0, 0}};
  WriteFile(Path("ro.lmz"), Image(b));
  const auto readable = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
  QFile::setPermissions(Path("ro.lmz"), readable);
  // QTemporaryDir makes its folder for the owner alone. Opening it to others lets the user that
  // AsPlayer switches to reach the file when the tests run as root.
  QFile::setPermissions(dir.path(), readable | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                        QFileDevice::ExeGroup | QFileDevice::ExeOther);
  {
    AsPlayer player;  // root could open the file for writing too
    if (!player.Ready()) GTEST_SKIP() << "runs as root and there is no user \"nobody\" to be";
    // The load runs inside the player's scope, while the checks come after it, under the original
    // user again.
    Load(Path("ro.lmz"));
  }
  EXPECT_EQ(Board(4, 4).Value, 8);
  EXPECT_EQ(FilledCount, 1);
}

// With no new file allowed in the folder, the save cannot go through a temporary file beside the
// old one and has to write into the existing file itself.
TEST_F(Files, SaveOverAWritableFileInALockedFolderWritesItInPlace) {
  OpenFileMenuInEntry();
  PressCell(3, 3);
  Type('7');
  const auto all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                   QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                   QFileDevice::ExeOther;
  QFile::setPermissions(dir.path(), all);
  ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
  const QString locked = Path("locked");
  const QString board = locked + "/board.lmz";
  WriteFile(board, QByteArray(2000, 'x'));
  // A group of -1 leaves the group unchanged; only the owner becomes the player, who may then
  // write the file but not the folder.
  ASSERT_EQ(::chown(board.toLocal8Bit().constData(), AsPlayer::Uid(), gid_t(-1)), 0);
  QFile::setPermissions(board,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
  // Neither the player nor, for root, the player's stand-in may add a file here.
  QFile::setPermissions(locked, all & ~QFileDevice::WriteOwner);
  {
    AsPlayer player;
    if (!player.Ready()) GTEST_SKIP() << "runs as root and there is no user \"nobody\" to be";
    Save(board);
    Save(locked + "/new.lmz");  // nowhere to put a new file: reported
  }
  QFile::setPermissions(locked, all);
  // The old file had 2000 bytes, so equality also shows that the write in place cut it down to
  // 648.
  EXPECT_EQ(ReadFile(board), Image(Board));
  EXPECT_EQ(Board(3, 3).Value, 7);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(QDir(locked).entryList(QDir::Files), QStringList{"board.lmz"});
}

TEST_F(Files, FailedWriteLeavesTheOldFile) {
  OpenFileMenuInEntry();
  const QByteArray old = QByteArray("an older board file, byte for byte");
  WriteFile(Path("keep.lmz"), old);
  // Puts 100 bytes down before reporting failure, as a disk that fills up would. Had the save
  // written straight into keep.lmz, the old text would now be damaged.
  WriteBoardBytes = [](QIODevice& f, const char* d, qint64) {
    f.write(d, 100);
    return qint64(-1);
  };
  Save(Path("keep.lmz"));
  EXPECT_EQ(ReadFile(Path("keep.lmz")), old);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].endsWith('.'));
  // No half-written temporary file may stay behind either.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.lmz"});

  Save(Path("no/such/folder/x.lmz"));  // cannot be created: reported, nothing written
  EXPECT_EQ(errors.size(), 2u);
}

// Every way a file is refused, by the dialog's way and by a name from outside
// (the command line, a drop): the board stays, and the status line says why.
TEST_F(Files, EveryRefusalSaysWhy) {
  TBoard bad{};
  bad(5, 3) = TCell{12, 0, 1, {0, 0}};
  const QByteArray socketPath = QFile::encodeName(Path("gniazdo.lmz"));
  const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Copying one byte less than the array holds keeps the path terminated, since address starts out
  // zeroed.
  std::strncpy(address.sun_path, socketPath.constData(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // A queue with no writer blocks a plain open for reading, and /dev/zero below never ends, so a
  // load that did not check the kind of file first would hang on them.
  ASSERT_EQ(::mkfifo(QFile::encodeName(Path("kolejka.lmz")).constData(), 0644), 0);
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.lmz"));
  WriteFile(Path("pusty.lmz"), QByteArray());
  WriteFile(Path("krotki.lmz"), QByteArray(600, '\0'));
  WriteFile(Path("zly.lmz"), Image(bad));
  struct Case {
    QString path;
    QString says;
  };
  // A path that runs through an ordinary file, as in pusty.lmz/tu.lmz, counts as missing. The last
  // case is set at bad(5, 3) and reported as row 3, column 5, because x is the column and y the
  // row.
  const Case cases[] = {
      {Path("brak.lmz"), "Nie ma pliku „brak.lmz”"},
      {Path("nie/ma/tu.lmz"), "Nie ma pliku „tu.lmz”"},
      {Path("pusty.lmz/tu.lmz"), "Nie ma pliku „tu.lmz”"},
      {Path("folder.lmz"), "„folder.lmz” to folder, nie plik planszy"},
      {Path("kolejka.lmz"), "„kolejka.lmz” to nie zwykły plik, nie wczytano"},
      {Path("gniazdo.lmz"), "„gniazdo.lmz” to nie zwykły plik, nie wczytano"},
      {"/dev/null", "„null” to nie zwykły plik, nie wczytano"},
      {"/dev/zero", "„zero” to nie zwykły plik, nie wczytano"},
      {Path("pusty.lmz"), "Plik „pusty.lmz” jest pusty"},
      {Path("krotki.lmz"), "Plik „krotki.lmz” jest za krótki: 600 z 648 bajtów"},
      {Path("zly.lmz"), "Plik „zly.lmz”: w wierszu 3, kolumnie 5 wartość 12 spoza 1–9"},
  };
  Board(1, 1) = TCell{9, 1, 1, {0, 0}};
  const TBoard before = Board;
  for (const Case& c : cases) {
    for (bool fromOutside : {false, true}) {
      // Both passes over a path expect the same text, so a message left by the first could hide a
      // silent second.
      TZegarTimer();
      if (fromOutside)
        OpenBoardFile(QFile::encodeName(c.path));
      else
        Load(c.path);
      Settle();
      EXPECT_EQ(window->LStatus->text(), c.says) << c.path.toStdString();
      EXPECT_EQ(std::memcmp(&Board, &before, sizeof Board), 0) << c.path.toStdString();
    }
  }
  ::close(server);

  WriteFile(Path("zamkniety.lmz"), Image(TBoard{}));
  QFile::setPermissions(Path("zamkniety.lmz"), {});
  {
    AsPlayer player;  // root reads any file
    if (!player.Ready()) GTEST_SKIP() << "runs as root and there is no user \"nobody\" to be";
    Load(Path("zamkniety.lmz"));
  }
  EXPECT_EQ(window->LStatus->text(), "Nie można odczytać pliku „zamkniety.lmz”");
  EXPECT_EQ(std::memcmp(&Board, &before, sizeof Board), 0);
}

// A read that never ends, as on a stalled network disk: the load gives up at
// its limit, says so, and the game goes on; the read, once it ends, changes
// nothing.
TEST_F(Files, AReadThatHangsIsGivenUp) {
  WriteFile(Path("siec.lmz"), Image(TBoard{}));
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  // The shared future is captured by copy because a std::function needs a copyable callable, which
  // a plain std::future would not allow.
  BoardImageReader = [released](const QByteArray& path) {
    released.wait();
    return ReadBoardImage(path);
  };
  FileReadLimit = 50;
  Board(1, 1) = TCell{9, 1, 1, {0, 0}};
  const TBoard before = Board;
  Load(Path("siec.lmz"));
  FileReadLimit = 1000;
  // The read may end only now. Released before the load gave up, it would deliver the empty board
  // and wipe out the 9 at (1, 1).
  release.set_value();
  EXPECT_EQ(window->LStatus->text(), "Czytanie pliku „siec.lmz” trwało za długo");
  EXPECT_EQ(std::memcmp(&Board, &before, sizeof Board), 0);
  EXPECT_FALSE(CommandRunning());
  Click(window->LLatwo);
  EXPECT_EQ(PlayMode, pmGame) << "the game goes on";
}

// A name that is no UTF-8 (here ł in ISO-8859-2) opens, from the command
// line's bytes and from a file manager's drop, and shows its byte.
TEST_F(Files, ANameInAnOldCodeOpens) {
  TBoard b{};
  b(4, 4) = TCell{8, 1, 1, {0, 0}};
  const QByteArray folder = QFile::encodeName(dir.path());
  const QByteArray name = folder + "/pl\xB3ot.lmz";
  {
    // Created through the system call with raw bytes, since a lone \xB3 is not valid UTF-8 and
    // might not survive a trip through QString.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, &b, sizeof b), ssize_t(sizeof b));
    ::close(fd);
  }
  OpenBoardFile(name);
  Settle();
  EXPECT_EQ(Board(4, 4).Value, 8);

  // Clears the 8 left by the first load, so the check after the drop proves a second one.
  ResetBoardModel();
  QMimeData drop;
  // Percent-encoding turns the byte into %B3, while the slashes are exempt so that the path keeps
  // its parts.
  drop.setUrls({QUrl::fromEncoded("file://" + name.toPercentEncoding("/"))});
  const std::function<void()> command = DropCommand(drop);
  ASSERT_TRUE(command);
  command();
  Settle();
  EXPECT_EQ(Board(4, 4).Value, 8);

  OpenBoardFile(folder + "/kr\xF3tka.lmz");  // ó in ISO-8859-2, and no such file
  Settle();
  EXPECT_EQ(window->LStatus->text(), "Nie ma pliku „kr\\xF3tka.lmz”");
}

TEST(ShownFileName, NeutralisesWhatWouldMisleadThePlayer) {
  struct Case {
    QByteArray path;
    QString shown;
  };
  // The d of the second name is written \x64 because a plain d would be read as part of the escape
  // before it. The last name has 64 characters and is cut to 24: 11 from the front, the ellipsis,
  // and the final 12, which keep the extension.
  const Case cases[] = {
      {"plansza.lmz", "plansza.lmz"},
      {"/home/gracz/\xC5\x81\xC3\xB3\x64\xC5\xBA.lmz", "Łódź.lmz"},
      {"pl\xB3ot.lmz", "pl\\xB3ot.lmz"},
      {"a\x1B[31mb", "a\\u001B[31mb"},
      {"\xE2\x80\xAEzmlgpj.exe", "\\u202Ezmlgpj.exe"},
      {"x\x7F\xC2\x85y", "x\\u007F\\u0085y"},
      {"\xE2\x81\xA6y\xD8\x9C", "\\u2066y\\u061C"},
      {"\xC0\xAF\xED\xA0\x80", "\\xC0\\xAF\\xED\\xA0\\x80"},
      {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
      {"koniec\xE2\x94", "koniec\\xE2\\x94"},
      {"\xE2\x94\x80\xF0\x9F\x98\x80", "─😀"},
      {QByteArray(60, 'a') + ".lmz", QString(11, 'a') + "…" + QString(8, 'a') + ".lmz"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShownFileName(c.path), c.shown) << c.path.toStdString();
}

// Adds bookmark steps to the file fixture. StartAssist must come first: it locks a 1 at (1, 1),
// which moves the game from entry to assist mode and makes that digit part of every bookmark.
class Bookmarking : public Files {
 protected:
  // An assisted board with one locked digit and the cursor elsewhere.
  void StartAssist() {
    OpenFileMenuInEntry();
    PressCell(1, 1);
    Type('1');
    Click(window->LUnieruchomPostawione);
    ASSERT_EQ(PlayMode, pmAssist);
  }
  void TypeAt(int x, int y, char d) {
    PressCell(x, y);
    Type(d);
  }
};

TEST_F(Bookmarking, FiveTakenThenChooseThree) {
  StartAssist();
  for (int n = 1; n <= 5; ++n) {
    // Round n types the digit n + 1 at (n + 1, 5), so bookmark n holds the locked 1 and n typed
    // digits, none of them repeated.
    TypeAt(n + 1, 5, char('1' + n));
    Click(window->LZakladka);
    EXPECT_EQ(window->LStatus->text(), QString("Zakładka nr %1 wstawiono").arg(n));
  }
  EXPECT_EQ(BookmarkCount, 5);
  EXPECT_EQ(Bookmarks[4].Name.Text(), "Zrzut [5]");
  // Five is the limit; going back to an earlier bookmark, as below, makes room and enables the
  // label again.
  EXPECT_FALSE(window->LZakladka->isEnabled());
  Click(window->LCofnijRuch);
  ASSERT_TRUE(window->PZakladki->isVisible());
  for (TLabel* l : {window->LResetuj, window->LZakladka1, window->LZakladka5})
    EXPECT_TRUE(l->isVisible());

  Click(window->LZakladka3);
  EXPECT_FALSE(window->PZakladki->isVisible());
  // Going back to the third drops the fourth and fifth but keeps the third itself. The board then
  // has 2, 3 and 4 in row 5, and the 5 at (5, 5) is gone.
  EXPECT_EQ(BookmarkCount, 3);
  EXPECT_EQ(Bookmarks.size(), 3u);
  EXPECT_EQ(FilledCount, 4);  // the lock plus three typed digits
  EXPECT_FALSE(Board(5, 5).Filled);
  EXPECT_TRUE(CellShows({4, 5}, SpriteBronze, 4));
  EXPECT_TRUE(CellShows({1, 1}, SpriteRed, 1));
  EXPECT_TRUE(window->LZakladka->isEnabled());
  EXPECT_EQ(PlayMode, pmAssist);
  Click(window->LZakladka);
  EXPECT_EQ(BookmarkCount, 4);
  // Numbering follows the current count, so the number of a dropped bookmark is used again.
  EXPECT_EQ(Bookmarks[3].Name.Text(), "Zrzut [4]");

  Click(window->LCofnijRuch);
  EXPECT_FALSE(window->LZakladka5->isVisible());
  Click(window->LZakladka4);  // the last one keeps the whole list
  EXPECT_EQ(BookmarkCount, 4);
}

TEST_F(Bookmarking, FromTheStartEmptiesTheList) {
  StartAssist();
  TypeAt(5, 5, '5');
  Click(window->LZakladka);
  Click(window->LCofnijRuch);
  Click(window->LResetuj);
  EXPECT_EQ(BookmarkCount, 0);
  EXPECT_TRUE(Bookmarks.empty());
  // Going back to the start restores the board as it was locked, without the typed 5.
  EXPECT_EQ(std::memcmp(&Board, &LockedBoard, sizeof Board), 0);
  EXPECT_EQ(FilledCount, 1);
  // The undo label works with no bookmarks too, since its list still offers the way back to the
  // start.
  EXPECT_TRUE(window->LCofnijRuch->isEnabled());
  Click(window->LCofnijRuch);
  EXPECT_TRUE(window->LResetuj->isVisible());
  EXPECT_FALSE(window->LZakladka1->isVisible());
  Click(window->Image3);  // the background closes the list
  EXPECT_FALSE(window->PZakladki->isVisible());
}

TEST_F(Bookmarking, StatusClearsWhenTheFirstCountdownEnds) {
  StartAssist();
  Click(window->LZakladka);
  const auto firstDeadline = window->TZegar->remainingTime();
  Click(window->LZakladka);
  EXPECT_EQ(window->LStatus->text(), "Zakładka nr 2 wstawiono");
  // The second message is cleared on the first one's countdown, so it may show for less time than
  // the first would have.
  EXPECT_LE(window->TZegar->remainingTime(), firstDeadline);  // not restarted
  QElapsedTimer waited;
  waited.start();
  while (!window->LStatus->text().isEmpty() && waited.elapsed() < 10000) QTest::qWait(20);
  EXPECT_TRUE(window->LStatus->text().isEmpty());
  EXPECT_FALSE(window->TZegar->isActive());
}

TEST_F(Bookmarking, LockAgainWithFiveHeldKeepsInsertDisabled) {
  StartAssist();
  // Nothing is typed between the clicks: identical boards still count as separate bookmarks.
  for (int n = 0; n < 5; ++n) Click(window->LZakladka);
  TypeAt(9, 9, '9');
  // Locking again keeps the bookmarks and so must not enable the label at the limit. Only the new
  // empty board below clears them.
  Click(window->LUnieruchomPostawione);
  EXPECT_FALSE(window->LZakladka->isEnabled());
  EXPECT_EQ(BookmarkCount, 5);
  Click(window->LNowaPustaPlansza);
  EXPECT_EQ(BookmarkCount, 0);
}

}  // namespace
