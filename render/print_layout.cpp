// The booklet's pages, slot by slot. A slot is one cell of the page's table
// of grids; inside it the caption stands on top, the grid below as large as
// the slot leaves room for, and a puzzle's line in small type under the grid,
// as wide as the slot, so its 81 characters stay legible at six a page.
#include "render/print_layout.h"

#include <algorithm>

namespace {

constexpr double kGap = 18;            // between slots, across and down
constexpr double kMonoAdvance = 0.61;  // DejaVu Sans Mono's advance, in ems

TPrintSlot Slot(const QRectF& cell, int puzzle, bool solution) {
  TPrintSlot s;
  s.Puzzle = puzzle;
  s.Solution = solution;
  s.CaptionPoints = std::clamp(cell.width() * 0.045, 7.0, 12.0);
  const double captionHeight = s.CaptionPoints * 1.7;
  s.LinePoints = solution ? 0 : std::min(9.0, cell.width() / (81 * kMonoAdvance * 1.04));
  const double lineHeight = solution ? 0 : s.LinePoints * 1.8 + 2;
  const double side = std::min(cell.width(), cell.height() - captionHeight - lineHeight);
  const double left = cell.left() + (cell.width() - side) / 2;
  s.Caption = QRectF(left, cell.top(), side, captionHeight);
  s.Grid = QRectF(left, cell.top() + captionHeight, side, side);
  if (!solution) s.Line = QRectF(cell.left(), s.Grid.bottom() + 2, cell.width(), lineHeight - 2);
  return s;
}

// The pages of one run of grids, slot k of a page filled row by row.
void AddPages(std::vector<TPrintPage>& pages, const QRectF& area, int perPage,
              const std::vector<int>& puzzles, bool solutions) {
  const QSize table = PageGrid(perPage);
  const int n = table.width() * table.height();
  const double w = (area.width() - kGap * (table.width() - 1)) / table.width();
  const double h = (area.height() - kGap * (table.height() - 1)) / table.height();
  for (size_t i = 0; i < puzzles.size(); ++i) {
    const int k = int(i) % n;
    if (k == 0) pages.emplace_back();
    const QRectF cell(area.left() + (k % table.width()) * (w + kGap),
                      area.top() + (k / table.width()) * (h + kGap), w, h);
    pages.back().push_back(Slot(cell, puzzles[i], solutions));
  }
}

}  // namespace

QSize PageGrid(int gridsPerPage) {
  switch (gridsPerPage) {
    case 2: return {1, 2};
    case 4: return {2, 2};
    case 6: return {2, 3};
    case kSolutionsPerPage: return {3, 4};
    default: return {1, 1};
  }
}

std::vector<TPrintPage> LayOutBooklet(const QRectF& printable, const TBooklet& booklet) {
  std::vector<int> puzzles, solutions;
  for (int i = 0; i < int(booklet.Puzzles.size()); ++i) {
    puzzles.push_back(i);
    if (booklet.Solutions && booklet.Puzzles[i].HasSolution) solutions.push_back(i);
  }
  std::vector<TPrintPage> pages;
  AddPages(pages, printable, booklet.GridsPerPage, puzzles, false);
  AddPages(pages, printable, kSolutionsPerPage, solutions, true);
  return pages;
}
