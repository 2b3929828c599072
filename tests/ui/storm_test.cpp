// The input storm: 10,000 seeded random steps a seed against the real window,
// waits at zero. Keys with and without modifiers, presses on the cells, gaps
// and border of the board, the palette, the hidden corner, every menu label
// and heading whether shown or not, the bookmark list, the status timer, and
// board files good, broken, cancelled or no files at all (a FIFO, a device),
// mashed board starts (Ctrl+V, a level, "Od początku" many times over); some
// events arrive while a board start or a timed picture runs. Once input has settled after each
// event the board facts, the play mode against the six flags, and the screen all hold
// (fuzz/invariants.h); a click on a hidden or disabled label changes nothing.
//
// The game reseeds its own source from the clock at every board start, so a
// seed fixes the events, not the deals: a failure prints the events before it.
#include <sys/stat.h>

#include <QClipboard>
#include <QFile>
#include <QKeySequence>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <deque>
#include <random>
#include <string>

#include "../../fuzz/invariants.h"
#include "../window_fixture.h"
#include "masks.h"
#include "platform/gate.h"
#include "platform/waits.h"
#include "play/boardfile.h"
#include "play/bookmarks.h"
#include "puzzle_text.h"
#include "ui/window_view.h"

namespace {

// What a click that must do nothing may not change.
struct Snapshot {
  QByteArray board;
  int32_t filled, bookmarks;
  TPlayMode mode;
  TMenuMode menu;
  TLevel level;
  TCellPos cursor;
  bool input, solution, restart, lock, solve, showBookmarks, save, bookmark;
  bool operator==(const Snapshot&) const = default;

  static Snapshot Take() {
    return {QByteArray(reinterpret_cast<const char*>(&Board), sizeof Board),
            FilledCount,
            BookmarkCount,
            PlayMode,
            MenuMode,
            Level,
            Cursor,
            InputEnabled,
            SolutionShown,
            RestartEnabled,
            LockEnabled,
            SolveEnabled,
            ShowBookmarksEnabled,
            SaveEnabled,
            BookmarkEnabled};
  }
};

class Storm : public WindowTest, public ::testing::WithParamInterface<uint32_t> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    rng.seed(GetParam());
    MakeBoardFiles();
    ResetBoardModel();  // the files were made on Board, which the window never showed
    askBefore = AskFileName;
    reportBefore = ReportSaveError;
    AskFileName = [this](const TFileQuestion& q) { return Answer(q); };
    ReportSaveError = [](const QString&) {};
  }

  void TearDown() override {
    AskFileName = askBefore;
    ReportSaveError = reportBefore;
    WindowTest::TearDown();
  }

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
  template <class T, size_t N>
  const T& PickOf(const T (&items)[N]) {
    return items[Pick(N)];
  }

  void Log(std::string what) {
    if (history.size() == 40) history.pop_front();
    history.push_back(std::move(what));
  }

  std::string History() const {
    std::string text = "seed " + std::to_string(GetParam()) + ", last events:\n";
    for (const std::string& e : history) text += "  " + e + "\n";
    return text;
  }

  // Until the running command and the input it held have all run.
  static void SettleInput() {
    for (int i = 0; i < 4 || CommandRunning(); ++i) QCoreApplication::processEvents();
  }

  // Good files keep the solution's digits in their open cells, as StartBoard
  // of a dealt game does, so typing StartBoard's digit plays them out.
  void MakeBoardFiles() {
    GenerateSolution();
    const TBoard solution = Board;
    ChooseMask(1 + Pick(3));
    MarkGivens();
    const TBoard dealt = Board;
    TBoard solved = solution, givens = solution, junk = dealt;
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y) {
        solved(x, y).Filled = 1;
        givens(x, y).Given = givens(x, y).Filled = 1;
        if (!junk(x, y).Given && x == y) junk(x, y).Value = -3;
      }
    TBoard oneToGo = solved;
    oneToGo(4, 6).Filled = 0;
    TBoard fewToGo = oneToGo;
    for (int x = 1; x <= 9; x += 2) fewToGo(x, 10 - x).Filled = 0;
    TBoard noDigit = dealt;
    noDigit(2, 8) = TCell{0, 0, 1, {0, 0}};
    TBoard eleven = dealt;
    eleven(7, 7) = TCell{11, 1, 1, {0, 0}};
    const struct {
      const char* name;
      const TBoard& board;
      int length;
      bool good;
    } files[] = {
        {"dealt.lmz", dealt, 648, true},       {"solved.lmz", solved, 648, true},
        {"one-to-go.lmz", oneToGo, 648, true}, {"few-to-go.lmz", fewToGo, 648, true},
        {"givens.lmz", givens, 648, true},     {"junk.lmz", junk, 648, true},
        {"long.lmz", dealt, 700, true},        {"short.lmz", dealt, 647, false},
        {"no-digit.lmz", noDigit, 648, false}, {"eleven.lmz", eleven, 648, false},
    };
    for (const auto& f : files) {
      QByteArray bytes(reinterpret_cast<const char*>(&f.board), sizeof f.board);
      bytes.resize(f.length, '\x5a');
      QFile out(dir.filePath(f.name));
      ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
      (f.good ? toLoad : broken).push_back(out.fileName());
    }
    broken.push_back(dir.path());  // a folder
    // No files at all: opened, they would wait for a writer or never end.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fifo.lmz")).constData(), 0644), 0);
    broken.push_back(dir.filePath("fifo.lmz"));
    broken.push_back("/dev/zero");
    broken.push_back(dir.filePath("missing.lmz"));        // gone meanwhile
    unwritable.push_back(dir.filePath("no/such/x.lmz"));  // no folder to save in
    unwritable.push_back(dir.path());
  }

  // Saves go to a few names that later loads pick too, once they exist.
  QString Answer(const TFileQuestion& q) {
    if (Pick(6) == 0) return {};  // cancelled
    if (q.save) {
      if (Pick(4) == 0) return unwritable[Pick(int(unwritable.size()))];
      const QString name = dir.filePath(QString("saved-%1.lmz").arg(Pick(4)));
      if (!toLoad.contains(name)) toLoad.push_back(name);
      return name;
    }
    const QStringList& from = Pick(3) ? toLoad : broken;
    return from[Pick(int(from.size()))];
  }

  // Mouse input goes to the window at a point, so Qt itself finds the widget
  // under it, as on a desktop: a hidden label is never the one hit.
  void Mouse(QWidget* w, QPoint local, Qt::MouseButton button, Qt::KeyboardModifiers mods) {
    QWindow* win = window->windowHandle();
    auto inside = [](QPoint p) {
      return QPoint(std::clamp(p.x(), 0, 699), std::clamp(p.y(), 0, 499));
    };
    const QPoint at = inside(w->mapTo(window.get(), local));
    switch (Pick(6)) {
      case 0: QTest::mouseDClick(win, button, mods, at); break;
      case 1:  // pressed here, released elsewhere
        QTest::mousePress(win, button, mods, at);
        QTest::mouseMove(win, inside(at + QPoint(Pick(40) - 20, Pick(40) - 20)));
        QTest::mouseRelease(win, button, mods, inside(at + QPoint(Pick(5), Pick(5))));
        break;
      default: QTest::mouseClick(win, button, mods, at);
    }
  }

  void Click(const char* name, QWidget* w) {
    Log(std::string("click '") + name + "'" + (w->isVisible() ? "" : " (hidden)"));
    Mouse(w->parentWidget(), w->geometry().center(), Qt::LeftButton, {});
  }

  Qt::MouseButton AnyButton() {
    static const Qt::MouseButton buttons[] = {Qt::LeftButton,  Qt::LeftButton,  Qt::LeftButton,
                                              Qt::RightButton, Qt::RightButton, Qt::MiddleButton};
    return PickOf(buttons);
  }

  Qt::KeyboardModifiers AnyModifiers() {
    static const Qt::KeyboardModifiers mods[] = {{},
                                                 {},
                                                 {},
                                                 {},
                                                 Qt::ShiftModifier,
                                                 Qt::ControlModifier,
                                                 Qt::AltModifier,
                                                 Qt::ShiftModifier | Qt::AltModifier};
    return PickOf(mods);
  }

  static std::string Describe(Qt::KeyboardModifiers mods) {
    return mods ? " with " + QKeySequence(mods.toInt()).toString().toStdString() : "";
  }

  void Key() {
    static const Qt::Key arrows[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};
    // The keypad with Num Lock off, and keys the game has no use for.
    static const Qt::Key keypad[] = {Qt::Key_End,    Qt::Key_Down,   Qt::Key_PageDown, Qt::Key_Left,
                                     Qt::Key_Clear,  Qt::Key_Right,  Qt::Key_Home,     Qt::Key_Up,
                                     Qt::Key_PageUp, Qt::Key_Insert, Qt::Key_Delete};
    static const Qt::Key others[] = {
        Qt::Key_A,   Qt::Key_Z,  Qt::Key_Space, Qt::Key_Escape, Qt::Key_Return, Qt::Key_Backspace,
        Qt::Key_Tab, Qt::Key_F1, Qt::Key_Minus, Qt::Key_Shift,  Qt::Key_Alt,    Qt::Key_Comma};
    Qt::Key key;
    Qt::KeyboardModifiers mods = AnyModifiers();
    switch (Pick(6)) {
      case 0:
      case 1: key = PickOf(arrows); break;
      case 2: key = Qt::Key_Delete; break;
      case 3: key = Qt::Key(Qt::Key_0 + Pick(10)); break;
      case 4:
        key = Pick(2) ? Qt::Key(Qt::Key_0 + Pick(10)) : PickOf(keypad);
        mods |= Qt::KeypadModifier;
        break;
      default: key = PickOf(others);
    }
    QWidget* targets[] = {window.get(), window.get(), window->ImPlansza, window->LStatus};
    Log("key " + QKeySequence(key).toString().toStdString() + Describe(mods));
    QTest::keyClick(PickOf(targets), key, mods);
  }

  // Often picks an open cell, then types the digit StartBoard holds at the
  // cursor, so games get finished and the end of a game gets stormed too.
  void RightDigit() {
    const int start = Pick(81);
    for (int i = 0; i < 81 && Pick(2); ++i) {
      const TCellPos cell{(start + i) % 81 / 9 + 1, (start + i) % 9 + 1};
      if (Board(cell.X, cell.Y).Filled) continue;
      Log("press on the open cell " + std::to_string(cell.X) + "," + std::to_string(cell.Y));
      const QPoint centre = CellOrigin(cell) + QPoint(15, 15);
      QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                        window->ImPlansza->mapTo(window.get(), centre));
      break;
    }
    const int digit =
        IsDigit(Cursor.X) && IsDigit(Cursor.Y) ? StartBoard(Cursor.X, Cursor.Y).Value : 0;
    if (!IsDigit(digit)) return Key();
    Log("type the solution's " + std::to_string(digit));
    QTest::keyClick(window.get(), char('0' + digit));
  }

  void BoardPress() {
    const QPoint cell = CellOrigin({1 + Pick(9), 1 + Pick(9)});
    QPoint at;
    switch (Pick(4)) {
      case 0:
      case 1: at = cell + QPoint(Pick(30), Pick(30)); break;
      case 2: at = cell + QPoint(Pick(9) - 6, Pick(9) - 6); break;  // a gap or a frame line
      default: at = QPoint(Pick(352), Pick(387));                   // anywhere, border too
    }
    const Qt::MouseButton button = AnyButton();
    const Qt::KeyboardModifiers mods = AnyModifiers();
    Log("board press, button " + std::to_string(button) + " at " + std::to_string(at.x()) + "," +
        std::to_string(at.y()) + Describe(mods));
    Mouse(window->ImPlansza, at, button, mods);
  }

  void PalettePress() {
    const QPoint at(Pick(102), Pick(102));
    Log("palette press at " + std::to_string(at.x()) + "," + std::to_string(at.y()) +
        (window->PHelp->isVisible() ? "" : " (closed)"));
    Mouse(window->ImHelp, at, AnyButton(), AnyModifiers());
  }

  void HotSpot() {
    const Qt::KeyboardModifiers mods =
        Pick(2) ? Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::AltModifier) : AnyModifiers();
    Log("hot spot" + Describe(mods));
    Mouse(window->LPodpowiedz, QPoint(Pick(33), Pick(33)), AnyButton(), mods);
  }

  void BookmarkList() {
    TFGlowny& f = *window;
    TLabel* entries[] = {f.LResetuj,   f.LZakladka1, f.LZakladka2,
                         f.LZakladka3, f.LZakladka4, f.LZakladka5};
    if (Pick(3)) {
      TLabel* entry = PickOf(entries);
      return Click(entry->text().toStdString().c_str(), entry);
    }
    Log(std::string("bookmark list background") + (f.PZakladki->isVisible() ? "" : " (closed)"));
    Mouse(f.PZakladki, QPoint(Pick(110), Pick(110)), Qt::LeftButton, {});
  }

  // A label or heading of the side menu, clicked where it sits; when it is
  // hidden or disabled and nothing else lies there, nothing may change.
  void MenuLabel() {
    const std::vector<invariants::MenuLabel> labels = invariants::MenuLabels();
    auto l = labels[Pick(int(labels.size()))];
    // Half the time one the player can see, so the commands run often enough.
    for (int tries = 0; Pick(2) && l.label->isHidden() && tries < 20; ++tries)
      l = labels[Pick(int(labels.size()))];
    const QPoint centre = l.label->mapTo(window.get(), l.label->rect().center());
    const QWidget* hit = window->childAt(centre);
    // An armed burst would run in the same breath and act.
    const bool inert = (l.label->isHidden() || !l.label->isEnabled()) &&
                       (hit == l.label || hit == window->ImMenu) && !burstPending && !inBurst;
    const Snapshot before = Snapshot::Take();
    Click(l.name, l.label);
    if (!inert) return;
    SettleInput();
    EXPECT_TRUE(Snapshot::Take() == before) << "a hidden or disabled label acted\n" << History();
  }

  void FileLabel() {
    if (Pick(2)) return Click("Wczytaj planszę", window->LWczytajPlansze);
    Click("Zapisz planszę", window->LZapiszStanPlanszy);
  }

  // The bookmark commands, often enough to fill all five.
  void BookmarkLabel() {
    if (Pick(3)) return Click("Wstaw zakładkę", window->LZakladka);
    Click("Pokaż zakładki", window->LCofnijRuch);
  }

  // One board-starting command many times over, as a player mashing it: the
  // clipboard holds a puzzle, junk or nothing.
  void Mash() {
    TFGlowny& f = *window;
    const int times = 2 + Pick(6);
    const int which = Pick(5);
    if (which == 0) {
      const QString texts[] = {QString::fromStdString(PuzzleLine(StartBoard, lcGivens)),
                               "nie plansza", QString()};
      QGuiApplication::clipboard()->setText(PickOf(texts));
      Log("Ctrl+V " + std::to_string(times) + " times");
      for (int i = 0; i < times; ++i) QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
      return;
    }
    TLabel* starts[] = {f.LLatwo, f.LSrednio, f.LTrudno, f.LrozdajPonownie};
    TLabel* label = starts[which - 1];
    for (int i = 0; i < times; ++i) Click(label->text().toStdString().c_str(), label);
  }

  void Tick() {
    Log("status timer tick");
    TZegarTimer();
  }

  void WindowChrome() {
    TFGlowny& f = *window;
    switch (Pick(3)) {
      case 0:
        Log("title strip");
        Mouse(f.LListwaGorna, QPoint(Pick(541), Pick(16)), AnyButton(), {});
        break;
      case 1:
        Click("minimize", f.LMinimize);
        f.showNormal();
        break;
      default:
        Log("background click");
        Mouse(f.ImTlo, QPoint(Pick(700), Pick(500)), AnyButton(), {});
    }
  }

  void Event() {
    ++events;
    using Kind = void (Storm::*)();
    static const struct {
      int weight;
      Kind run;
    } kinds[] = {
        {4, &Storm::Key},          {3, &Storm::RightDigit},    {4, &Storm::BoardPress},
        {1, &Storm::PalettePress}, {1, &Storm::HotSpot},       {4, &Storm::MenuLabel},
        {1, &Storm::FileLabel},    {1, &Storm::BookmarkLabel}, {1, &Storm::BookmarkList},
        {1, &Storm::Tick},         {1, &Storm::WindowChrome},  {1, &Storm::Mash},
    };
    int draw = Pick(23);
    for (const auto& k : kinds) {
      if (draw < k.weight) return (this->*k.run)();
      draw -= k.weight;
    }
  }

  // Some input lands inside whatever command the next event starts: a board
  // start's sweep, the clash frame, the two timed pictures.
  void MaybeBurstDuringNextCommand() {
    if (Pick(8) != 0) return;
    const int count = 1 + Pick(4);
    burstPending = true;
    QTimer::singleShot(0, window.get(), [this, count] {
      burstPending = false;
      inBurst = true;
      if (CommandRunning()) ++burstsInsideCommands;
      Log("-- burst of " + std::to_string(count) +
          (CommandRunning() ? " inside a command" : " between commands"));
      for (int i = 0; i < count; ++i) Event();
      inBurst = false;
    });
  }

  std::mt19937 rng;
  QTemporaryDir dir;
  QStringList toLoad, broken, unwritable;
  std::function<QString(const TFileQuestion&)> askBefore;
  std::function<void(const QString&)> reportBefore;
  std::deque<std::string> history;
  bool burstPending = false, inBurst = false;
  int burstsInsideCommands = 0;
  int events = 0;  // sent, bursts included
};

// Ten seeds of 10,000 steps: 100,000 events and more (the bursts add some)
// in every run, also under the sanitizers, where it takes about a minute a
// seed.
constexpr int kSteps = 10000;

TEST_P(Storm, EveryFactHoldsAfterEveryEvent) {
  for (int n = 0; n < kSteps; ++n) {
    MaybeBurstDuringNextCommand();
    Event();
    SettleInput();
    ASSERT_FALSE(CommandRunning());
    ASSERT_EQ(invariants::BrokenFact(), "") << "after event " << n << "\n" << History();
  }
  EXPECT_GT(burstsInsideCommands, 0) << "no input ever arrived during a command";
  RecordProperty("events", events);
  std::printf("storm seed %u: %d events\n", GetParam(), events);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Storm, ::testing::Range(1u, 11u));

}  // namespace
