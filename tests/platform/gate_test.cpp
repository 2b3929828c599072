// The input gate under random input: a small window whose buttons and keys
// run commands that wait, open a modal dialog or return at once, while a
// scripted player keeps pressing, greying buttons for a single press and
// asking to close. Whatever the script, what runs is exactly the input that
// arrived, in its order, less what was pressed greyed or hidden and what came
// after the close; never one command inside another, and nothing while a
// dialog is open.
#include "platform/gate.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// What a piece of input does once it runs.
enum class Effect { Return, Wait, Dialog };

// What ran, and the gate's promises as the commands saw them.
struct Log {
  std::vector<std::string> ran;
  int running = 0;
  int deepest = 0;
  int behindDialog = 0;
  bool dialogOpen = false;
};

// A button runs its command on a press and notes its release.
class Button : public QWidget {
 public:
  Button(QWidget* parent, int id, Log& log, std::function<void()> command)
      : QWidget(parent), id(id), log(log), command(std::move(command)) {
    setGeometry(10 + 30 * id, 10, 20, 20);
  }

 protected:
  void mousePressEvent(QMouseEvent*) override {
    log.ran.push_back("p" + std::to_string(id));
    command();
  }
  void mouseReleaseEvent(QMouseEvent*) override { log.ran.push_back("r" + std::to_string(id)); }

 private:
  int id;
  Log& log;
  std::function<void()> command;
};

class GameWindow : public QWidget {
 public:
  explicit GameWindow(Log& log) : log(log) { resize(200, 50); }
  std::vector<Button*> buttons;
  bool closed = false;

 protected:
  void closeEvent(QCloseEvent* e) override {
    if (!TakeCloseRequest()) {
      e->ignore();
      return;
    }
    log.ran.push_back("close");
    closed = true;
    e->accept();
  }

 private:
  Log& log;
};

// One step of the player's script.
struct Step {
  enum Kind { Click, GreyedClick, HiddenClick, KeyPress, Close } kind;
  int target;     // the button, or the key's number
  Effect effect;  // of the key
};

class Player {
 public:
  Player(unsigned seed, GameWindow& window, Log& log) : window(window), log(log) {
    std::mt19937 random(seed);
    const int steps = 10 + int(random() % 40);
    for (int i = 0; i < steps; ++i) {
      const unsigned roll = random() % 100;
      const Step::Kind kind = roll < 45   ? Step::Click
                              : roll < 55 ? Step::GreyedClick
                              : roll < 60 ? Step::HiddenClick
                              : roll < 97 ? Step::KeyPress
                                          : Step::Close;
      script.push_back({kind, int(random() % 3), Effect(random() % 3)});
    }
    batch = 1 + int(random() % 3);
    for (int i = 0; i < 3; ++i) {
      const Effect effect = Effect(random() % 3);
      window.buttons.push_back(new Button(
          &window, i, log, [this, i, effect] { Run(effect, "button " + std::to_string(i)); }));
    }
    InstallInputGate(
        &window,
        [this](QKeyEvent* e, bool) {
          const Effect effect = keyEffects.front();
          keyEffects.pop_front();
          Run(effect, "key " + std::to_string(e->key() - Qt::Key_A));
        },
        [&window] { window.close(); });
  }

  // The next steps of the script; more come while the commands they start wait.
  void Play(int count) {
    for (int i = 0; i < count && !script.empty() && !window.closed; ++i) {
      const Step s = script.front();
      script.pop_front();
      Give(s);
    }
  }
  bool Done() const { return script.empty() || window.closed; }

  std::vector<std::string> expected;  // what should run, in the order it came

 private:
  // A command: while it waits or shows its dialog, the player goes on.
  void Run(Effect effect, const std::string& name) {
    if (log.dialogOpen) ++log.behindDialog;
    log.deepest = std::max(log.deepest, ++log.running);
    log.ran.push_back(name);
    if (effect == Effect::Wait) {
      InnerLoop wait;
      Play(batch);
    } else if (effect == Effect::Dialog) {
      QDialog dialog(&window);
      dialog.setModal(true);
      QTimer::singleShot(0, &dialog, [&] {
        Play(batch);
        dialog.accept();
      });
      InnerLoop modal;
      log.dialogOpen = true;
      dialog.exec();
      log.dialogOpen = false;
    }
    --log.running;
  }

  void Give(const Step& s) {
    const bool counts = !closeAsked;  // nothing after a close runs
    const std::string id = std::to_string(s.target);
    switch (s.kind) {
      case Step::Click:
      case Step::GreyedClick:
      case Step::HiddenClick: {
        Button* b = window.buttons[size_t(s.target)];
        const bool takes = s.kind == Step::Click;
        // Greyed or hidden for the press alone: back before its release.
        if (s.kind == Step::GreyedClick) b->setEnabled(false);
        if (s.kind == Step::HiddenClick) b->hide();
        if (counts && takes) expected.insert(expected.end(), {"p" + id, "button " + id});
        Send(b, QEvent::MouseButtonPress);
        b->setEnabled(true);
        b->show();
        if (!closeAsked && takes) expected.push_back("r" + id);  // the press may have closed
        Send(b, QEvent::MouseButtonRelease);
        break;
      }
      case Step::KeyPress: {
        if (counts) expected.push_back("key " + id);
        keyEffects.push_back(s.effect);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A + s.target, {}, QString());
        QCoreApplication::sendEvent(&window, &press);
        break;
      }
      case Step::Close:
        if (counts) expected.push_back("close");
        closeAsked = true;
        window.close();
        break;
    }
  }

  static void Send(Button* b, QEvent::Type type) {
    const QPointF at(5, 5);
    QMouseEvent e(type, at, b->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
    QCoreApplication::sendEvent(b, &e);
  }

  GameWindow& window;
  Log& log;
  std::deque<Step> script;
  std::deque<Effect> keyEffects;  // of each key sent, in order
  int batch;                      // steps given during each wait or dialog
  bool closeAsked = false;
};

TEST(InputGate, RandomInputRunsInOrderOnceNothingRuns) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    Log log;
    GameWindow window(log);
    Player player(seed, window, log);
    window.show();
    while (!player.Done() || HoldsInput()) {
      player.Play(1);  // behind whatever is still held
      QCoreApplication::processEvents();
    }
    EXPECT_EQ(log.ran, player.expected) << "seed " << seed;
    EXPECT_LE(log.deepest, 1) << "seed " << seed << ": a command ran inside another";
    EXPECT_EQ(log.behindDialog, 0) << "seed " << seed << ": a command ran behind a dialog";
    EXPECT_FALSE(CommandRunning()) << "seed " << seed;
  }
}

// A window that asks the gate before it closes, as the game's does.
class ClosingWindow : public QWidget {
 protected:
  void closeEvent(QCloseEvent* e) override {
    if (TakeCloseRequest())
      e->accept();
    else
      e->ignore();
  }
};

// Bursts: a window whose key W starts a command that waits, during which the
// script's keys come; S and T stand for two board-starting commands, a key's
// release and Shift do nothing by themselves, O is ordinary input, C a close
// and R a command run in its turn. The key's text numbers it, so the log says
// which of a run ran.
TEST(InputGate, ARunOfOneStartHeldDuringAWaitRunsOnceTheLast) {
  struct Case {
    const char* script;
    const char* ran;
  };
  const Case cases[] = {
      {"S1 S2 S3", "W S3"},           {"S1 ^ S2 ^ + S3 ^", "W S3"},
      {"S1 O2 S3", "W S1 O2 S3"},     {"S1 T2 S3 S4", "W S1 T2 S4"},
      {"S1 S2 R S3 S4", "W S2 R S4"}, {"S1 S2 C S3 S4", "W S2 close"},
      {"O1 O2 O3", "W O1 O2 O3"},     {"T1 T2 O3 T4", "W T2 O3 T4"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> ran;
    ClosingWindow window;
    bool waiting = false;
    std::vector<std::string> script;
    for (std::string word; const char ch : std::string(c.script) + " ") {
      if (ch != ' ') {
        word += ch;
      } else if (!word.empty()) {
        script.push_back(word);
        word.clear();
      }
    }
    auto send = [&](const std::string& word) {
      if (word == "R") return RunInTurn([&] { ran.push_back("R"); });
      if (word == "C") return void(window.close());
      const bool release = word == "^";
      const int key = release       ? Qt::Key_S
                      : word == "+" ? Qt::Key_Shift
                                    : Qt::Key_A + (word[0] - 'A');
      QKeyEvent e(release ? QEvent::KeyRelease : QEvent::KeyPress, key, {},
                  QString::fromStdString(word));
      QCoreApplication::sendEvent(&window, &e);
    };
    InstallInputGate(
        &window,
        [&](QKeyEvent* e, bool) {
          if (e->key() == Qt::Key_Shift) return;
          ran.push_back(e->text().toStdString());
          if (e->key() != Qt::Key_W || waiting) return;
          waiting = true;
          InnerLoop wait;
          for (const std::string& word : script) send(word);
        },
        [&] {
          ran.push_back("close");
          window.close();
        });
    SetBurstSorter([](const QWidget*, const QEvent* e) {
      const auto* k = static_cast<const QKeyEvent*>(e);
      if (e->type() == QEvent::KeyRelease || k->key() == Qt::Key_Shift) return int(ibPasses);
      return k->key() == Qt::Key_S ? 1 : k->key() == Qt::Key_T ? 2 : int(ibOrdinary);
    });
    window.show();
    QKeyEvent w(QEvent::KeyPress, Qt::Key_W, {}, "W");
    QCoreApplication::sendEvent(&window, &w);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    std::string log;
    for (const std::string& r : ran) log += (log.empty() ? "" : " ") + r;
    EXPECT_EQ(log, c.ran) << c.script;
  }
}

}  // namespace
