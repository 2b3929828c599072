// The cost of "Drukuj" past the system's dialog: a booklet of new puzzles
// dealt aside, and the booklet drawn into a PDF file, as the print dialog's
// "Drukuj do pliku" or a printer queue gets it. The argument is the number of
// puzzles, each with its solution, at six a page.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "play/print.h"
#include "render/print_page.h"

namespace {

TPrintChoice Choice(int count) {
  TPrintChoice c;
  c.BoardShown = false;
  c.Count = count;
  c.Level = lvHard;
  c.GridsPerPage = 6;
  c.Solutions = true;
  return c;
}

void BM_DealBooklet(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(NewPuzzleBooklet(Choice(int(state.range(0)))));
}
BENCHMARK(BM_DealBooklet)->Arg(100)->Unit(benchmark::kMillisecond);

// Dealt and drawn, the whole of the work the window hands its thread.
void BM_BookletToPdf(benchmark::State& state) {
  QTemporaryDir dir;
  const double m = kPrintMarginMm;
  for (auto _ : state) {
    const TBooklet booklet = NewPuzzleBooklet(Choice(int(state.range(0))));
    QPdfWriter pdf(dir.filePath("booklet.pdf"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(m, m, m, m), QPageLayout::Millimeter));
    pdf.setResolution(1200);
    if (!PaintBooklet(pdf, booklet).isEmpty()) state.SkipWithError("the PDF was refused");
  }
}
BENCHMARK(BM_BookletToPdf)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
