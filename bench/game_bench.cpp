// Timings of the game's own work on a real offscreen window, waits at zero:
// a typed digit from its key event to the painted cell (the game kept on
// disk after it, as the window keeps it), one step of a clearing sweep, the
// side menu with its picture decodes, and whole board starts. The shipped
// game waits 30 ms a sweep step on purpose; these time what it does besides
// waiting.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <stdlib.h>

#include "board.h"
#include "platform/waits.h"
#include "play/commands.h"
#include "play/starts.h"
#include "render/sweeps.h"
#include "ui/UGlowny.h"
#include "ui/menu_layout.h"

namespace {

// Counts the paint events of one widget, so a timing can end on the paint.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

void PaintedOnce(const PaintCounter& counter) {
  const int before = counter.paints;
  while (counter.paints == before) QCoreApplication::processEvents();
}

// The argument is how many digits go on one board before a new one starts,
// outside the timing; 0 types them all on one. Every digit is a change the
// window keeps, with the undo history behind it: on one board that history
// soon stands at its limit of steps, where each change drops the oldest
// ones now and then; a player's game is a few hundred changes.
void BM_TypedDigitToPaintedCell(benchmark::State& state) {
  const int64_t perBoard = state.range(0);
  NewEmptyBoard();
  PaintCounter counter(FGlowny->ImPlansza);
  QCoreApplication::processEvents();
  int digit = 0;
  int64_t typed = 0;
  for (auto _ : state) {
    if (perBoard && ++typed % perBoard == 0) {
      state.PauseTiming();
      NewEmptyBoard();
      QCoreApplication::processEvents();
      state.ResumeTiming();
    }
    const Qt::Key key = Qt::Key(Qt::Key_1 + digit);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar('1' + digit)));
    QCoreApplication::sendEvent(FGlowny, &press);
    PaintedOnce(counter);
    digit = (digit + 1) % 9;
  }
}
BENCHMARK(BM_TypedDigitToPaintedCell)->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_SweepStep(benchmark::State& state) {
  const TSweep sweep = SweepFromTopLeft();  // steps of two cells, the heavier kind
  size_t step = 0;
  for (auto _ : state) {
    ClearStep(*FGlowny->ImPlansza, sweep[step]);
    step = (step + 1) % sweep.size();
  }
}
BENCHMARK(BM_SweepStep)->Unit(benchmark::kMicrosecond);

void BM_DrawMenu(benchmark::State& state) {
  const TMenuMode mode = TMenuMode(state.range(0));
  for (auto _ : state) ShowMenu(mode, true);
  ShowMenu(MenuMode, true);
}
BENCHMARK(BM_DrawMenu)
    ->Arg(mmGame)
    ->Arg(mmGameFile)
    ->Arg(mmAssist)
    ->Arg(mmAssistFile)
    ->Unit(benchmark::kMillisecond);

void BM_NewGame(benchmark::State& state) {
  for (auto _ : state) NewGame(TLevel(state.range(0)));
}
BENCHMARK(BM_NewGame)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

void BM_RestartGame(benchmark::State& state) {
  NewGame(1);
  for (auto _ : state) RestartGame();
}
BENCHMARK(BM_RestartGame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The window keeps the game it plays, as the game does: in a folder of its
  // own, never the player's.
  char state[] = "/tmp/lomiza-bench-state-XXXXXX";
  if (!mkdtemp(state)) return 1;
  setenv("XDG_STATE_HOME", state, 1);
  QApplication app(argc, argv);
  SetWaitScale(0);
  TFGlowny window;
  window.show();
  QCoreApplication::processEvents();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
