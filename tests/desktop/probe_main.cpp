// The game as it ships, plus a report on its standard streams for the desktop
// tests: they drive the window through a real X server and read the state of
// play from here. Each line read from standard input is a question; each
// answer is one line.
//
//   state            the state of play, the input the window has seen,
//                    the solution of the givens, the hint's marked cells and
//                    where keyboard focus stands
//   where NAME       the screen point at the middle of a named component, or
//                    of the open dialog (NAME "dialog")
//   cell X Y         the screen point at the middle of a board cell
//   note X Y D       the device pixel of the screen at the middle of digit
//                    D's note square in cell (X, Y), where a chain's ring
//                    stands
//   palette D        the screen point at the middle of digit D's square of
//                    the palette
//   count D          the screen point at the middle of the count beside
//                    digit D on the palette
//   status           the text of the status line
//
// When the game ends it prints "exit" with the board's count of digits and
// its level.
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QSocketNotifier>
#include <QWindow>
#include <cstdio>
#include <string>

#include "board.h"
#include "platform/gate.h"
#include "play/hint.h"
#include "play/lit.h"
#include "play/notes.h"
#include "play/state.h"
#include "render/notes.h"
#include "render/painter.h"
#include "render/palette.h"
#include "solver.h"
#include "ui/UGlowny.h"
#include "ui/application.h"
#include "ui/keyboard.h"

namespace {

// Counts what the window system delivers, before the window holds or runs it.
// Events replayed by the window are not spontaneous and are not counted.
class InputCounter : public QObject {
 public:
  int input = 0;    // key presses, and presses, releases and double clicks of buttons
  int repeats = 0;  // key presses of the desktop's auto-repeat

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (!e->spontaneous() || !watched->isWidgetType()) return false;
    switch (e->type()) {
      case QEvent::KeyPress: {
        // X11 repeats a held key as a release and a press with one time stamp.
        const auto* k = static_cast<QKeyEvent*>(e);
        const bool repeat = k->isAutoRepeat() ||
                            (k->nativeScanCode() == releasedKey && k->timestamp() == releasedAt);
        ++(repeat ? repeats : input);
        break;
      }
      case QEvent::KeyRelease:
        releasedKey = static_cast<QKeyEvent*>(e)->nativeScanCode();
        releasedAt = static_cast<QKeyEvent*>(e)->timestamp();
        break;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick: ++input; break;
      default: break;
    }
    return false;
  }

 private:
  quint32 releasedKey = 0;
  quint64 releasedAt = 0;
};

InputCounter* counter = nullptr;

void Answer(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

// The first solution of the board's givens, column-major; zeros for none.
std::string Solution() {
  TPuzzle givens{};
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y)
      if (Board(x, y).Given && IsDigit(Board(x, y).Value))
        givens[CellIndex(x, y)] = uint8_t(Board(x, y).Value);
  std::vector<TPuzzle> solutions;
  std::string out(81, '0');
  if (CountSolutions(givens, 1, &solutions) == 1)
    for (int c = 0; c < 81; ++c) out[c] = char('0' + solutions[0][c]);
  return out;
}

// The cells the hint marks as its targets, "x,y" each, or "-".
std::string Hinted() {
  std::string out;
  for (TCellPos pos : HintTargets)
    out += (out.empty() ? "" : ";") + std::to_string(pos.X) + "," + std::to_string(pos.Y);
  return out.empty() ? "-" : out;
}

// The nodes of the chains that stand, "x,y,digit,holds" each (holds 1 where
// the chain says the digit stands there), or "-".
std::string Chains() {
  std::string out;
  for (const TChain& chain : HintChains)
    for (size_t i = 0; i < chain.size(); ++i) {
      const TCellPos at = CellPos(chain[i].cell);
      const bool holds = i == 0 ? !chain[i].strong : chain[i].strong;
      out += (out.empty() ? "" : ";") + std::to_string(at.X) + "," + std::to_string(at.Y) + "," +
             std::to_string(chain[i].digit) + "," + (holds ? "1" : "0");
    }
  return out.empty() ? "-" : out;
}

std::string State() {
  std::string values, givens, notes;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) {
      values += char('0' + (Board(x, y).Filled ? Board(x, y).Value : 0));
      givens += Board(x, y).Given ? '1' : '0';
      for (int shift : {8, 4, 0}) notes += "0123456789abcdef"[NotesAt({x, y}) >> shift & 0xf];
    }
  char head[400];
  std::snprintf(head, sizeof head,
                "state exposed=%d running=%d holding=%d commands=%d input=%d repeats=%d "
                "mode=%d menu=%d level=%d cursor=%d,%d filled=%d bookmarks=%d dialog=%d window=%lu "
                "paused=%d lit=%d palette=%d",
                FGlowny->windowHandle() && FGlowny->windowHandle()->isExposed(), CommandRunning(),
                HoldsInput(), CommandsRun(), counter->input, counter->repeats, int(PlayMode),
                int(MenuMode), int(Level), Cursor.X, Cursor.Y, FilledCount, BookmarkCount,
                QApplication::activeModalWidget() != nullptr,
                static_cast<unsigned long>(FGlowny->winId()), int(Paused), LitDigit,
                int(FGlowny->PHelp->isVisible()));
  // Where keyboard focus stands, by the name a screen reader hears, with
  // underscores for spaces; "-" before anything has taken it.
  QString focus = FocusStop() ? FocusStop()->accessibleName() : "-";
  if (FocusStop() == FGlowny->ImPlansza) focus = "Plansza";
  if (focus.isEmpty()) focus = qobject_cast<QLabel*>(FocusStop())->text();
  focus.replace(' ', '_');
  return std::string(head) + " values=" + values + " givens=" + givens + " notes=" + notes +
         " solution=" + Solution() + " hinted=" + Hinted() + " chain=" + Chains() +
         " focus=" + focus.toStdString();
}

// In the X server's pixels: the window's logical ones times its factor.
std::string Point(const QWidget* w, QPoint inside) {
  const QPoint p = (QPointF(w->mapToGlobal(inside)) * w->devicePixelRatioF()).toPoint();
  return "at " + std::to_string(p.x()) + " " + std::to_string(p.y());
}

std::string Where(const std::string& name) {
  const std::pair<const char*, QWidget*> components[] = {
      {"LLatwo", FGlowny->LLatwo},
      {"LSrednio", FGlowny->LSrednio},
      {"LEdycja", FGlowny->LEdycja},
      {"LPomocnik", FGlowny->LPomocnik},
      {"LZakladka", FGlowny->LZakladka},
      {"ImPlansza", FGlowny->ImPlansza},
      {"LTrudno", FGlowny->LTrudno},
      {"LrozdajPonownie", FGlowny->LrozdajPonownie},
      {"LWczytajPlansze", FGlowny->LWczytajPlansze},
      {"LZapiszStanPlanszy", FGlowny->LZapiszStanPlanszy},
      {"LSzukajRozwionzania", FGlowny->LSzukajRozwionzania},
      {"LNowaPustaPlansza", FGlowny->LNowaPustaPlansza},
      {"LUnieruchomPostawione", FGlowny->LUnieruchomPostawione},
      {"LWypelnijNotatki", FGlowny->LWypelnijNotatki},
      {"LMinimize", FGlowny->LMinimize},
      {"dialog", QApplication::activeModalWidget()},
  };
  for (const auto& [n, w] : components)
    if (name == n && w) return Point(w, w->rect().center());
  return "unknown";
}

void AnswerQuestion(const std::string& q) {
  if (q == "state") return Answer(State());
  if (q.rfind("where ", 0) == 0) return Answer(Where(q.substr(6)));
  if (q == "status") return Answer("status " + FGlowny->LStatus->text().toStdString());
  int x = 0, y = 0;
  if (std::sscanf(q.c_str(), "cell %d %d", &x, &y) == 2)
    return Answer(Point(FGlowny->ImPlansza, CellOrigin({x, y}) + QPoint(15, 15)));
  int d = 0;
  if (std::sscanf(q.c_str(), "palette %d", &d) == 1 && IsDigit(d))
    return Answer(Point(FGlowny->ImHelp, PaletteSquare(d) + QPoint(15, 15)));
  if (std::sscanf(q.c_str(), "count %d", &d) == 1 && IsDigit(d))
    return Answer(Point(FGlowny->ImHelp, PaletteSquare(d) + CountSquare().center()));
  if (std::sscanf(q.c_str(), "note %d %d %d", &x, &y, &d) == 3) {
    const QPointF middle = QPointF(CellOrigin({x, y}) + NoteSquare(d)) + QPointF(4, 4);
    const QPointF global = FGlowny->ImPlansza->mapToGlobal(middle);
    const double ratio = FGlowny->devicePixelRatioF();
    return Answer("at " + std::to_string(qRound(global.x() * ratio)) + " " +
                  std::to_string(qRound(global.y() * ratio)));
  }
  Answer("unknown");
}

void StartReport() {
  counter = new InputCounter;
  counter->setParent(qApp);
  qApp->installEventFilter(counter);
  auto* questions = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
  QObject::connect(questions, &QSocketNotifier::activated, [questions] {
    static std::string pending;
    char buffer[256];
    const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) {
      questions->setEnabled(false);
      return;
    }
    pending.append(buffer, static_cast<size_t>(n));
    for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
      AnswerQuestion(pending.substr(0, end));
      pending.erase(0, end + 1);
    }
  });
}

}  // namespace

int main(int argc, char** argv) {
  const int code = RunGame(argc, argv, StartReport);
  Answer("exit code=" + std::to_string(code) + " filled=" + std::to_string(FilledCount) +
         " level=" + std::to_string(Level));
  return code;
}
