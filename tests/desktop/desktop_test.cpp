// The game on a real X server: a private Xvfb, input through XTest as a
// player's keyboard and mouse give it (auto-repeat, double clicks, input
// queued while the game waits, keys alone), and the state read from the
// game's report and, for a screen reader, over AT-SPI (screen_reader.h).
// Every check polls for the state it expects; the only fixed pauses are the
// player's own, such as holding a key.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "orca_log.h"
#include "screen_reader.h"

// Xlib's macros (None, Bool, Status...) must not meet GoogleTest's templates.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Generous: a loaded machine running the sanitizer build is slow to start.
constexpr auto kPatience = 30s;

// One answer of the game's "state" question.
struct State {
  std::map<std::string, std::string> fields;

  int Int(const std::string& key) const { return std::stoi(fields.at(key)); }
  std::pair<int, int> Cursor() const {
    const std::string& c = fields.at("cursor");
    return {std::stoi(c), std::stoi(c.substr(c.find(',') + 1))};
  }
  // Column-major like the game: cell (x, y) at (x - 1) * 9 + (y - 1).
  int Value(int x, int y) const { return fields.at("values")[(x - 1) * 9 + (y - 1)] - '0'; }
  bool Given(int x, int y) const { return fields.at("givens")[(x - 1) * 9 + (y - 1)] == '1'; }
  // The bits of the notes in cell (x, y): bit d for the small digit d.
  int Notes(int x, int y) const {
    return std::stoi(fields.at("notes").substr(3 * ((x - 1) * 9 + (y - 1)), 3), nullptr, 16);
  }
  // Quiet: no command runs and no input is held or still on its way.
  bool Quiet(int input) const {
    return Int("input") >= input && !Int("running") && !Int("holding");
  }
};

State Parse(const std::string& line) {
  State s;
  std::istringstream words(line);
  for (std::string w; words >> w;)
    if (const size_t eq = w.find('='); eq != std::string::npos)
      s.fields[w.substr(0, eq)] = w.substr(eq + 1);
  return s;
}

// Starts program with its standard input and output on pipes.
struct Child {
  pid_t pid = -1;
  int in = -1, out = -1;
  std::string buffered;

  void Start(const std::vector<std::string>& argv, const std::string& display) {
    int toChild[2], fromChild[2];
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(fromChild), 0);
    pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      dup2(toChild[0], STDIN_FILENO);
      dup2(fromChild[1], STDOUT_FILENO);
      for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) close(fd);
      if (!display.empty()) {
        setenv("DISPLAY", display.c_str(), 1);
        // The other tests run on Qt's offscreen platform; this one is on X.
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        // Under the sanitizers, the system libraries that the X platform loads
        // are not the game's: their leaks at exit are suppressed, and
        // xkbcommon's bounded strndup of an unterminated keymap name is not
        // held against it.
        setenv("LSAN_OPTIONS", "suppressions=" LOMIZA_LSAN_SUPPRESSIONS ":print_suppressions=0", 1);
        const char* asan = getenv("ASAN_OPTIONS");
        setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":strict_string_checks=0").c_str(),
               1);
      }
      std::vector<char*> args;
      for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      execv(args[0], args.data());
      _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    in = toChild[1];
    out = fromChild[0];
  }

  // The next line the program prints, or "" when none comes in time.
  std::string ReadLine(std::chrono::milliseconds wait) {
    const auto end = Clock::now() + wait;
    while (true) {
      if (const size_t nl = buffered.find('\n'); nl != std::string::npos) {
        std::string line = buffered.substr(0, nl);
        buffered.erase(0, nl + 1);
        return line;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
      if (left.count() <= 0) return "";
      pollfd p{out, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return "";
      char chunk[4096];
      const ssize_t n = read(out, chunk, sizeof chunk);
      if (n <= 0) return "";
      buffered.append(chunk, static_cast<size_t>(n));
    }
  }

  // Fails quietly once the program has ended; what it printed can still be read.
  void Write(const std::string& line) {
    const std::string text = line + "\n";
    if (write(in, text.data(), text.size()) < 0) return;
  }

  // The exit status, once the program has ended within wait; -1 if it has not.
  int WaitForExit(std::chrono::milliseconds wait) {
    const auto end = Clock::now() + wait;
    while (Clock::now() < end) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(20ms);
    }
    return -1;
  }

  void Stop() {
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      pid = -1;
    }
    for (int* fd : {&in, &out})
      if (*fd >= 0) close(std::exchange(*fd, -1));
  }
};

class Desktop : public ::testing::Test {
 protected:
  void SetUp() override {
    signal(SIGPIPE, SIG_IGN);  // a question written after the game has ended
    StartServer();
    ASSERT_NE(display, nullptr) << "no Xvfb";
    int event, error, major, minor;
    ASSERT_TRUE(XTestQueryExtension(display, &event, &error, &major, &minor));
    // Each test keeps its game in a folder of its own, which no other run
    // has written.
    char folder[] = "/tmp/lomiza-state-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    stateHome = folder;
    setenv("XDG_STATE_HOME", folder, 1);
    PrepareState();
    std::vector<std::string> argv{LOMIZA_PROBE};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    game.Start(argv, displayName);
    ASSERT_TRUE(Poll([](const State& s) { return s.Int("exposed") == 1; }))
        << "the window never showed";
    // Without a window manager the keyboard follows the pointer.
    MoveTo(Where("ImPlansza"));
  }

  void TearDown() override {
    game.Stop();
    if (display) XCloseDisplay(display);
    server.Stop();
    if (!stateHome.empty()) std::filesystem::remove_all(stateHome);
  }

  // The game's answer to "state".
  State Ask() {
    game.Write("state");
    const std::string line = game.ReadLine(kPatience);
    EXPECT_EQ(line.rfind("state ", 0), 0u) << "answer: " << line;
    return Parse(line);
  }

  // Asks until pred holds; false if it never does within patience.
  bool Poll(const std::function<bool(const State&)>& pred,
            std::chrono::milliseconds patience = kPatience, State* last = nullptr) {
    const auto end = Clock::now() + patience;
    do {
      State s = Ask();
      if (s.fields.empty()) return false;
      if (last) *last = s;
      if (pred(s)) return true;
      std::this_thread::sleep_for(10ms);
    } while (Clock::now() < end);
    return false;
  }

  // Waits until the game has taken every key and button event sent so far
  // and has nothing left to run.
  State Settled() {
    State s;
    EXPECT_TRUE(Poll([this](const State& st) { return st.Quiet(sent); }, kPatience, &s))
        << "input sent " << sent;
    return s;
  }

  std::pair<int, int> Where(const std::string& question) {
    game.Write(question.find(' ') == std::string::npos ? "where " + question : question);
    int x = -1, y = -1;
    const std::string line = game.ReadLine(kPatience);
    EXPECT_EQ(std::sscanf(line.c_str(), "at %d %d", &x, &y), 2) << question << ": " << line;
    return {x, y};
  }

  void MoveTo(std::pair<int, int> p) {
    XTestFakeMotionEvent(display, -1, p.first, p.second, CurrentTime);
    XSync(display, False);
  }

  // Button 1 is the left one, 3 the right one.
  void Button(bool down, unsigned button = 1) {
    XTestFakeButtonEvent(display, button, down, CurrentTime);
    XSync(display, False);
    ++sent;
  }

  void Click(std::pair<int, int> p, unsigned button = 1) {
    MoveTo(p);
    Button(true, button);
    Button(false, button);
  }

  void DoubleClick(std::pair<int, int> p) {
    MoveTo(p);
    for (int i = 0; i < 2; ++i) {
      Button(true);
      Button(false);
    }
  }

  void KeyEdge(KeySym sym, bool down) {
    const KeyCode code = XKeysymToKeycode(display, sym);
    ASSERT_NE(code, 0) << sym;
    // X11 repeats a held key as a release and a press of one time stamp, and
    // the probe counts such a press as a repeat. A press of the key just
    // released (Ctrl of one chord, then of the next) waits for the server's
    // millisecond clock to move on, as any finger would.
    if (down && code == lastReleased) std::this_thread::sleep_for(3ms);
    XTestFakeKeyEvent(display, code, down, CurrentTime);
    XSync(display, False);
    sent += down;  // the game's report counts key presses only
    if (!down) lastReleased = code;
  }

  void Key(KeySym sym) {
    KeyEdge(sym, true);
    KeyEdge(sym, false);
  }

  // What a window manager does for the window a player clicks or starts:
  // brings it above the others and gives it the keyboard, which a window
  // clicked before may hold.
  void Raise() {
    const Window window = std::stoul(Ask().fields.at("window"));
    XRaiseWindow(display, window);
    XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
    XSync(display, False);
  }

  // What a window manager sends for Alt+F4 or the title bar's close button.
  void AskToClose() {
    const Window window = std::stoul(Ask().fields.at("window"));
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = window;
    close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &close);
    XSync(display, False);
  }

  // The last line the game printed once it has ended with code 0.
  std::string ExitLine() {
    EXPECT_EQ(game.WaitForExit(kPatience), 0) << "the game did not end";
    std::string last;
    for (std::string line; !(line = game.ReadLine(kPatience)).empty();) last = line;
    return last;
  }

  // Deals a board at level 1 and waits until it is in play.
  State Deal() {
    Click(Where("LLatwo"));
    State s = Settled();
    EXPECT_EQ(s.Int("mode"), 1);
    return s;
  }

  // A digit that clashes with a given in the cursor's column.
  static int ClashingDigit(const State& s) {
    const auto [cx, cy] = s.Cursor();
    for (int y = 1; y <= 9; ++y)
      if (y != cy && s.Given(cx, y)) return s.Value(cx, y);
    return 0;
  }

  // Whether digit d may go into (x, y) on board s: no peer holds it.
  static bool Fits(const State& s, int x, int y, int d) {
    for (int i = 1; i <= 9; ++i)
      if ((i != y && s.Value(x, i) == d) || (i != x && s.Value(i, y) == d)) return false;
    const int bx = (x - 1) / 3 * 3, by = (y - 1) / 3 * 3;
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
        if ((bx + i != x || by + j != y) && s.Value(bx + i, by + j) == d) return false;
    return true;
  }

  // The first digit that may go into (x, y) on board s.
  static int FittingDigit(const State& s, int x, int y) {
    for (int d = 1; d <= 9; ++d)
      if (Fits(s, x, y, d)) return d;
    return 0;
  }

  // The cell the right arrow takes the cursor to: the next one that is not given.
  static std::pair<int, int> RightOfCursor(const State& s) { return RightOf(s, s.Cursor()); }
  static std::pair<int, int> RightOf(const State& s, std::pair<int, int> from) {
    auto [x, y] = from;
    do x = x % 9 + 1;
    while (s.Given(x, y));
    return {x, y};
  }

  // A key pressed with modifiers held, as a player's chord.
  void Chord(std::vector<KeySym> modifiers, KeySym sym) {
    for (KeySym m : modifiers) KeyEdge(m, true);
    Key(sym);
    for (auto m = modifiers.rbegin(); m != modifiers.rend(); ++m) KeyEdge(*m, false);
  }

  // What lies in the state folder before the game starts; nothing here.
  virtual void PrepareState() {}

  // The game started again after it ended, and its game taken back with
  // Ctrl+R as soon as the status line offers it.
  State StartedAgainAndResumed() {
    sent = 0;
    game.Start({LOMIZA_PROBE}, displayName);
    EXPECT_TRUE(Poll([](const State& s) { return s.Int("exposed") == 1; }));
    EXPECT_TRUE(Poll([this](const State&) { return !StatusLine().empty(); }));
    EXPECT_EQ(StatusLine(), "Ctrl+R: wróć do przerwanej gry");
    MoveTo(Where("ImPlansza"));
    Chord({XK_Control_L}, XK_r);
    return Settled();
  }

  // The game killed at once (kill -9) inside a wait, then as above.
  State KilledAndResumed() {
    EXPECT_EQ(Ask().Int("running"), 1) << "killed outside the wait";
    game.Stop();
    return StartedAgainAndResumed();
  }

  // Polls until cell (x, y) shows digit d; the moment it did.
  Clock::time_point Shows(int x, int y, int d) {
    EXPECT_TRUE(Poll([&](const State& s) { return s.Value(x, y) == d; })) << x << "," << y;
    return Clock::now();
  }

  // The status line's text.
  std::string StatusLine() {
    game.Write("status");
    const std::string line = game.ReadLine(kPatience);
    EXPECT_EQ(line.rfind("status", 0), 0u) << "answer: " << line;
    return line.size() > 7 ? line.substr(7) : "";
  }

  Display* display = nullptr;
  std::string displayName;
  Child server, game;
  std::string stateHome;  // XDG_STATE_HOME of the game under test
  int sent = 0;
  KeyCode lastReleased = 0;            // the key of the last release
  std::vector<std::string> arguments;  // the game's command line after its name
  std::string screen = "1024x768x24";  // the X server's screen

 private:
  void StartServer() {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    server.pid = fork();
    ASSERT_GE(server.pid, 0);
    if (server.pid == 0) {
      close(ready[0]);
      const std::string fd = std::to_string(ready[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
             "tcp", "-noreset", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ready[1]);
    server.out = ready[0];
    const std::string number = server.ReadLine(kPatience);
    ASSERT_FALSE(number.empty()) << "Xvfb did not start";
    displayName = ":" + number;
    display = XOpenDisplay(displayName.c_str());
  }
};

TEST_F(Desktop, HeldClashingDigitActsOnce) {
  const State dealt = Deal();
  const int digit = ClashingDigit(dealt);
  ASSERT_NE(digit, 0);
  const int commands = dealt.Int("commands");
  KeyEdge(XK_0 + digit, true);
  std::this_thread::sleep_for(1500ms);  // the player holds the key
  KeyEdge(XK_0 + digit, false);
  const auto released = Clock::now();
  Key(XK_Right);
  State moved;
  const auto target = RightOfCursor(dealt);
  EXPECT_TRUE(Poll([&](const State& s) { return s.Cursor() == target; }, 2000ms, &moved))
      << "the game did not answer the arrow within two seconds of the release";
  const auto answered = Clock::now() - released;
  const State s = Settled();
  EXPECT_GT(s.Int("repeats"), 0) << "the desktop sent no auto-repeat";
  EXPECT_EQ(s.Int("commands"), commands + 1) << "one clash, not one per repeat";
  EXPECT_EQ(s.fields.at("values"), dealt.fields.at("values"));
  RecordProperty(
      "answered_ms",
      std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(answered).count()));
}

TEST_F(Desktop, DoubleClickOnALabelIsOneClick) {
  DoubleClick(Where("LEdycja"));
  EXPECT_EQ(Settled().Int("menu"), 11) << "the file menu opened and stayed open";
  DoubleClick(Where("LEdycja"));
  EXPECT_EQ(Settled().Int("menu"), 1);

  const int commands = Ask().Int("commands");
  DoubleClick(Where("LLatwo"));
  const State s = Settled();
  EXPECT_EQ(s.Int("commands"), commands + 1) << "one board dealt";
  EXPECT_EQ(s.Int("mode"), 1);
}

TEST_F(Desktop, KeysDuringAClashRunAfterItInOrder) {
  const State dealt = Deal();
  const int digit = ClashingDigit(dealt);
  ASSERT_NE(digit, 0);
  const auto next = RightOfCursor(dealt);
  const int fitting = FittingDigit(dealt, next.first, next.second);
  ASSERT_NE(fitting, 0);
  // Each key is in the game's queue (XSync) milliseconds after the first,
  // well inside the clash's second.
  Key(XK_0 + digit);
  Key(XK_Right);
  Key(XK_0 + fitting);
  const State s = Settled();
  EXPECT_EQ(s.Cursor(), next);
  EXPECT_EQ(s.Value(next.first, next.second), fitting);
  const auto [cx, cy] = dealt.Cursor();
  EXPECT_EQ(s.Value(cx, cy), 0);
  EXPECT_EQ(s.Int("commands"), dealt.Int("commands") + 1);
}

TEST_F(Desktop, KeypadNavigatesWithNumLockOffAndTypesWithItOn) {
  const State dealt = Deal();
  const auto next = RightOfCursor(dealt);
  const int fitting = FittingDigit(dealt, next.first, next.second);
  ASSERT_NE(fitting, 0);
  Key(XK_KP_Right);  // the key of 6, Num Lock off
  State s = Settled();
  EXPECT_EQ(s.Cursor(), next);
  EXPECT_EQ(s.fields.at("values"), dealt.fields.at("values"));
  Key(XK_Num_Lock);
  Key(XK_KP_0 + fitting);
  s = Settled();
  EXPECT_EQ(s.Value(next.first, next.second), fitting);
  Key(XK_Num_Lock);
  Key(XK_KP_Delete);
  EXPECT_EQ(Settled().Value(next.first, next.second), 0);
}

TEST_F(Desktop, CloseDuringABoardStartWaitsForIt) {
  Click(Where("LLatwo"));
  ASSERT_TRUE(Poll([](const State& s) { return s.Int("running") == 1; }));
  AskToClose();
  // X11 queues the close with the player's input, so it comes once the start
  // has ended; the game must then end, neither losing the close nor crashing.
  bool runningAfterClose = false;
  std::string last;
  while (true) {
    game.Write("state");
    last = game.ReadLine(kPatience);
    if (last.rfind("state ", 0) != 0 || !Parse(last).Int("running")) break;
    runningAfterClose = true;
  }
  EXPECT_TRUE(runningAfterClose) << "the start had ended before the close was sent";
  ASSERT_EQ(game.WaitForExit(kPatience), 0) << "the game did not end";
  for (std::string line; !(line = game.ReadLine(kPatience)).empty();) last = line;
  // The board start ran to its end before the window closed: its givens are there.
  int filled = -1;
  ASSERT_EQ(std::sscanf(last.c_str(), "exit code=0 filled=%d", &filled), 1) << last;
  EXPECT_GT(filled, 0);
}

// "Trudna", "Wczytaj planszę" and "Łatwa" clicked during a sweep: the
// level-3 board, then the open dialog; "Łatwa" waits behind the dialog and
// deals only once the player has closed it.
TEST_F(Desktop, InputHeldBeforeADialogWaitsUntilItCloses) {
  Click(Where("LEdycja"));
  Settled();
  const auto hard = Where("LTrudno"), load = Where("LWczytajPlansze"), easy = Where("LLatwo");
  Click(easy);
  ASSERT_TRUE(Poll([](const State& s) { return s.Int("running") == 1; }));
  Click(hard);
  Click(load);
  Click(easy);
  State asked;
  ASSERT_TRUE(Poll([](const State& s) { return s.Int("dialog") == 1; }, kPatience, &asked))
      << "the open dialog never came";
  EXPECT_EQ(asked.Int("level"), 3);
  EXPECT_EQ(asked.Int("holding"), 1) << "the held click ran behind the dialog";
  MoveTo(Where("dialog"));  // without a window manager the keyboard follows the pointer
  Key(XK_Escape);
  const State s = Settled();
  EXPECT_EQ(s.Int("dialog"), 0);
  EXPECT_EQ(s.Int("level"), 1);
  EXPECT_EQ(s.Int("commands"), asked.Int("commands") + 2) << "the dialog, then one deal";
}

// Clicks on "Od początku" and "Zapisz planszę" while the first deal greys
// them: once it has ended, neither restarts the board nor opens a dialog.
TEST_F(Desktop, GreyedCommandsClickedDuringTheFirstDealTakeNothing) {
  Click(Where("LEdycja"));
  const int commands = Settled().Int("commands");
  const auto restart = Where("LrozdajPonownie"), save = Where("LZapiszStanPlanszy");
  Click(Where("LLatwo"));
  ASSERT_TRUE(Poll([](const State& s) { return s.Int("running") == 1; }));
  Click(restart);
  Click(save);
  const State s = Settled();
  EXPECT_EQ(s.Int("commands"), commands + 1) << "the board was started again";
  EXPECT_EQ(s.Int("dialog"), 0) << "the save dialog came up";
}

// A close asked for during a deal, then a click on "Trudna": the game ends
// after the deal, and the click that came after the close never deals.
TEST_F(Desktop, CloseComesInItsTurn) {
  const auto hard = Where("LTrudno");
  Click(Where("LLatwo"));
  ASSERT_TRUE(Poll([](const State& s) { return s.Int("running") == 1; }));
  AskToClose();
  Click(hard);
  const std::string last = ExitLine();
  int filled = -1, level = -1;
  ASSERT_EQ(std::sscanf(last.c_str(), "exit code=0 filled=%d level=%d", &filled, &level), 2)
      << last;
  EXPECT_EQ(level, 1);
}

// Shift and Ctrl held with a digit type the digit, as without them. One cell
// of a fresh deal, which always has a digit that fits.
TEST_F(Desktop, DigitsTypeWithShiftOrCtrlHeld) {
  const State dealt = Deal();
  const auto [x, y] = dealt.Cursor();
  const int digit = FittingDigit(dealt, x, y);
  ASSERT_NE(digit, 0);
  for (const KeySym modifier : {XK_Control_L, XK_Shift_L}) {
    KeyEdge(modifier, true);
    Key(XK_0 + digit);
    KeyEdge(modifier, false);
    EXPECT_EQ(Settled().Value(x, y), digit) << XKeysymToString(modifier);
    Key(XK_Delete);
    EXPECT_EQ(Settled().Value(x, y), 0);
  }
}

// Undo, redo and notes by the keys, through the X server: Ctrl+Z takes a
// digit back, Ctrl+Shift+Z and Ctrl+Y put it back, N turns note mode on and
// off (said in the status line), and a note shows as a small slate digit in
// its place in the cell.
TEST_F(Desktop, UndoRedoAndNotesByTheKeys) {
  const State dealt = Deal();
  const auto [x, y] = dealt.Cursor();
  const int digit = FittingDigit(dealt, x, y);
  ASSERT_NE(digit, 0);
  const auto chord = [this](std::vector<KeySym> held, KeySym key) {
    Chord(std::move(held), key);
    return Settled();
  };
  Key(XK_0 + digit);
  EXPECT_EQ(Settled().Value(x, y), digit);
  EXPECT_EQ(chord({XK_Control_L}, XK_z).Value(x, y), 0);
  EXPECT_EQ(chord({XK_Control_L, XK_Shift_L}, XK_z).Value(x, y), digit);
  EXPECT_EQ(chord({XK_Control_L}, XK_z).Value(x, y), 0);
  EXPECT_EQ(chord({XK_Control_L}, XK_y).Value(x, y), digit);
  Key(XK_Delete);
  EXPECT_EQ(Settled().Value(x, y), 0);

  Key(XK_n);
  Settled();
  EXPECT_EQ(StatusLine(), "Notatki");
  Key(XK_1);
  EXPECT_EQ(Settled().Notes(x, y), 1 << 1);
  EXPECT_EQ(Settled().Value(x, y), 0);
  // The small 1 in the top left of the cell, in slate blue.
  const auto [cx, cy] = Where("cell " + std::to_string(x) + " " + std::to_string(y));
  XImage* square =
      XGetImage(display, DefaultRootWindow(display), cx - 13, cy - 13, 8, 8, AllPlanes, ZPixmap);
  ASSERT_NE(square, nullptr);
  int ink = 0;
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 8; ++j) {
      const unsigned long p = XGetPixel(square, i, j);
      const int r = int(p >> 16 & 0xff), b = int(p & 0xff);
      ink += b - r > 40;
    }
  XDestroyImage(square);
  EXPECT_GE(ink, 4) << "no note drawn";
  Key(XK_n);
  Settled();
  EXPECT_EQ(StatusLine(), "");
}

// After "Blokuj wstawione" the cursor shows at once, as the X server has the
// window's pixels: the digit just typed under it turns red and a given, so
// the cursor's blue ring stands on the nearest open cell, with no key
// pressed since.
TEST_F(Desktop, TheCursorShowsRightAfterALock) {
  Click(Where("LPomocnik"));
  ASSERT_EQ(Settled().Int("menu"), 2);
  Click(Where("LNowaPustaPlansza"));
  ASSERT_EQ(Settled().Int("mode"), 2);
  Key(XK_5);
  const auto typed = Settled().Cursor();
  ASSERT_EQ(Ask().Value(typed.first, typed.second), 5);
  Click(Where("LUnieruchomPostawione"));
  const State locked = Settled();
  ASSERT_EQ(locked.Int("mode"), 3);
  EXPECT_TRUE(locked.Given(typed.first, typed.second));
  const auto [x, y] = locked.Cursor();
  EXPECT_FALSE(locked.Given(x, y));
  EXPECT_EQ(std::abs(x - typed.first) + std::abs(y - typed.second), 1) << "a neighbour";
  // The top bar of the ring, one pixel inside the 30-pixel cell, in full blue.
  const auto [cx, cy] = Where("cell " + std::to_string(x) + " " + std::to_string(y));
  const auto ringIsBlue = [&] {
    XImage* bar =
        XGetImage(display, DefaultRootWindow(display), cx - 13, cy - 14, 26, 1, AllPlanes, ZPixmap);
    if (!bar) return false;
    int blue = 0;
    for (int i = 0; i < 26; ++i) blue += XGetPixel(bar, i, 0) == 0x0000ff;
    XDestroyImage(bar);
    return blue == 26;
  };
  const auto end = Clock::now() + kPatience;
  while (!ringIsBlue() && Clock::now() < end) std::this_thread::sleep_for(20ms);
  EXPECT_TRUE(ringIsBlue()) << "no cursor ring on " << x << "," << y;
}

// Pulled out from under the player: the game killed at once (kill -9) comes
// back, offered at the next start and taken with Ctrl+R, as it stood.
TEST_F(Desktop, AKilledGameComesBackWithCtrlR) {
  const State dealt = Deal();
  const auto [x, y] = dealt.Cursor();
  const int digit = FittingDigit(dealt, x, y);
  ASSERT_NE(digit, 0);
  Key(XK_0 + digit);
  const State played = Settled();
  // The write runs off the window's thread, a few times a second at most:
  // give it a moment, as a player reaching for the plug would.
  std::this_thread::sleep_for(1000ms);
  game.Stop();
  const State back = StartedAgainAndResumed();
  EXPECT_EQ(back.fields.at("values"), played.fields.at("values"));
  EXPECT_EQ(back.fields.at("givens"), played.fields.at("givens"));
  EXPECT_EQ(back.Cursor(), played.Cursor());
  EXPECT_EQ(back.Int("mode"), 1);
  EXPECT_EQ(StatusLine(), "");
}

// A change that a wait follows at once is on disk before the wait ends: each
// game is killed inside the wait, and Ctrl+R brings back what the window
// showed. Each begins a while after the deal, so its first change is written
// at once and the next ones come while the store rests after that write.
TEST_F(Desktop, AnEraseJustBeforeAClashIsKeptThroughItsSecond) {
  const State dealt = Deal();
  const auto [x, y] = dealt.Cursor();
  const int digit = FittingDigit(dealt, x, y), clash = ClashingDigit(dealt);
  ASSERT_TRUE(digit && clash);
  std::this_thread::sleep_for(300ms);
  Key(XK_0 + digit);
  const auto typed = Clock::now();
  std::this_thread::sleep_for(30ms);
  Key(XK_Delete);
  std::this_thread::sleep_for(30ms);
  Key(XK_0 + clash);
  ASSERT_TRUE(Poll([&](const State& s) { return s.Int("running") && s.Value(x, y) == 0; }));
  std::this_thread::sleep_until(typed + 800ms);
  const State back = KilledAndResumed();
  EXPECT_EQ(back.Value(x, y), 0) << "the erased digit came back";
  EXPECT_EQ(back.fields.at("values"), dealt.fields.at("values"));
}

TEST_F(Desktop, ADigitHeldThroughAClashIsKeptThroughTheNextClash) {
  const State dealt = Deal();
  const int clash = ClashingDigit(dealt);
  // Another open cell, a digit that fits it and one that clashes there.
  int x = 0, y = 0, fits = 0, clashes = 0;
  for (int cx = 1; cx <= 9 && !clashes; ++cx)
    for (int cy = 1; cy <= 9 && !clashes; ++cy) {
      if (dealt.Value(cx, cy) || std::make_pair(cx, cy) == dealt.Cursor()) continue;
      x = cx, y = cy, fits = FittingDigit(dealt, cx, cy);
      for (int i = 1; i <= 9 && !clashes; ++i)
        if (dealt.Given(cx, i)) clashes = dealt.Value(cx, i);
    }
  ASSERT_TRUE(clash && fits && clashes);
  std::this_thread::sleep_for(300ms);
  Key(XK_0 + clash);
  std::this_thread::sleep_for(100ms);
  Click(Where("cell " + std::to_string(x) + " " + std::to_string(y)));
  Key(XK_0 + fits);
  Key(XK_0 + clashes);
  const auto shown = Shows(x, y, fits);
  std::this_thread::sleep_until(shown + 700ms);
  const State back = KilledAndResumed();
  EXPECT_EQ(back.Value(x, y), fits) << "the digit was lost";
}

TEST_F(Desktop, ADigitHeldThroughAClashIsKeptThroughTheDealAfterIt) {
  const State dealt = Deal();
  const auto [x, y] = dealt.Cursor();
  const int digit = FittingDigit(dealt, x, y), clash = ClashingDigit(dealt);
  ASSERT_TRUE(digit && clash);
  std::this_thread::sleep_for(300ms);
  Key(XK_0 + clash);
  std::this_thread::sleep_for(100ms);
  Key(XK_0 + digit);
  Click(Where("LLatwo"));
  // The digit shows for a moment only: the deal begins as soon as it stands.
  ASSERT_TRUE(
      Poll([&](const State& s) { return s.fields.at("givens") != dealt.fields.at("givens"); }));
  // Its sweep runs for about two seconds.
  std::this_thread::sleep_for(600ms);
  const State back = KilledAndResumed();
  std::string played = dealt.fields.at("values");
  played[(x - 1) * 9 + (y - 1)] = char('0' + digit);
  EXPECT_EQ(back.fields.at("values"), played) << "the board before the deal, with the digit";
  EXPECT_EQ(back.fields.at("givens"), dealt.fields.at("givens"));
}

// Two real windows on one player's folder: the second says it keeps nothing,
// offers and takes nothing, and whichever closes last, the first one's game
// is the one kept.
TEST_F(Desktop, ASecondWindowNeverTakesNorOverwritesTheFirstOnesGame) {
  const State dealt = Deal();
  const auto [x, y] = dealt.Cursor();
  const int digit = FittingDigit(dealt, x, y);
  ASSERT_NE(digit, 0);
  Key(XK_0 + digit);
  const State played = Settled();

  Child first = std::exchange(game, Child{}), second;
  struct Reap {
    Child &a, &b;
    ~Reap() {
      a.Stop();
      b.Stop();
    }
  } reap{first, second};
  const int firstSent = std::exchange(sent, 0);
  game.Start({LOMIZA_PROBE}, displayName);
  ASSERT_TRUE(Poll([](const State& s) { return s.Int("exposed") == 1; }));
  ASSERT_TRUE(Poll([this](const State&) { return !StatusLine().empty(); }));
  EXPECT_EQ(StatusLine(), "Grę zachowuje już inne okno; ta nie będzie zachowana");
  Raise();
  MoveTo(Where("ImPlansza"));
  Chord({XK_Control_L}, XK_r);
  EXPECT_EQ(Settled().Int("mode"), 0) << "the first window's game was taken";
  const State other = Deal();
  const auto [ox, oy] = other.Cursor();
  Key(XK_0 + FittingDigit(other, ox, oy));
  Settled();
  // The first window closes, then the second: the last to close keeps nothing.
  second = std::exchange(game, std::exchange(first, Child{}));
  const int secondSent = std::exchange(sent, firstSent);
  Raise();
  MoveTo(Where("ImPlansza"));
  Chord({XK_Control_L}, XK_q);
  EXPECT_EQ(game.WaitForExit(kPatience), 0);
  game.Stop();
  game = std::exchange(second, Child{});
  sent = secondSent;
  Raise();
  MoveTo(Where("ImPlansza"));
  Chord({XK_Control_L}, XK_q);
  EXPECT_EQ(game.WaitForExit(kPatience), 0);
  game.Stop();

  const State back = StartedAgainAndResumed();
  EXPECT_EQ(back.fields.at("values"), played.fields.at("values"));
  EXPECT_EQ(back.Cursor(), played.Cursor());
}

// A FIFO where the kept game should be: the window maps, says so, and answers
// a click within a second.
// The aids through the real window, at 100 % and at 300 % (QT_SCALE_FACTOR,
// on a screen the window fits): W and "Wypełnij notatki" fill the notes and
// Ctrl+Z takes them back; L and a click on a given light a digit, washed in
// yellow on the screen, and Escape puts it out; P and the minimise button
// pause, a key and a click on the board bring the board back; a game killed
// while paused comes back paused, its digit still lit.
class DesktopAids : public Desktop, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    factor = GetParam();
    screen = std::to_string(700 * factor + 100) + "x" + std::to_string(500 * factor + 100) + "x24";
    setenv("QT_SCALE_FACTOR", std::to_string(factor).c_str(), 1);
    Desktop::SetUp();
  }
  void TearDown() override {
    Desktop::TearDown();
    unsetenv("QT_SCALE_FACTOR");
  }
  // The pixel at the top left of the cell's interior, 4 logical pixels in.
  unsigned long InteriorPixel(int x, int y) {
    const auto [cx, cy] = Where("cell " + std::to_string(x) + " " + std::to_string(y));
    XImage* p = XGetImage(display, DefaultRootWindow(display), cx - 11 * factor, cy - 11 * factor,
                          1, 1, AllPlanes, ZPixmap);
    if (!p) return 0;
    const unsigned long pixel = XGetPixel(p, 0, 0);
    XDestroyImage(p);
    return pixel;
  }
  // Washed in yellow: blue well below red and green.
  static bool Yellow(unsigned long p) {
    const int r = int(p >> 16 & 0xff), g = int(p >> 8 & 0xff), b = int(p & 0xff);
    return r - b > 60 && g - b > 40;
  }
  int factor = 1;
};

TEST_P(DesktopAids, NotesLightAndPauseByKeysAndMouse) {
  const State dealt = Deal();
  const auto openCount = [](const State& s) {
    int noted = 0;
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y) noted += !s.Value(x, y) && s.Notes(x, y) != 0;
    return noted;
  };
  int open = 0;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) open += !dealt.Value(x, y);

  // W, and Ctrl+Z takes the whole fill back at once.
  Key(XK_w);
  State s = Settled();
  EXPECT_EQ(openCount(s), open);
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y)
      for (int d = 1; d <= 9 && !s.Value(x, y); ++d)
        EXPECT_EQ(bool(s.Notes(x, y) >> d & 1), Fits(s, x, y, d)) << x << "," << y << ":" << d;
  EXPECT_EQ(StatusLine().rfind("Wpisane notatki: ", 0), 0u) << StatusLine();
  Chord({XK_Control_L}, XK_z);
  EXPECT_EQ(openCount(Settled()), 0);
  // The command stands in the menu while note mode is on.
  Key(XK_n);
  Settled();
  Click(Where("LWypelnijNotatki"));
  EXPECT_EQ(openCount(Settled()), open);
  Key(XK_n);

  // A click on a given lights its digit; the screen shows the wash under it.
  int gx = 0, gy = 0;
  for (int x = 1; x <= 9 && !gx; ++x)
    for (int y = 1; y <= 9; ++y)
      if (dealt.Given(x, y)) {
        gx = x;
        gy = y;
        break;
      }
  const unsigned long plain = InteriorPixel(gx, gy);
  EXPECT_FALSE(Yellow(plain));
  const auto cursor = Ask().Cursor();
  Click(Where("cell " + std::to_string(gx) + " " + std::to_string(gy)));
  s = Settled();
  EXPECT_EQ(s.Int("lit"), dealt.Value(gx, gy));
  EXPECT_TRUE(Yellow(InteriorPixel(gx, gy))) << std::hex << InteriorPixel(gx, gy);
  EXPECT_EQ(s.Cursor(), cursor) << "a given takes no cursor";
  Key(XK_Escape);
  EXPECT_EQ(Settled().Int("lit"), 0);
  EXPECT_EQ(InteriorPixel(gx, gy), plain) << "put out, the cell is as it was";
  Key(XK_l);
  EXPECT_NE(Settled().Int("lit"), 0);
  EXPECT_EQ(StatusLine().rfind("cyfra ", 0), 0u) << StatusLine();
  Key(XK_z);
  Settled();
  EXPECT_EQ(StatusLine().rfind("Zostało: 1: ", 0), 0u) << StatusLine();

  // P pauses and any key brings the board back; so do the minimise button
  // and a click on the board.
  Key(XK_p);
  EXPECT_EQ(Settled().Int("paused"), 1);
  // It stands once the two seconds of the digit's words are up.
  EXPECT_TRUE(
      Poll([this](const State&) { return StatusLine() == "Pauza: dowolny klawisz wraca do gry"; }));
  Key(XK_x);
  s = Settled();
  EXPECT_EQ(s.Int("paused"), 0);
  EXPECT_EQ(s.fields.at("values"), dealt.fields.at("values")) << "the key did nothing else";
  Click(Where("LMinimize"));
  EXPECT_EQ(Settled().Int("paused"), 1);
  Raise();
  Click(Where("ImPlansza"));
  EXPECT_EQ(Settled().Int("paused"), 0);

  // Killed while paused, it comes back paused and lit.
  const int lit = Ask().Int("lit");
  Key(XK_p);
  ASSERT_EQ(Settled().Int("paused"), 1);
  std::this_thread::sleep_for(1000ms);
  game.Stop();
  const State back = StartedAgainAndResumed();
  EXPECT_EQ(back.Int("paused"), 1);
  EXPECT_EQ(back.Int("lit"), lit);
  EXPECT_EQ(openCount(back), open);

  // Quit by Ctrl+Q while paused, it comes back paused too.
  Chord({XK_Control_L}, XK_q);
  ExitLine();
  EXPECT_EQ(StartedAgainAndResumed().Int("paused"), 1);
}

// The palette through the real window: a right click on an open cell opens
// it with the count of what is left beside each digit on the screen; a click
// on a grey digit closes it and lights where that digit stands, and a click
// on a bronze one places it and takes the light on to it.
TEST_P(DesktopAids, ThePalettesCountsAndPressesThroughTheWindow) {
  const State dealt = Deal();
  int cx = 0, cy = 0;
  for (int x = 1; x <= 9 && !cx; ++x)
    for (int y = 1; y <= 9; ++y)
      if (!dealt.Value(x, y)) {
        cx = x;
        cy = y;
        break;
      }
  const std::string cell = "cell " + std::to_string(cx) + " " + std::to_string(cy);
  int grey = 0, bronze = 0;
  for (int d = 1; d <= 9; ++d) (Fits(dealt, cx, cy, d) ? bronze : grey) = d;
  ASSERT_NE(grey, 0);
  ASSERT_NE(bronze, 0);
  bronze = dealt.fields.at("solution")[(cx - 1) * 9 + (cy - 1)] - '0';

  Click(Where(cell), 3);
  ASSERT_EQ(Settled().Int("palette"), 1);
  // The bronze digit's count, in its warm ink, in the corner of its square.
  const auto [kx, ky] = Where("count " + std::to_string(bronze));
  bool inked = false;
  if (XImage* p = XGetImage(display, DefaultRootWindow(display), kx - 2 * factor, ky - 3 * factor,
                            4 * factor, 6 * factor, AllPlanes, ZPixmap)) {
    for (int y = 0; y < 6 * factor; ++y)
      for (int x = 0; x < 4 * factor; ++x) {
        const unsigned long px = XGetPixel(p, x, y);
        inked = inked || int(px >> 16 & 0xff) - int(px & 0xff) > 40;
      }
    XDestroyImage(p);
  }
  EXPECT_TRUE(inked) << "no count beside " << bronze;

  Click(Where("palette " + std::to_string(grey)));
  State s = Settled();
  EXPECT_EQ(s.Int("palette"), 0);
  EXPECT_EQ(s.Int("lit"), grey);
  EXPECT_EQ(s.fields.at("values"), dealt.fields.at("values"));
  EXPECT_EQ(StatusLine().rfind("cyfra " + std::to_string(grey) + ": ", 0), 0u) << StatusLine();

  Click(Where(cell), 3);
  ASSERT_EQ(Settled().Int("palette"), 1);
  Click(Where("palette " + std::to_string(bronze)));
  s = Settled();
  EXPECT_EQ(s.Int("palette"), 0);
  EXPECT_EQ(s.Value(cx, cy), bronze);
  EXPECT_EQ(s.Int("lit"), bronze);
  EXPECT_TRUE(Yellow(InteriorPixel(cx, cy))) << std::hex << InteriorPixel(cx, cy);
}

// A record through the real window: a dealt game typed in sets its level's
// first best; after a new start of the game a slower one says that best, and
// one whose last digit H puts in counts apart.
TEST_P(DesktopAids, ADealtGameSetsARecordThatOutlivesTheRun) {
  // Types the solution into every open cell, clicking each; the last one
  // after a pause of `dawdle`, or by H, H.
  const auto solve = [this](std::chrono::milliseconds dawdle, bool lastByHint) {
    State s = Deal();
    const std::string solution = s.fields.at("solution");
    std::vector<std::pair<int, int>> open;
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y)
        if (!s.Value(x, y)) open.push_back({x, y});
    for (size_t i = 0; i < open.size(); ++i) {
      const auto [x, y] = open[i];
      Click(Where("cell " + std::to_string(x) + " " + std::to_string(y)));
      if (i + 1 < open.size()) {
        Key(XK_0 + (solution[(x - 1) * 9 + (y - 1)] - '0'));
        continue;
      }
      Settled();
      std::this_thread::sleep_for(dawdle);
      if (lastByHint) {
        Key(XK_h);
        Settled();
        Key(XK_h);
      } else {
        Key(XK_0 + (solution[(x - 1) * 9 + (y - 1)] - '0'));
      }
    }
    EXPECT_TRUE(Poll([](const State& st) { return st.Int("mode") == 0 && !st.Int("running"); }))
        << "the game did not end";
    return StatusLine();
  };
  const std::string first = solve(0ms, false);
  EXPECT_EQ(first.rfind("Rozwiązana w ", 0), 0u) << first;
  EXPECT_NE(first.find(" · nowy rekord"), std::string::npos) << first;
  const size_t from = std::string("Rozwiązana w ").size();
  const std::string best = first.substr(from, first.find(" · ") - from);

  std::this_thread::sleep_for(1000ms);
  game.Stop();
  sent = 0;
  game.Start({LOMIZA_PROBE}, displayName);
  ASSERT_TRUE(Poll([](const State& st) { return st.Int("exposed") == 1; }));
  MoveTo(Where("ImPlansza"));
  const std::string slower = solve(3000ms, false);
  EXPECT_NE(slower.find(" · rekord: " + best), std::string::npos) << slower;
  const std::string apart = solve(0ms, true);
  EXPECT_NE(apart.find(" · cyfra od H, bez rekordu"), std::string::npos) << apart;
  EXPECT_EQ(apart.find("nowy rekord"), std::string::npos) << apart;
}

INSTANTIATE_TEST_SUITE_P(Scales, DesktopAids, ::testing::Values(1, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::to_string(info.param * 100) + "percent";
                         });

class DesktopFifoState : public Desktop {
 protected:
  void PrepareState() override {
    std::filesystem::create_directories(stateHome + "/lomiza");
    ASSERT_EQ(mkfifo((stateHome + "/lomiza/state").c_str(), 0600), 0);
  }
};

TEST_F(DesktopFifoState, StartsAtOnceAndSaysSo) {
  ASSERT_TRUE(Poll([this](const State&) { return !StatusLine().empty(); }, 1000ms));
  EXPECT_EQ(StatusLine(), "Zapisana gra to nie zwykły plik, odłożona jako „state.damaged-1”");
  Click(Where("LTrudno"));
  EXPECT_TRUE(Poll([](const State& s) { return s.Int("level") == 3; }, 1000ms))
      << "the click on Trudna went unanswered";
  struct stat info;
  ASSERT_EQ(lstat((stateHome + "/lomiza/state.damaged-1").c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// The X clipboard with another program on the other side: xclip puts text
// there and reads it back, as a text editor or a web browser would.
class DesktopClipboard : public Desktop {
 protected:
  // Offers text as the clipboard's owner; xclip serves it from the
  // background until another program takes the clipboard or the server ends.
  void Offer(const std::string& text) {
    FILE* xclip = popen(
        ("DISPLAY=" + displayName + " xclip -selection clipboard -i 2>/dev/null").c_str(), "w");
    ASSERT_NE(xclip, nullptr);
    fwrite(text.data(), 1, text.size(), xclip);
    ASSERT_EQ(pclose(xclip), 0) << "xclip could not take the clipboard";
    // xclip takes the clipboard after it has gone to the background: the text
    // is on offer once another reader gets it.
    const auto end = Clock::now() + kPatience;
    while (Read() != text && Clock::now() < end) std::this_thread::sleep_for(10ms);
  }

  // The clipboard's text as another program reads it.
  std::string Read() {
    FILE* xclip =
        popen(("DISPLAY=" + displayName + " timeout 20 xclip -selection clipboard -o 2>/dev/null")
                  .c_str(),
              "r");
    if (!xclip) return "(no xclip)";
    std::string text;
    char chunk[256];
    for (size_t n; (n = fread(chunk, 1, sizeof chunk, xclip)) > 0;) text.append(chunk, n);
    pclose(xclip);
    return text;
  }

  void Paste() { Chord({XK_Control_L}, XK_v); }

  // kLine as the game reports boards: column-major, 0 for an empty cell.
  static std::string ColumnMajor(const std::string& line) {
    std::string out;
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y) out += line[y * 9 + x] == '.' ? '0' : line[y * 9 + x];
    return out;
  }

  static constexpr const char* kLine =
      "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
};

TEST_F(DesktopClipboard, AGridFromAnotherProgramPastesAndCopiesBackExactly) {
  Deal();
  std::string grid;
  for (int row = 0; row < 9; ++row) {
    if (row == 3 || row == 6) grid += "------+-------+------\n";
    for (int col = 0; col < 9; ++col)
      grid += std::string(col == 0 ? "" : col % 3 == 0 ? " | " : " ") + kLine[row * 9 + col];
    grid += "\n";
  }
  Offer(grid);
  Paste();
  State s = Settled();
  EXPECT_EQ(s.Int("mode"), 3) << "the assistant, locked";
  EXPECT_EQ(s.Int("menu"), 2);
  EXPECT_EQ(s.fields.at("values"), ColumnMajor(kLine));
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) EXPECT_EQ(s.Given(x, y), s.Value(x, y) != 0) << x << "," << y;

  Chord({XK_Control_L}, XK_c);
  Settled();
  EXPECT_EQ(Read(), std::string(kLine) + "\n");

  // A digit of the player's own goes with Ctrl+Shift+C and not with Ctrl+C.
  Click(Where("cell 3 1"));
  Key(XK_4);
  s = Settled();
  ASSERT_EQ(s.Value(3, 1), 4);
  Chord({XK_Control_L, XK_Shift_L}, XK_c);
  Settled();
  std::string asItStands = std::string(kLine) + "\n";
  asItStands[2] = '4';
  EXPECT_EQ(Read(), asItStands);
  Chord({XK_Control_L}, XK_c);
  Settled();
  EXPECT_EQ(Read(), std::string(kLine) + "\n");
}

TEST_F(DesktopClipboard, TextThatIsNoPuzzleChangesNothingAndSaysWhy) {
  const State dealt = Deal();
  struct Case {
    std::string text, says;
  };
  const Case cases[] = {
      {"Sudoku dnia\n" + std::string(kLine), "To nie plansza: znak „S” w linii 1"},
      {std::string(kLine).substr(1), "To nie plansza: 80 pól zamiast 81"},
      {"55" + std::string(kLine).substr(2), "To nie plansza: cyfra 5 dwa razy w wierszu 1"},
  };
  for (const Case& c : cases) {
    Offer(c.text);
    Paste();
    const State s = Settled();
    EXPECT_EQ(s.fields.at("values"), dealt.fields.at("values")) << c.says;
    EXPECT_EQ(s.Int("mode"), 1) << c.says;
    EXPECT_EQ(StatusLine(), c.says);
  }
}

TEST_F(DesktopClipboard, APasteDuringABoardStartWaitsItsTurn) {
  Offer(kLine);
  Click(Where("LLatwo"));
  ASSERT_TRUE(Poll([](const State& s) { return s.Int("running") == 1; }));
  Paste();
  const State s = Settled();
  EXPECT_EQ(s.Int("mode"), 3) << "the paste ran after the deal";
  EXPECT_EQ(s.fields.at("values"), ColumnMajor(kLine));
}

// An owner that never answers, as an xclip stopped with SIGSTOP: Ctrl+V says
// so within a second, and a click made meanwhile is answered.
TEST_F(DesktopClipboard, AnOwnerThatDoesNotAnswerHoldsNothing) {
  int text[2];
  ASSERT_EQ(pipe(text), 0);
  const pid_t owner = fork();
  ASSERT_GE(owner, 0);
  if (owner == 0) {
    dup2(text[0], STDIN_FILENO);
    close(text[0]);
    close(text[1]);
    setenv("DISPLAY", displayName.c_str(), 1);
    // -quiet keeps it in the foreground, so its id is the one to stop.
    execlp("xclip", "xclip", "-selection", "clipboard", "-i", "-quiet",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(text[0]);
  ASSERT_EQ(write(text[1], kLine, std::strlen(kLine)), ssize_t(std::strlen(kLine)));
  close(text[1]);
  const auto end = Clock::now() + kPatience;
  while (Read() != kLine && Clock::now() < end) std::this_thread::sleep_for(10ms);
  ASSERT_EQ(kill(owner, SIGSTOP), 0);

  const int before = Settled().Int("commands");
  const auto hard = Where("LTrudno");
  Paste();
  Click(hard);
  const auto clicked = Clock::now();
  EXPECT_TRUE(Poll([](const State& s) { return s.Int("level") == 3; }, 1500ms))
      << "the click waited behind the paste";
  const auto answered = Clock::now() - clicked;
  State s = Settled();
  EXPECT_EQ(s.Int("mode"), 1) << "the deal, and no paste";
  EXPECT_EQ(s.Int("commands"), before + 2) << "the paste's wait, then the deal";
  std::printf("a click behind a paste from a stopped owner answered in %lld ms\n",
              static_cast<long long>(
                  std::chrono::duration_cast<std::chrono::milliseconds>(answered).count()));

  Paste();
  EXPECT_TRUE(
      Poll([this](const State&) { return StatusLine() == "Schowek nie odpowiada"; }, 1500ms))
      << "status: " << StatusLine();
  kill(owner, SIGKILL);
  waitpid(owner, nullptr, 0);
}

// The game killed during the congratulation's four seconds and started
// again offers nothing, as the picture's end would have left it; never the
// board before the last digit.
TEST_F(DesktopClipboard, AKillDuringTheCongratulationOffersNothing) {
  Offer(kLine);
  Paste();
  const std::string solution = Settled().fields.at("solution");  // column-major
  std::string line;
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) line += solution[x * 9 + y];
  line[0] = '.';
  Offer(line);
  Paste();
  ASSERT_EQ(Settled().Int("filled"), 80);
  Click(Where("cell 1 1"));
  Key(XK_0 + (solution[0] - '0'));
  ASSERT_TRUE(Poll([](const State& s) { return s.Int("filled") == 81 && s.Int("running"); }))
      << "no picture";
  std::this_thread::sleep_for(500ms);  // the player looks at it a while
  ASSERT_EQ(Ask().Int("running"), 1) << "the picture has gone";
  game.Stop();

  sent = 0;
  game.Start({LOMIZA_PROBE}, displayName);
  ASSERT_TRUE(Poll([](const State& s) { return s.Int("exposed") == 1; }));
  MoveTo(Where("ImPlansza"));
  Chord({XK_Control_L}, XK_r);
  const State s = Settled();
  EXPECT_EQ(s.Int("mode"), 0) << "a game came back with " << s.Int("filled") << " digits";
  EXPECT_NE(StatusLine(), "Ctrl+R: wróć do przerwanej gry");
}

// Fifty Ctrl+V during a deal's sweep: one more board start, not fifty.
TEST_F(DesktopClipboard, FiftyPastesDuringADealStartOneBoard) {
  Offer(kLine);
  Click(Where("LLatwo"));
  ASSERT_TRUE(Poll([](const State& s) { return s.Int("running") == 1; }));
  const auto start = Clock::now();
  for (int i = 0; i < 50; ++i) {
    // Apart by more than the server's millisecond: a release and a press of
    // one key at one time stamp are the desktop's auto-repeat.
    std::this_thread::sleep_for(2ms);
    Paste();
  }
  const State s = Settled();
  const auto took = Clock::now() - start;
  EXPECT_EQ(s.Int("mode"), 3) << "the paste ran after the deal";
  EXPECT_EQ(s.fields.at("values"), ColumnMajor(kLine));
  EXPECT_LT(took, 10s);
  std::printf(
      "fifty pastes during a deal settled in %lld ms\n",
      static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
}

// "lomiza FILE", through the probe that shares the game's start.
class DesktopFile : public Desktop {
 protected:
  DesktopFile() {
    char name[] = "/tmp/lomiza-file-XXXXXX";
    if (mkdtemp(name)) folder = name;
  }
  ~DesktopFile() override {
    if (!folder.empty()) std::filesystem::remove_all(folder);
  }

  // A board file of kLine's puzzle cut to its first bytes: its path.
  std::string BoardFile(const char* name, size_t bytes) const {
    const std::string path = folder + "/" + name;
    std::string image(648, '\0');
    const std::string line =
        "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
    for (int n = 0; n < 81; ++n)
      if (line[n] != '.') {
        const size_t at = 72 * (n % 9) + 8 * (n / 9);
        image[at] = char(line[n] - '0');
        image[at + 4] = image[at + 5] = 1;
      }
    if (FILE* f = fopen(path.c_str(), "wb")) {
      fwrite(image.data(), 1, bytes, f);
      fclose(f);
    }
    return path;
  }

 private:
  std::string folder;
};

class DesktopGoodFile : public DesktopFile {
 public:
  DesktopGoodFile() { arguments = {BoardFile("zadanie.lmz", 648)}; }
};

class DesktopShortFile : public DesktopFile {
 public:
  DesktopShortFile() { arguments = {BoardFile("urwany.lmz", 600)}; }
};

TEST_F(DesktopGoodFile, StartsWithTheBoardLoaded) {
  State s;
  ASSERT_TRUE(Poll([](const State& st) { return st.Int("filled") > 0; }, kPatience, &s));
  s = Settled();
  EXPECT_EQ(s.Int("filled"), 30);
  EXPECT_TRUE(s.Given(1, 1) && s.Value(1, 1) == 5 && s.Value(2, 1) == 3 && s.Value(9, 9) == 9);
  EXPECT_EQ(s.Int("mode"), 0) << "as Wczytaj planszę loads at start-up: for viewing";
  EXPECT_EQ(StatusLine(), "");
}

TEST_F(DesktopShortFile, StartsAsUsualAndSaysSo) {
  ASSERT_TRUE(Poll([this](const State&) { return !StatusLine().empty(); }));
  const State s = Settled();
  EXPECT_EQ(s.Int("filled"), 0);
  EXPECT_EQ(s.Int("mode"), 0);
  EXPECT_EQ(StatusLine(), "Plik „urwany.lmz” jest za krótki: 600 z 648 bajtów");
}

// A FIFO, whose open would wait for a writer for ever: named on the command
// line, and typed into the open dialog. The game says what it is and takes
// the next click.
class DesktopFifo : public DesktopFile {
 public:
  DesktopFifo() {
    // A folder name the test can type with plain keys.
    fifo = "/tmp/lomizafifo" + std::to_string(getpid()) + "/kolejka.lmz";
    std::filesystem::create_directories(std::filesystem::path(fifo).parent_path());
    mkfifo(fifo.c_str(), 0644);
  }
  ~DesktopFifo() override {
    std::filesystem::remove_all(std::filesystem::path(fifo).parent_path());
  }

 protected:
  // The game deals at a click on "Trudna", within the time allowed.
  void AnswersAClick() {
    Click(Where("LTrudno"));
    EXPECT_TRUE(Poll([](const State& s) { return s.Int("level") == 3; }, 1500ms))
        << "the click on Trudna went unanswered";
    // Keys typed into the dialog went to the dialog, not all through the
    // game's count of input: the deal is awaited by its state instead.
    EXPECT_TRUE(Poll([](const State& s) {
      return s.Int("mode") == 1 && !s.Int("running") && !s.Int("holding");
    })) << "the deal did not end";
  }

  std::string fifo;
  static constexpr const char* kSays = "„kolejka.lmz” to nie zwykły plik, nie wczytano";
};

class DesktopFifoAtStart : public DesktopFifo {
 public:
  DesktopFifoAtStart() { arguments = {fifo}; }
};

TEST_F(DesktopFifoAtStart, IsRefusedAndTheGameGoesOn) {
  ASSERT_TRUE(Poll([this](const State&) { return !StatusLine().empty(); }));
  EXPECT_EQ(StatusLine(), kSays);
  AnswersAClick();
}

TEST_F(DesktopFifo, TypedIntoTheOpenDialogIsRefusedAndTheGameGoesOn) {
  Click(Where("LEdycja"));
  Settled();
  Click(Where("LWczytajPlansze"));
  ASSERT_TRUE(Poll([](const State& s) { return s.Int("dialog") == 1; })) << "no open dialog";
  MoveTo(Where("dialog"));  // without a window manager the keyboard follows the pointer
  for (const char c : fifo) {
    const KeySym sym = c == '/' ? XK_slash : c == '.' ? XK_period : KeySym(c);
    Key(sym);
  }
  Key(XK_Return);
  ASSERT_TRUE(Poll([](const State& s) { return s.Int("dialog") == 0; })) << "the dialog stayed";
  ASSERT_TRUE(Poll([this](const State&) { return StatusLine() == kSays; }))
      << "status: " << StatusLine();
  AnswersAClick();
}

// The hardest published puzzle, which needs chains and forcing on its way.
constexpr const char* kHardest =
    "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3..";

// The game at a factor, on a screen that holds its window.
class HintsToTheEnd : public DesktopClipboard, public ::testing::WithParamInterface<int> {
 protected:
  HintsToTheEnd() { screen = "2200x1600x24"; }
  void PrepareState() override { setenv("QT_SCALE_FACTOR", std::to_string(GetParam()).c_str(), 1); }
  void TearDown() override {
    DesktopClipboard::TearDown();
    unsetenv("QT_SCALE_FACTOR");
  }

  // How many device pixels round the middle of a node's note square wear
  // its ring's colour: green where the chain says the digit stands, amber
  // where it says not.
  int RingPixels(int x, int y, int digit, bool holds) {
    const auto [cx, cy] =
        Where("note " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(digit));
    const int r = 6 * GetParam();
    XImage* square = XGetImage(display, DefaultRootWindow(display), cx - r, cy - r, 2 * r + 1,
                               2 * r + 1, AllPlanes, ZPixmap);
    if (!square) return 0;
    const int want[3] = {holds ? 0 : 215, holds ? 130 : 120, holds ? 60 : 0};
    int n = 0;
    for (int i = 0; i <= 2 * r; ++i)
      for (int j = 0; j <= 2 * r; ++j) {
        const unsigned long p = XGetPixel(square, i, j);
        const int got[3] = {int(p >> 16 & 0xff), int(p >> 8 & 0xff), int(p & 0xff)};
        n += std::abs(got[0] - want[0]) < 40 && std::abs(got[1] - want[1]) < 40 &&
             std::abs(got[2] - want[2]) < 40;
      }
    XDestroyImage(square);
    return n;
  }
};

// H, H to the end on the hardest puzzle: no hint falls back to a guess, the
// digits that go in are the solution's, and every chain a hint draws stands
// on the screen, each node's ring in its colour.
TEST_P(HintsToTheEnd, HAndHAgainSolveTheHardestPuzzleAndEveryChainStands) {
  Offer(kHardest);
  Paste();
  State s = Settled();
  ASSERT_EQ(s.Int("mode"), 3);
  const std::string solution = s.fields.at("solution");
  ASSERT_EQ(solution.find('0'), std::string::npos);
  int chains = 0;
  for (int press = 0; press < 3000 && s.Int("filled") < 81; ++press) {
    Key(XK_h);
    s = Settled();
    const std::string line = StatusLine();
    ASSERT_EQ(line.find("logika"), std::string::npos) << "press " << press << ": " << line;
    ASSERT_EQ(line.find("Kilka rozwiązań"), std::string::npos) << line;
    const std::string chain = s.fields.at("chain");
    if (chain == "-") continue;
    ++chains;
    // A candidate that branches take both ways (where a contradiction's
    // branches meet) wears the ring of whichever was drawn last.
    std::map<std::array<int, 3>, std::set<int>> states;
    std::stringstream nodes(chain);
    for (std::string node; std::getline(nodes, node, ';');) {
      int x = 0, y = 0, digit = 0, holds = 0;
      ASSERT_EQ(std::sscanf(node.c_str(), "%d,%d,%d,%d", &x, &y, &digit, &holds), 4) << node;
      states[{x, y, digit}].insert(holds);
    }
    for (const auto& [at, held] : states) {
      int pixels = 0;
      for (int holds : held) pixels += RingPixels(at[0], at[1], at[2], holds);
      EXPECT_GT(pixels, 0) << "press " << press << ": no ring on " << at[0] << "," << at[1] << ","
                           << at[2] << " of " << chain;
    }
  }
  EXPECT_EQ(s.fields.at("values"), solution);
  EXPECT_GT(chains, 0) << "no hint drew a chain";
}

INSTANTIATE_TEST_SUITE_P(Factors, HintsToTheEnd, ::testing::Values(1, 3),
                         [](const auto& info) { return std::to_string(info.param * 100); });

// Keys only, from start-up, as a player without a mouse: every level dealt and
// played, the palette, the assistant's commands and a bookmark, and the quit
// key.
// H, H: the first marks a cell and says why, the second types the digit of
// the puzzle's solution there; a legal but wrong digit is named and taken
// out; a puzzle typed in with no solution is said so as it is locked.
TEST_F(DesktopClipboard, HintsThroughTheRealWindow) {
  Offer(kLine);
  Paste();
  State s = Settled();
  ASSERT_EQ(s.Int("mode"), 3);
  const std::string solution = s.fields.at("solution");
  ASSERT_EQ(solution.find('0'), std::string::npos) << "the puzzle has one solution";
  Key(XK_h);
  s = Settled();
  const std::string hinted = s.fields.at("hinted");
  ASSERT_NE(hinted, "-");
  const int x = std::stoi(hinted), y = std::stoi(hinted.substr(hinted.find(',') + 1));
  EXPECT_EQ(s.Value(x, y), 0);
  EXPECT_FALSE(StatusLine().empty());
  Key(XK_h);
  s = Settled();
  EXPECT_EQ(s.Value(x, y), solution[(x - 1) * 9 + (y - 1)] - '0');
  EXPECT_EQ(s.Cursor(), std::make_pair(x, y));
  EXPECT_EQ(s.fields.at("hinted"), "-");

  // A wrong digit that clashes with nothing, right of the cursor.
  const auto [wx, wy] = RightOfCursor(s);
  int wrong = 0;
  for (int d = 1; d <= 9 && !wrong; ++d)
    if (Fits(s, wx, wy, d) && d != solution[(wx - 1) * 9 + (wy - 1)] - '0') wrong = d;
  ASSERT_NE(wrong, 0);
  Key(XK_Right);
  Key(XK_0 + wrong);
  Key(XK_h);
  s = Settled();
  EXPECT_EQ(s.fields.at("hinted"), std::to_string(wx) + "," + std::to_string(wy));
  EXPECT_EQ(StatusLine(), "Brak rozwiązania: przeszkadza " + std::to_string(wrong) + " (wiersz " +
                              std::to_string(wy) + ", kolumna " + std::to_string(wx) +
                              "); H ją usunie");
  Key(XK_h);
  EXPECT_EQ(Settled().Value(wx, wy), 0);

  // Typed in: 1..8 along row 1 and a 9 under the row's empty end.
  Click(Where("LNowaPustaPlansza"));
  for (int cx = 1; cx <= 8; ++cx) {
    Click(Where("cell " + std::to_string(cx) + " 1"));
    Key(XK_0 + cx);
  }
  Click(Where("cell 9 2"));
  Key(XK_9);
  ASSERT_EQ(Settled().Int("filled"), 9);
  Click(Where("LUnieruchomPostawione"));
  EXPECT_EQ(Settled().Int("mode"), 3);
  // No solution: one of the nine givens is pointed at.
  EXPECT_EQ(StatusLine().rfind("Brak rozwiązania: sprawdź wiersz ", 0), 0u) << StatusLine();
}

TEST_F(Desktop, KeysOnlyPlayTheMainPaths) {
  auto tabTo = [&](const std::string& focus) {
    for (int i = 0; i < 30; ++i) {
      if (Settled().fields.at("focus") == focus) return true;
      // Apart by more than the server's millisecond: a release and a press
      // of one key at one time stamp are the desktop's auto-repeat.
      std::this_thread::sleep_for(5ms);
      Key(XK_Tab);
    }
    return false;
  };
  auto press = [&](const std::string& focus) {
    if (!tabTo(focus)) return false;
    Key(XK_Return);
    return true;
  };
  ASSERT_TRUE(press("Łatwa"));
  State s = Settled();
  EXPECT_EQ(s.Int("mode"), 1);
  EXPECT_EQ(s.fields.at("focus"), "Plansza");
  const auto next = RightOfCursor(s);
  const int fitting = FittingDigit(s, next.first, next.second);
  Key(XK_Right);
  Key(XK_0 + fitting);
  s = Settled();
  EXPECT_EQ(s.Value(next.first, next.second), fitting);
  // The palette takes the digit: a grey one only closes it, where typed it
  // would clash.
  Key(XK_Delete);
  s = Settled();
  const int clashing = ClashingDigit(s);
  ASSERT_NE(clashing, 0);
  Key(XK_Menu);
  Key(XK_0 + clashing);
  const State picked = Settled();
  EXPECT_EQ(picked.Int("commands"), s.Int("commands")) << "no clash";
  EXPECT_EQ(picked.fields.at("values"), s.fields.at("values"));
  KeyEdge(XK_Shift_L, true);
  Key(XK_F10);
  KeyEdge(XK_Shift_L, false);
  Key(XK_0 + fitting);
  EXPECT_EQ(Settled().Value(next.first, next.second), fitting);

  for (const auto& [level, number] : {std::pair{"Trudniejsza", 2}, {"Trudna", 3}}) {
    ASSERT_TRUE(press(level));
    s = Settled();
    EXPECT_EQ(s.Int("level"), number);
    EXPECT_EQ(s.Int("mode"), 1);
  }
  const int commands = s.Int("commands");
  ASSERT_TRUE(press("Od_początku"));
  EXPECT_EQ(Settled().Int("commands"), commands + 1);

  ASSERT_TRUE(press("Pomocnik"));
  EXPECT_EQ(Settled().Int("menu"), 2);
  ASSERT_TRUE(press("Nowa_plansza"));
  Key(XK_5);
  s = Settled();
  EXPECT_EQ(s.Int("mode"), 2);
  EXPECT_EQ(s.Int("filled"), 1);
  ASSERT_TRUE(press("Blokuj_wstawione"));
  EXPECT_EQ(Settled().Int("mode"), 3);
  ASSERT_TRUE(press("Wstaw_zakładkę"));
  EXPECT_EQ(Settled().Int("bookmarks"), 1);
  ASSERT_TRUE(press("Pokaż_zakładki"));
  EXPECT_EQ(Settled().fields.at("focus"), "Od_początku") << "the list takes focus";
  ASSERT_TRUE(press("Zakładka_nr_1"));
  s = Settled();
  EXPECT_EQ(s.fields.at("focus"), "Plansza");
  EXPECT_EQ(s.Int("bookmarks"), 1);
  ASSERT_TRUE(press("Szukaj_rozwiązania"));
  EXPECT_EQ(Settled().Int("commands"), s.Int("commands") + 1) << "the request for help";

  KeyEdge(XK_Control_L, true);
  Key(XK_q);
  KeyEdge(XK_Control_L, false);
  EXPECT_EQ(game.WaitForExit(kPatience), 0);
}

// The game with its accessibility bridge on, as under a screen reader. The
// bridge lets the reader see every key before the game does: it takes the
// key from Qt and posts it again, so the report counts no keys here, and the
// checks poll for the state each key brings.
class ScreenReaderDesktop : public Desktop {
 protected:
  void SetUp() override {
    setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
    Desktop::SetUp();
  }
  void TearDown() override {
    Desktop::TearDown();
    unsetenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
  }

  bool CursorReaches(std::pair<int, int> xy) {
    return Poll([&](const State& s) { return s.Cursor() == xy && !s.Int("running"); });
  }

  // The cell of board position (x, y) as the reader finds it in the table.
  Spoken CellAt(std::pair<int, int> xy) {
    return reader.Cell("Plansza", xy.second - 1, xy.first - 1);
  }

  // Polls the reader until pred holds for the cell; false if it never does.
  bool CellReaches(std::pair<int, int> xy, const std::function<bool(const Spoken&)>& pred) {
    for (const auto end = Clock::now() + kPatience; Clock::now() < end;)
      if (pred(CellAt(xy))) return true;
    return false;
  }

  static std::string Place(std::pair<int, int> xy) {
    return "Wiersz " + std::to_string(xy.second) + ", kolumna " + std::to_string(xy.first) + ": ";
  }

  ScreenReader reader;
};

// A screen reader on the accessibility bus finds every command by name with
// its press, runs one, and follows the board: focus on the cursor cell after
// the deal and after an arrow, the typed digit in the cell's name, a clash in
// its description while the red frame shows.
TEST_F(ScreenReaderDesktop, FollowsTheGame) {
  ASSERT_TRUE(reader.Attach("Lomiza v", kPatience)) << "the game is not on the accessibility bus";
  for (const char* name : {"Gra z komputerem", "Pomocnik", "Edycja", "Pomoc", "Łatwa",
                           "Trudniejsza", "Trudna", "Od początku", "Minimalizuj", "Zamknij"}) {
    const Spoken command = reader.Find(name, "push button");
    EXPECT_EQ(command.name, name);
    EXPECT_EQ(command.actions, std::vector<std::string>{"Press"}) << name;
  }
  EXPECT_TRUE(reader.Find("Łatwa").enabled);
  EXPECT_FALSE(reader.Find("Od początku").enabled) << "greyed until a deal";
  EXPECT_FALSE(reader.Find("Nowa plansza").showing) << "the assistant's menu is hidden";
  EXPECT_EQ(reader.TableSize("Plansza"), (std::pair{9, 9}));

  reader.TakeFocusEvents();
  ASSERT_TRUE(reader.Act("Łatwa", "Press"));
  State dealt;
  ASSERT_TRUE(Poll([](const State& s) { return s.Int("mode") == 1 && !s.Int("running"); },
                   kPatience, &dealt));
  const auto cursor = dealt.Cursor();
  EXPECT_TRUE(CellReaches(cursor, [](const Spoken& c) { return c.focused; }));
  EXPECT_EQ(CellAt(cursor).name, Place(cursor) + "pusta");
  const auto focused = reader.TakeFocusEvents();
  ASSERT_FALSE(focused.empty());
  EXPECT_EQ(focused.back(), Place(cursor) + "pusta");

  const auto next = RightOfCursor(dealt);
  Key(XK_Right);
  ASSERT_TRUE(CursorReaches(next));
  EXPECT_TRUE(CellReaches(next, [](const Spoken& c) { return c.focused; }));
  EXPECT_FALSE(CellAt(cursor).focused);

  const int fitting = FittingDigit(dealt, next.first, next.second);
  Key(XK_0 + fitting);
  const std::string typed = Place(next) + std::to_string(fitting) + ", wpisana";
  EXPECT_TRUE(CellReaches(next, [&](const Spoken& c) { return c.name == typed; }))
      << CellAt(next).name;

  // A clash: described while its second of red lasts, and not after.
  Key(XK_Left);
  ASSERT_TRUE(CursorReaches(cursor));
  const int clashing = ClashingDigit(dealt);
  ASSERT_NE(clashing, 0);
  Key(XK_0 + clashing);
  const std::string clash = "Konflikt: " + std::to_string(clashing) + " stoi już w polu wiersz ";
  EXPECT_TRUE(
      CellReaches(cursor, [&](const Spoken& c) { return c.description.rfind(clash, 0) == 0; }));
  ASSERT_TRUE(Poll([](const State& s) { return !s.Int("running"); }));
  EXPECT_EQ(CellAt(cursor).description, "");
  EXPECT_EQ(CellAt(cursor).name, Place(cursor) + "pusta");
}

// Keys alone with the reader listening: Tab to "Łatwa", Return deals, and
// focus stands on the cursor's cell; an arrow moves it; a typed digit is in
// the cell's name.
TEST_F(ScreenReaderDesktop, TabToEasyAndReturnDeals) {
  ASSERT_TRUE(reader.Attach("Lomiza v", kPatience));
  Key(XK_Tab);
  for (const auto end = Clock::now() + kPatience; !reader.Find("Łatwa").focused;)
    ASSERT_LT(Clock::now(), end) << "focus never reached Łatwa";
  Key(XK_Return);
  State dealt;
  ASSERT_TRUE(Poll([](const State& s) { return s.Int("mode") == 1 && !s.Int("running"); },
                   kPatience, &dealt));
  const auto cursor = dealt.Cursor();
  EXPECT_TRUE(CellReaches(cursor, [](const Spoken& c) { return c.focused; }));
  EXPECT_FALSE(reader.Find("Łatwa").focused);

  const auto next = RightOfCursor(dealt);
  Key(XK_Right);
  EXPECT_TRUE(CellReaches(next, [](const Spoken& c) { return c.focused; }));
  const int fitting = FittingDigit(dealt, next.first, next.second);
  Key(XK_0 + fitting);
  const std::string typed = Place(next) + std::to_string(fitting) + ", wpisana";
  EXPECT_TRUE(CellReaches(next, [&](const Spoken& c) { return c.name == typed; }));
}

// The hint found as a new player finds it, by keys alone: "Podpowiedź (H)"
// is a greyed push button before a deal; after it, Tab reaches it and Return
// shows the hint, and the screen reader's press of it then puts the digit
// in, as H and H again do.
TEST_F(ScreenReaderDesktop, TabFindsTheHintAndReturnRunsItAsH) {
  ASSERT_TRUE(reader.Attach("Lomiza v", kPatience));
  const Spoken before = reader.Find("Podpowiedź (H)", "push button");
  EXPECT_EQ(before.name, "Podpowiedź (H)");
  EXPECT_TRUE(before.showing);
  EXPECT_FALSE(before.enabled) << "nothing to hint before a deal";
  EXPECT_EQ(before.actions, std::vector<std::string>{"Press"});
  Key(XK_Tab);
  for (const auto end = Clock::now() + kPatience; !reader.Find("Łatwa").focused;)
    ASSERT_LT(Clock::now(), end) << "focus never reached Łatwa";
  Key(XK_Return);
  ASSERT_TRUE(Poll([](const State& s) { return s.Int("mode") == 1 && !s.Int("running"); }));
  EXPECT_TRUE(reader.Find("Podpowiedź (H)").enabled);
  bool reached = false;
  for (int i = 0; i < 30 && !reached; ++i) {
    // Apart by more than the server's millisecond, or the server takes two
    // presses for its auto-repeat.
    std::this_thread::sleep_for(5ms);
    Key(XK_Tab);
    for (const auto end = Clock::now() + 300ms; Clock::now() < end && !reached;)
      reached = reader.Find("Podpowiedź (H)").focused;
  }
  ASSERT_TRUE(reached) << "Tab never reached Podpowiedź (H)";
  Key(XK_Return);
  State hinted;
  ASSERT_TRUE(
      Poll([](const State& s) { return s.fields.at("hinted") != "-"; }, kPatience, &hinted));
  const std::string at = hinted.fields.at("hinted");
  const int x = std::stoi(at), y = std::stoi(at.substr(at.find(',') + 1));
  EXPECT_EQ(hinted.Value(x, y), 0);
  EXPECT_FALSE(StatusLine().empty());
  // The second time by the reader's own press of the command.
  ASSERT_TRUE(reader.Act("Podpowiedź (H)", "Press"));
  State done;
  ASSERT_TRUE(Poll([&](const State& s) { return s.Value(x, y) != 0 && !s.Int("running"); },
                   kPatience, &done));
  EXPECT_EQ(done.fields.at("hinted"), "-");
  EXPECT_EQ(done.Cursor(), std::make_pair(x, y));
}

// Debian's screen reader as a player runs it, on the game played by keys:
// each result is said in the game's words, promptly, and once.
class HeardDesktop : public DesktopClipboard {
 protected:
  void SetUp() override {
    // As a screen reader that came first would turn the bridge on.
    setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
    DesktopClipboard::SetUp();
    ASSERT_TRUE(orca.Start(displayName, kPatience)) << "Orca did not start";
  }
  void TearDown() override {
    DesktopClipboard::TearDown();
    unsetenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
  }

  // Keys reach the game through the screen reader's bus, which hands them on
  // as the game's own events: the report does not count them as the
  // player's, so the game is settled when nothing runs and what is awaited
  // holds.
  State Calm(const std::function<bool(const State&)>& awaited = [](const State&) { return true; }) {
    State s;
    const bool calm = Poll(
        [&](const State& st) { return !st.Int("running") && !st.Int("holding") && awaited(st); },
        kPatience, &s);
    std::string last;
    for (const auto& [k, v] : s.fields) last += " " + k + "=" + v;
    EXPECT_TRUE(calm) << "the game did not settle:" << last;
    return s;
  }

  // Runs act and expects an utterance that matches to be said once before
  // the game is quiet again; what was said meanwhile goes with a failure.
  void ExpectSaid(const std::string& what, const std::function<void()>& act,
                  const std::function<bool(const std::string&)>& matches) {
    const size_t before = orca.Said().size();
    const auto start = Clock::now();
    act();
    const int at = orca.WaitFor(matches, before, kPatience);
    const auto took = Clock::now() - start;
    Calm();
    std::this_thread::sleep_for(300ms);  // room for a second utterance to come
    const auto said = orca.Said();
    std::string heard;
    for (size_t i = before; i < said.size(); ++i) heard += "\n  '" + said[i] + "'";
    ASSERT_GE(at, 0) << what << " was not said; heard:" << heard;
    EXPECT_EQ(std::count_if(said.begin() + before, said.end(), matches), 1)
        << what << " was said more than once:" << heard;
    latency[what] = std::chrono::duration_cast<std::chrono::milliseconds>(took).count();
  }

  void ExpectSaid(const std::string& what, const std::function<void()>& act,
                  const std::string& text) {
    ExpectSaid(what, act, [text](const std::string& u) { return u == text; });
  }

  static std::string Place(std::pair<int, int> xy) {
    return "Wiersz " + std::to_string(xy.second) + ", kolumna " + std::to_string(xy.first) + ": ";
  }

  // An arrow to the cell at xy; returns once the reader has said where the
  // cursor landed, as a player waits to hear it before typing.
  State MoveCursor(KeySym arrow, std::pair<int, int> xy) {
    const size_t before = orca.Said().size();
    Key(arrow);
    const State s = Calm([&](const State& st) { return st.Cursor() == xy; });
    EXPECT_GE(orca.WaitFor([&](const std::string& u) { return u.rfind(Place(xy), 0) == 0; }, before,
                           kPatience),
              0)
        << "the cell the cursor moved to was not said";
    return s;
  }

  // What is left of digit d on board s, in the game's words.
  static std::string LeftWords(const State& s, int d) {
    int on = 0;
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y) on += s.Value(x, y) == d;
    const int left = std::max(0, 9 - on);
    const std::string verb = left == 1 ? "została" : left >= 2 && left <= 4 ? "zostały" : "zostało";
    return verb + " " + std::to_string(left);
  }

  // The palette's words for the cursor's cell on board s: each digit that
  // may go there with what is left of it.
  static std::string PaletteWords(const State& s) {
    const auto [x, y] = s.Cursor();
    std::string offered;
    for (int d = 1; d <= 9; ++d)
      if (Fits(s, x, y, d))
        offered += (offered.empty() ? "" : ", ") + std::to_string(d) + " (" + LeftWords(s, d) + ")";
    return "Paleta: " + offered;
  }

  OrcaLog orca;
  std::map<std::string, long> latency;  // milliseconds from the key to the utterance
};

// The aids by ear, through Orca: how many notes W filled in, the lit digit
// with what is left of it, what is left of each digit, and the pause as it
// comes and goes.
TEST_F(HeardDesktop, TheAidsAreSaidOnce) {
  State s;
  ExpectSaid(
      "a deal",
      [&] {
        Key(XK_Tab);
        Key(XK_Return);
        s = Calm([](const State& st) { return st.Int("mode") == 1; });
      },
      [&](const std::string& u) { return u.rfind("Nowa gra, poziom łatwy. ", 0) == 0; });
  ExpectSaid(
      "notes filled in", [&] { Key(XK_w); },
      [](const std::string& u) { return u.rfind("Wpisane notatki: ", 0) == 0; });
  int on = 0;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) on += s.Value(x, y) == 1;
  const int left = 9 - on;
  const std::string verb = left == 1 ? "została" : left >= 2 && left <= 4 ? "zostały" : "zostało";
  ExpectSaid(
      "a digit lit", [&] { Key(XK_l); },
      "cyfra 1: " + std::to_string(on) + " na planszy, " + verb + " " + std::to_string(left));
  ExpectSaid(
      "what is left", [&] { Key(XK_z); },
      [](const std::string& u) { return u.rfind("Zostało: 1: ", 0) == 0; });
  ExpectSaid(
      "the pause", [&] { Key(XK_p); }, "Pauza: dowolny klawisz wraca do gry");
  ExpectSaid(
      "the board back", [&] { Key(XK_space); }, "Plansza wraca");
}

TEST_F(HeardDesktop, EveryResultOfAKeyIsSaidOnce) {
  State s;
  ExpectSaid(
      "a deal",
      [&] {
        Key(XK_Tab);
        Key(XK_Return);
        s = Calm([](const State& st) { return st.Int("mode") == 1; });
      },
      [&](const std::string& u) {
        return u == "Nowa gra, poziom łatwy. " + Place(s.Cursor()) + "pusta";
      });
  const auto cursor = s.Cursor();
  const auto next = RightOfCursor(s);
  const int fitting = FittingDigit(s, next.first, next.second);
  MoveCursor(XK_Right, next);
  ExpectSaid(
      "a digit placed", [&] { Key(XK_0 + fitting); },
      Place(next) + std::to_string(fitting) + ", wpisana");
  ExpectSaid(
      "an erase", [&] { Key(XK_Delete); }, Place(next) + "pusta");

  s = MoveCursor(XK_Left, cursor);
  const int clashing = ClashingDigit(s);
  ExpectSaid(
      "a clash", [&] { Key(XK_0 + clashing); },
      [&](const std::string& u) {
        return u.rfind("Konflikt: " + std::to_string(clashing) + " stoi już w polu wiersz ", 0) ==
               0;
      });

  ExpectSaid(
      "the palette", [&] { Chord({XK_Shift_L}, XK_F10); }, PaletteWords(s));
  const int picked = FittingDigit(s, cursor.first, cursor.second);
  ExpectSaid(
      "a pick from the palette", [&] { Key(XK_0 + picked); },
      Place(cursor) + std::to_string(picked) + ", wpisana");
  Key(XK_Escape);
  ExpectSaid(
      "a restart",
      [&] {
        const int commands = Calm().Int("commands");
        Click(Where("LrozdajPonownie"));
        s = Calm([&](const State& st) { return st.Int("commands") > commands; });
      },
      [&](const std::string& u) {
        return u == "Od początku, poziom łatwy. " + Place(s.Cursor()) + "pusta";
      });

  Offer("Sudoku dnia\n" + std::string(kLine));
  ExpectSaid(
      "a refused paste", [&] { Paste(); }, "To nie plansza: znak „S” w linii 1");
  Offer(kLine);
  ExpectSaid(
      "a pasted board",
      [&] {
        Paste();
        s = Calm([](const State& st) { return st.Int("mode") == 3; });
      },
      [&](const std::string& u) {
        return u == "Plansza ze schowka. " + Place(s.Cursor()) +
                        "pusta. Łamigłówka ma jedno rozwiązanie, stopień: same pojedyncze, 1.5";
      });

  // The assistant fills this puzzle's single candidates in ten steps; the
  // tenth fills the board. The picture's words come first, then how long the
  // board took.
  const size_t beforeTheEnd = orca.Said().size();
  ExpectSaid(
      "the congratulation",
      [&] {
        for (int step = 0; step < 10 && s.Int("mode") == 3; ++step) {
          const int filled = s.Int("filled");
          // Apart, or the window takes two clicks as a double click.
          std::this_thread::sleep_for(600ms);
          Click(Where("LSzukajRozwionzania"));
          s = Calm(
              [&](const State& st) { return st.Int("filled") > filled || st.Int("mode") != 3; });
        }
      },
      "Gratulacje. To jest rozwiązanie do którego zmierzałeś.");
  const auto solvedIn = [](const std::string& u) { return u.rfind("Rozwiązana w ", 0) == 0; };
  EXPECT_GE(orca.WaitFor(solvedIn, beforeTheEnd, kPatience), 0) << "the time was not said";
  const auto said = orca.Said();
  EXPECT_EQ(std::count_if(said.begin() + long(beforeTheEnd), said.end(), solvedIn), 1);
  Offer("1" + std::string(80, '.'));
  Paste();
  Calm([](const State& st) { return st.Int("mode") == 3 && st.Int("filled") == 1; });
  ExpectSaid(
      "the request", [&] { Click(Where("LSzukajRozwionzania")); },
      "Konieczna jest Twoja pomoc. Dokonaj samodzielnie wyboru liczby na jednym z pól.");

  // The hint's reason, as the status line shows it.
  ExpectSaid(
      "a hint", [&] { Key(XK_h); },
      [&](const std::string& u) {
        return u.rfind("Kilka rozwiązań: wstaw zakładkę i spróbuj ", 0) == 0;
      });

  // What a key does at once is said within half a second of the key.
  for (const char* what : {"a digit placed", "an erase", "a clash", "the palette",
                           "a pick from the palette", "a refused paste", "a hint"})
    EXPECT_LE(latency[what], 500) << what;
  for (const auto& [what, ms] : latency) {
    std::string key = what + "_ms";
    std::replace(key.begin(), key.end(), ' ', '_');
    RecordProperty(key, std::to_string(ms));
  }
}

// Through the screen reader, a hint that rests on a chain is heard whole:
// the stage, its technique, each link a clause in order, then what follows.
TEST_F(HeardDesktop, AHintsChainIsHeardLinkByLink) {
  Offer(kHardest);
  Paste();
  State s = Calm([](const State& st) { return st.Int("mode") == 3; });
  size_t before = orca.Said().size();
  const auto anything = [](const std::string&) { return true; };
  for (int press = 0; press < 200 && s.fields.at("chain") == "-"; ++press) {
    before = orca.Said().size();
    Key(XK_h);
    // Each H is said (a stage, or the digit it put in) once the game took it.
    ASSERT_GE(orca.WaitFor(anything, before, kPatience), 0) << "press " << press << " was not said";
    s = Calm();
    ASSERT_LT(s.Int("filled"), 81) << "the puzzle was solved without a chain";
  }
  ASSERT_NE(s.fields.at("chain"), "-") << "no hint rested on a chain";
  const auto chained = [](const std::string& u) {
    return u.rfind("Krok ", 0) == 0 && u.find("eśli ") != std::string::npos &&
           u.find(", to ") != std::string::npos && u.find(" Zatem ") != std::string::npos;
  };
  const int at = orca.WaitFor(chained, before, kPatience);
  std::string heard;
  for (size_t i = before; i < orca.Said().size(); ++i) heard += "\n  '" + orca.Said()[i] + "'";
  EXPECT_GE(at, 0) << "the chain was not heard; heard:" << heard;
}

// Ctrl+P's dialog is said as it opens, with the control that has focus, and
// Tab to each next control says it by its label; Escape closes the dialog and
// the game goes on.
TEST_F(HeardDesktop, ThePrintDialogsControlsAreSaid) {
  // Each of words is said, in this order, after act.
  auto heard = [&](const std::vector<std::string>& words, const std::function<void()>& act) {
    const size_t before = orca.Said().size();
    act();
    size_t from = before;
    for (const std::string& w : words) {
      const int at = orca.WaitFor(
          [&](const std::string& u) { return u.find(w) != std::string::npos; }, from, kPatience);
      std::string said;
      for (size_t k = before; k < orca.Said().size(); ++k) said += "\n  '" + orca.Said()[k] + "'";
      ASSERT_GE(at, 0) << w << " was not said; heard:" << said;
      from = size_t(at) + 1;
    }
  };
  // No board stands yet: the dialog opens on new puzzles.
  Calm();
  heard({"Drukuj", "Nowe łamigłówki"}, [&] { Chord({XK_Control_L}, XK_p); });
  heard({"Liczba łamigłówek"}, [&] { Key(XK_Tab); });
  heard({"Poziom"}, [&] { Key(XK_Tab); });
  Key(XK_Escape);
  Calm();
}

// H, H through the screen reader: the first H is heard and marks a cell, and
// the second, once the player has heard it, types the solution's digit there.
TEST_F(HeardDesktop, TheSecondHPlacesTheHintedDigit) {
  Offer(kLine);
  Paste();
  State s = Calm([](const State& st) { return st.Int("mode") == 3; });
  const std::string solution = s.fields.at("solution");
  ASSERT_EQ(solution.find('0'), std::string::npos) << "the puzzle has one solution";
  for (int hint = 0; hint < 3; ++hint) {
    const int filled = s.Int("filled");
    const size_t before = orca.Said().size();
    Key(XK_h);
    s = Calm([](const State& st) { return st.fields.at("hinted") != "-"; });
    const std::string hinted = s.fields.at("hinted");
    const int x = std::stoi(hinted), y = std::stoi(hinted.substr(hinted.find(',') + 1));
    // The words name the cell, as the status line does: a player presses H
    // again once they are heard.
    const std::string cell = "iersz " + std::to_string(y) + ", kolumna " + std::to_string(x);
    EXPECT_GE(orca.WaitFor([&](const std::string& u) { return u.find(cell) != u.npos; }, before,
                           kPatience),
              0)
        << "the hint was not said";
    ASSERT_EQ(s.Value(x, y), 0) << "hint " << hinted;
    Key(XK_h);
    ASSERT_TRUE(Poll([&](const State& st) { return st.Int("filled") == filled + 1; }, 5s, &s))
        << "the second H placed nothing at " << hinted;
    EXPECT_EQ(s.Value(x, y), solution[(x - 1) * 9 + (y - 1)] - '0') << hinted;
    EXPECT_EQ(s.fields.at("hinted"), "-");
  }
}

// A legal digit that the solution does not hold: H names it and the next H
// takes it out.
TEST_F(HeardDesktop, TheSecondHTakesTheDigitInTheWayOut) {
  Offer(kLine);
  Paste();
  State s = Calm([](const State& st) { return st.Int("mode") == 3; });
  const std::string solution = s.fields.at("solution");
  // The cursor goes right, one arrow at a time, to the first open cell where
  // a legal digit is not the solution's (where the cursor starts is chance).
  std::pair<int, int> at = s.Cursor();
  int wrong = 0;
  for (int step = 0; step < 9 && !wrong; ++step) {
    at = RightOf(s, at);
    s = MoveCursor(XK_Right, at);
    for (int d = 1; d <= 9 && !wrong; ++d)
      if (Fits(s, at.first, at.second, d) &&
          d != solution[(at.first - 1) * 9 + (at.second - 1)] - '0')
        wrong = d;
  }
  ASSERT_NE(wrong, 0) << "no open cell of the row takes a wrong digit";
  const auto [wx, wy] = at;
  Key(XK_0 + wrong);
  Calm([&](const State& st) { return st.Value(wx, wy) == wrong; });
  // The status line names the digit in the way, and the reader says it.
  const size_t before = orca.Said().size();
  Key(XK_h);
  s = Calm([](const State& st) { return st.fields.at("hinted") != "-"; });
  ASSERT_EQ(s.fields.at("hinted"), std::to_string(wx) + "," + std::to_string(wy));
  const std::string words = StatusLine();
  EXPECT_NE(words.find(" " + std::to_string(wrong) + " "), std::string::npos) << words;
  EXPECT_GE(orca.WaitFor([&](const std::string& u) { return u.find(words) != u.npos; }, before,
                         kPatience),
            0)
      << "not said: " << words;
  Key(XK_h);
  EXPECT_TRUE(Poll([&](const State& st) { return st.Value(wx, wy) == 0; }, 5s, &s))
      << "the second H left the " << wrong;
  EXPECT_EQ(s.fields.at("hinted"), "-");
}

// Keys held down with the reader listening act once: the copies it hands
// back are matched to the server's times. A clashing digit clashes once; H
// held shows the hint once, and the H after it plays the hint.
TEST_F(HeardDesktop, HeldKeysActOnce) {
  Key(XK_Tab);
  Key(XK_Return);
  const State dealt = Calm([](const State& st) { return st.Int("mode") == 1; });
  const int digit = ClashingDigit(dealt);
  ASSERT_NE(digit, 0);
  const int commands = dealt.Int("commands");
  auto hold = [&](KeySym key) {
    KeyEdge(key, true);
    std::this_thread::sleep_for(1500ms);  // the player holds the key
    KeyEdge(key, false);
  };
  hold(XK_0 + digit);
  State s = MoveCursor(XK_Right, RightOfCursor(dealt));
  EXPECT_EQ(s.Int("commands"), commands + 1) << "one clash, not one per repeat";
  EXPECT_EQ(s.fields.at("values"), dealt.fields.at("values"));

  const int filled = s.Int("filled");
  hold(XK_h);
  s = Calm([](const State& st) { return st.fields.at("hinted") != "-"; });
  EXPECT_EQ(s.Int("filled"), filled) << "a repeat of H played the hint";
  Key(XK_h);
  EXPECT_TRUE(Poll([&](const State& st) { return st.Int("filled") == filled + 1; }, 5s))
      << "the H after a held one placed nothing";
}

// Puzzles copied in another program one after another: each Ctrl+V puts the
// one the clipboard holds now, whichever of the two keys the player lets go
// first, and whether or not the game's own copy stood on the clipboard
// before the other program's.
TEST_F(HeardDesktop, PuzzlesCopiedElsewhereEachPaste) {
  Calm();
  for (const int shift : {0, 1, 2, 3, 4}) {
    // The same puzzle with its digits named otherwise is another puzzle.
    std::string line = kLine;
    for (char& c : line)
      if (c != '.') c = char('1' + (c - '1' + shift) % 9);
    Offer(line);
    const bool controlFirst = shift < 2;
    KeyEdge(XK_Control_L, true);
    KeyEdge(XK_v, true);
    KeyEdge(controlFirst ? XK_Control_L : XK_v, false);
    KeyEdge(controlFirst ? XK_v : XK_Control_L, false);
    EXPECT_TRUE(
        Poll([&](const State& st) { return st.fields.at("values") == ColumnMajor(line); }, 5s))
        << "puzzle " << shift + 1 << " did not stand";
    Calm();
    if (shift == 2) {
      Chord({XK_Control_L}, XK_c);
      for (const auto end = Clock::now() + kPatience; Read() != line + "\n";)
        ASSERT_LT(Clock::now(), end) << "the game's copy never reached the clipboard";
    }
  }
}

}  // namespace
