// The booklet's pages, slot by slot. A slot is one cell of the page's table
// of grids; inside it the caption stands on top, the grid below as large as
// the slot leaves room for, and a puzzle's line in small type under the grid,
// its groups of nine as many to a row as fit the grid's width at a size that
// can be read: all nine on one row on a page of one, three rows of three
// (a band of the board each) where the grids are smaller.
#include "render/print_layout.h"

#include <algorithm>

namespace {

constexpr double kGap = 18;           // between slots, across and down
constexpr double kRowSpacing = 1.45;  // a printed row of the line, in ems

// The points at which a row of so many characters is as wide as width, kept
// four per cent clear of it for the face's rounding.
double PointsFor(int characters, double width) {
  return std::min(kMostLinePoints, width / (characters * kLineAdvance * 1.04));
}

TPrintSlot Slot(const QRectF& cell, int puzzle, bool solution) {
  TPrintSlot s;
  s.Puzzle = puzzle;
  s.Solution = solution;
  s.CaptionPoints = std::clamp(cell.width() * 0.045, 7.0, 12.0);
  const double captionHeight = s.CaptionPoints * 1.7;
  double side = std::min(cell.width(), cell.height() - captionHeight);
  if (!solution) {
    // The most groups to a row whose size, once the rows have taken their
    // height from the grid, is still one that reads.
    for (const int groups : {9, 3, 1}) {
      s.LineGroups = groups;
      s.LineRows = 9 / groups;
      const int characters = groups * 10 - 1;
      const double most =
          PointsFor(characters, std::min(cell.width(), cell.height() - captionHeight));
      const double lineHeight = s.LineRows * most * kRowSpacing + 2;
      side = std::min(cell.width(), cell.height() - captionHeight - lineHeight);
      s.LinePoints = std::min(most, PointsFor(characters, side));
      if (s.LinePoints >= kLeastLinePoints) break;
    }
  }
  const double left = cell.left() + (cell.width() - side) / 2;
  s.Caption = QRectF(left, cell.top(), side, captionHeight);
  s.Grid = QRectF(left, cell.top() + captionHeight, side, side);
  if (!solution)
    s.Line = QRectF(left, s.Grid.bottom() + 2, side, s.LineRows * s.LinePoints * kRowSpacing);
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
  const TPageLayout l = PageLayoutOf(gridsPerPage);
  return {l.Columns, l.Rows};
}

QStringList LineRows(const QString& line, int groups) {
  const QStringList all = line.split(' ', Qt::SkipEmptyParts);
  QStringList rows;
  for (qsizetype i = 0; i < all.size(); i += groups) rows << all.mid(i, groups).join(' ');
  return rows;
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
