// The booklet on paper: where its grids stand on A4 and Letter at every
// choice, and what a PDF of it shows once poppler has turned it back into
// pixels and text. The PDF is Qt's own writer, the device a printer queue and
// "Drukuj do pliku" both end in.
#include "play/print.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <cmath>
#include <set>

#include "masks.h"
#include "play/clipboard.h"
#include "play/state.h"
#include "puzzle_text.h"
#include "render/print_layout.h"
#include "render/print_page.h"

namespace {

QPageLayout Page(QPageSize::PageSizeId size) {
  const double m = kPrintMarginMm;
  return QPageLayout(QPageSize(size), QPageLayout::Portrait, QMarginsF(m, m, m, m),
                     QPageLayout::Millimeter);
}

QRectF Printable(const QPageLayout& page) {
  return QRectF(QPointF(0, 0), page.paintRect(QPageLayout::Point).size());
}

TBooklet Booklet(int puzzles, int perPage, bool solutions) {
  TBooklet b;
  b.GridsPerPage = perPage;
  b.Solutions = solutions;
  for (int i = 0; i < puzzles; ++i) {
    TPrintedPuzzle p;
    p.Number = i + 1;
    p.HasSolution = true;
    b.Puzzles.push_back(p);
  }
  return b;
}

TEST(PrintLayout, GridsStandInOrderInsideThePrintableAreaAtEveryChoice) {
  for (const auto size : {QPageSize::A4, QPageSize::Letter}) {
    const QRectF area = Printable(Page(size));
    for (const TPageLayout& layout : kPageLayouts) {
      const int perPage = layout.GridsPerPage;
      for (const int count : {1, 5, 13, 100}) {
        for (const bool solutions : {false, true}) {
          SCOPED_TRACE(testing::Message() << QPageSize(size).name().toStdString() << ", " << perPage
                                          << " a page, " << count << " puzzles, "
                                          << (solutions ? "with" : "without") << " solutions");
          const auto pages = LayOutBooklet(area, Booklet(count, perPage, solutions));
          const int puzzlePages = (count + perPage - 1) / perPage;
          const int solutionPages =
              solutions ? (count + kSolutionsPerPage - 1) / kSolutionsPerPage : 0;
          ASSERT_EQ(int(pages.size()), puzzlePages + solutionPages);
          // Puzzles 1..n, then their solutions 1..n, each page full but the last of a run.
          int next = 0;
          for (int i = 0; i < int(pages.size()); ++i) {
            const bool solutionPage = i >= puzzlePages;
            const int capacity = solutionPage ? kSolutionsPerPage : perPage;
            const int before = solutionPage ? (i - puzzlePages) * capacity : i * capacity;
            const int expected = std::min(capacity, count - before);
            ASSERT_EQ(int(pages[i].size()), expected) << "page " << i + 1;
            for (const TPrintSlot& s : pages[i]) {
              if (solutionPage && next == count) next = 0;
              EXPECT_EQ(s.Solution, solutionPage);
              EXPECT_EQ(s.Puzzle, next % count);
              ++next;
              EXPECT_TRUE(area.contains(s.Grid)) << "grid outside the printable area";
              EXPECT_TRUE(area.contains(s.Caption));
              EXPECT_DOUBLE_EQ(s.Grid.width(), s.Grid.height());
              EXPECT_LE(s.Caption.bottom(), s.Grid.top() + 1e-9);
              if (s.Solution) {
                EXPECT_TRUE(s.Line.isEmpty());
              } else {
                EXPECT_TRUE(area.contains(s.Line));
                EXPECT_GE(s.Line.top(), s.Grid.bottom());
                EXPECT_GE(s.LinePoints, kLeastLinePoints) << "the line is too small to read";
                EXPECT_GE(s.Line.left(), s.Grid.left() - 1e-9);
                EXPECT_LE(s.Line.right(), s.Grid.right() + 1e-9);
              }
            }
            // No two slots of a page meet.
            for (size_t a = 0; a < pages[i].size(); ++a)
              for (size_t b = a + 1; b < pages[i].size(); ++b) {
                const QRectF ra = pages[i][a].Caption | pages[i][a].Grid | pages[i][a].Line;
                const QRectF rb = pages[i][b].Caption | pages[i][b].Grid | pages[i][b].Line;
                EXPECT_FALSE(ra.intersects(rb)) << "slots " << a << " and " << b;
              }
          }
          // Solutions print smaller than their puzzles.
          if (solutions) {
            EXPECT_LT(pages.back().front().Grid.width(), pages.front().front().Grid.width());
          }
        }
      }
    }
  }
}

TEST(PrintLayout, PagesHoldTheirGridsInColumnsAndRows) {
  const QRectF area = Printable(Page(QPageSize::A4));
  std::vector<TPageLayout> layouts(std::begin(kPageLayouts), std::end(kPageLayouts));
  layouts.push_back(kSolutionsLayout);
  for (const TPageLayout& l : layouts) {
    SCOPED_TRACE(l.GridsPerPage);
    EXPECT_EQ(l.Columns * l.Rows, l.GridsPerPage);
    // The solutions' page is the last, after a page for each puzzle.
    const bool solutions = l.GridsPerPage == kSolutionsPerPage;
    const auto all =
        LayOutBooklet(area, Booklet(l.GridsPerPage, solutions ? 1 : l.GridsPerPage, solutions));
    const auto& page = all.back();
    ASSERT_EQ(int(page.size()), l.GridsPerPage);
    std::set<double> lefts, tops;
    for (const TPrintSlot& s : page) {
      lefts.insert(std::round(s.Grid.center().x()));
      tops.insert(std::round(s.Grid.top()));
    }
    EXPECT_EQ(int(lefts.size()), l.Columns);
    EXPECT_EQ(int(tops.size()), l.Rows);
  }
}

// The line under each grid, in the face and at the size the page draws it,
// at every page layout on A4 and Letter: at least 7 pt, never wider than its
// grid, its rows inside the line's box, and all its groups printed.
TEST(PrintLayout, TheLineIsNeverWiderThanItsGridAndReadable) {
  QPdfWriter device(QString(QDir::tempPath() + "/lomiza-line-measure.pdf"));
  device.setResolution(1200);
  const QString line =
      "53..7.... 6..195... .98....6. 8...6...3 4..8.3..1 7...2...6 .6....28. ...419..5 ....8..79";
  for (const auto size : {QPageSize::A4, QPageSize::Letter})
    for (const TPageLayout& layout : kPageLayouts) {
      SCOPED_TRACE(testing::Message() << QPageSize(size).name().toStdString() << ", "
                                      << layout.GridsPerPage << " a page");
      TBooklet booklet = Booklet(layout.GridsPerPage, layout.GridsPerPage, false);
      const auto pages = LayOutBooklet(Printable(Page(size)), booklet);
      ASSERT_EQ(pages.size(), 1u);
      for (const TPrintSlot& s : pages[0]) {
        EXPECT_GE(s.LinePoints, kLeastLinePoints);
        EXPECT_LE(s.LinePoints, kMostLinePoints);
        QFont font(kLineFamily);
        font.setPointSizeF(s.LinePoints);
        ASSERT_TRUE(QFontInfo(font).fixedPitch()) << QFontInfo(font).family().toStdString();
        const QFontMetricsF metrics(font, &device);
        const double pointsPerPixel = 72.0 / device.logicalDpiX();
        const QStringList rows = LineRows(line, s.LineGroups);
        EXPECT_EQ(rows.size(), s.LineRows);
        EXPECT_EQ(rows.join(' '), line) << "every group, in order";
        for (const QString& row : rows)
          EXPECT_LE(metrics.horizontalAdvance(row) * pointsPerPixel, s.Grid.width())
              << row.toStdString();
        EXPECT_GE(s.Line.height(), rows.size() * metrics.height() * pointsPerPixel * 0.95);
      }
    }
}

// A grey-level picture from poppler's pdftoppm.
struct Gray {
  int width = 0, height = 0;
  QByteArray pixels;
  int at(int x, int y) const { return uchar(pixels[y * width + x]); }
};

QString Output(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

Gray Rasterize(const QString& pdf, int page, int dpi, const QString& dir) {
  const QString base = dir + "/page";
  QProcess p;
  p.start("pdftoppm", {"-gray", "-r", QString::number(dpi), "-f", QString::number(page), "-l",
                       QString::number(page), "-singlefile", pdf, base});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  QFile f(base + ".pgm");
  if (!f.open(QIODevice::ReadOnly)) return {};
  // "P5\n<w> <h>\n255\n" then the bytes.
  Gray g;
  QList<QByteArray> head;
  while (head.size() < 4) {
    const QByteArray line = f.readLine().trimmed();
    for (const QByteArray& w : line.split(' '))
      if (!w.isEmpty()) head.push_back(w);
  }
  g.width = head[1].toInt();
  g.height = head[2].toInt();
  g.pixels = f.readAll();
  return g;
}

// The dark runs along a row (or a column) between two positions, as (start, length).
std::vector<std::pair<int, int>> DarkRuns(const Gray& g, bool across, int fixed, int from, int to) {
  std::vector<std::pair<int, int>> runs;
  int start = -1;
  for (int i = from; i <= to; ++i) {
    const bool dark = (across ? g.at(i, fixed) : g.at(fixed, i)) < 128;
    if (dark && start < 0) start = i;
    if (!dark && start >= 0) {
      runs.push_back({start, i - start});
      start = -1;
    }
  }
  if (start >= 0) runs.push_back({start, to + 1 - start});
  return runs;
}

class PrintedPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ResetBoardModel();
    ResetPlayState();
  }
  void TearDown() override {
    ResetBoardModel();
    ResetPlayState();
  }
  // The booklet as a PDF on A4; its name.
  QString Write(const TBooklet& booklet) {
    const QString pdf = dir.filePath("booklet.pdf");
    QPdfWriter writer(pdf);
    writer.setPageLayout(Page(QPageSize::A4));
    EXPECT_EQ(PaintBooklet(writer, booklet), QString());
    return pdf;
  }
  // A slot's rectangle in pixels of a page rasterized at dpi.
  static QRectF Pixels(const QRectF& points, int dpi) {
    const double margin = kPrintMarginMm / 25.4 * 72;
    const double k = dpi / 72.0;
    return QRectF((points.left() + margin) * k, (points.top() + margin) * k, points.width() * k,
                  points.height() * k);
  }
  QTemporaryDir dir;
};

// The board shown: a game of the first level with two of the player's digits.
void SetUpGame() {
  const QString line =
      "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
  for (int n = 0; n < 81; ++n) {
    const TCellPos pos = TextCellPos(n);
    if (line[n] != '.') Board(pos.X, pos.Y) = {line[n].digitValue(), 1, 1, {0, 0}};
  }
  Board(3, 1) = {4, 0, 1, {0, 0}};  // the player's
  Board(9, 9) = {9, 0, 1, {0, 0}};  // the player's
  PlayMode = pmGame;
  BoardShown = true;
}

TEST_F(PrintedPdf, TheBoardShownPrintsItsGridGivensAndLine) {
  SetUpGame();
  TPrintChoice choice;
  choice.PlayersDigits = true;
  const TBooklet booklet = BoardShownBooklet(choice);
  const QString pdf = Write(booklet);

  constexpr int kDpi = 100;
  const Gray page = Rasterize(pdf, 1, kDpi, dir.path());
  ASSERT_GT(page.width, 0) << "pdftoppm (poppler-utils) missing or failed";
  const auto laid = LayOutBooklet(Printable(Page(QPageSize::A4)), booklet);
  ASSERT_EQ(laid.size(), 1u);
  const QRectF grid = Pixels(laid[0][0].Grid, kDpi);
  const double cell = grid.width() / 9;

  // Ten lines each way, a thick one every third: a row and a column through
  // the first cells, clear of their digits.
  for (const bool across : {true, false}) {
    SCOPED_TRACE(across ? "across" : "down");
    const int fixed = int((across ? grid.top() : grid.left()) + cell * 0.12);
    const int from = int((across ? grid.left() : grid.top()) - 4);
    const int to = int((across ? grid.right() : grid.bottom()) + 4);
    const auto runs = DarkRuns(page, across, fixed, from, to);
    ASSERT_EQ(runs.size(), 10u);
    int thinnest = 1000;
    for (int i = 0; i < 10; ++i)
      if (i % 3) thinnest = std::min(thinnest, runs[i].second);
    for (int i = 0; i < 10; i += 3) EXPECT_GE(runs[i].second, 2 * thinnest) << "line " << i;
    for (int i = 0; i < 10; ++i) {
      const double expected = (across ? grid.left() : grid.top()) + i * cell;
      EXPECT_NEAR(runs[i].first + runs[i].second / 2.0, expected, 2.0) << "line " << i;
    }
  }

  // Every given's digit stands black in the middle of its cell, the player's
  // two in grey, and the other cells hold nothing.
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) {
      const QRectF middle(grid.left() + (x - 1 + 0.25) * cell, grid.top() + (y - 1 + 0.2) * cell,
                          cell * 0.5, cell * 0.6);
      int darkest = 255;
      for (int py = int(middle.top()); py < int(middle.bottom()); ++py)
        for (int px = int(middle.left()); px < int(middle.right()); ++px)
          darkest = std::min(darkest, page.at(px, py));
      SCOPED_TRACE(testing::Message() << "cell " << x << "," << y << " darkest " << darkest);
      const TCell& c = Board(x, y);
      if (c.Given)
        EXPECT_LT(darkest, 60);
      else if (c.Filled)
        EXPECT_TRUE(darkest > 60 && darkest < 200);
      else
        EXPECT_GT(darkest, 240);
    }

  // The line under the grid reads back as Ctrl+C's line in nine groups of
  // nine, and typed back as printed it is the same puzzle.
  const QString text = Output("pdftotext", {pdf, "-"});
  const QString copied = CopyText(lcGivens).trimmed();
  ASSERT_EQ(copied.size(), 81);
  QString printed;
  for (const QString& row : text.split('\n'))
    if (QString(row).remove(' ') == copied) printed = row;
  ASSERT_FALSE(printed.isEmpty()) << text.toStdString();
  EXPECT_EQ(printed.split(' ').size(), 9) << printed.toStdString();
  const TPuzzleText back = ReadPuzzleText(printed.toStdString());
  ASSERT_EQ(back.Verdict, tvTaken);
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y)
      EXPECT_EQ(back.Puzzle(x, y).Value, Board(x, y).Given ? Board(x, y).Value : 0);
  EXPECT_TRUE(text.contains("Łatwa · nr 1 · ")) << "the caption";
}

// The words of a page as poppler reads them, each with its box in points
// from the printable area's top left.
struct Word {
  QRectF box;
  QString text;
};
std::vector<Word> Words(const QString& pdf, int page) {
  const QString html = Output(
      "pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
  static const QRegularExpression word(
      "xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)<");
  const double margin = kPrintMarginMm / 25.4 * 72;
  std::vector<Word> words;
  for (auto m = word.globalMatch(html); m.hasNext();) {
    const auto w = m.next();
    const QPointF from(w.captured(1).toDouble() - margin, w.captured(2).toDouble() - margin);
    const QPointF to(w.captured(3).toDouble() - margin, w.captured(4).toDouble() - margin);
    words.push_back({QRectF(from, to), w.captured(5)});
  }
  return words;
}

TEST_F(PrintedPdf, NewPuzzlesArePuzzlesOfTheLevelAndTheirSolutionPagesSolveThem) {
  for (const TLevel level : {lvEasy, lvHard}) {
    SCOPED_TRACE(level);
    TPrintChoice choice;
    choice.BoardShown = false;
    choice.Count = 14;
    choice.Level = level;
    choice.GridsPerPage = 6;
    choice.Solutions = true;
    const TBooklet booklet = NewPuzzleBooklet(choice);
    const QString pdf = Write(booklet);
    const auto pages = LayOutBooklet(Printable(Page(QPageSize::A4)), booklet);
    ASSERT_EQ(pages.size(), 3u + 2u);

    // The line under each puzzle's grid: a givens pattern of one of the
    // level's masks, no two alike.
    std::vector<TPuzzleText> puzzles(14);
    std::set<QString> lines;
    const TMaskTable& table = *MaskTableForLevel(level);
    for (int page = 0; page < 3; ++page) {
      const std::vector<Word> words = Words(pdf, page + 1);
      for (const TPrintSlot& s : pages[page]) {
        QString line;
        for (const Word& w : words)
          if (s.Line.contains(w.box.center())) line += w.text;
        SCOPED_TRACE(line.toStdString());
        ASSERT_EQ(line.size(), 81);
        lines.insert(line);
        const TPuzzleText read = ReadPuzzleText(line.toStdString());
        ASSERT_EQ(read.Verdict, tvTaken);
        bool someMask = false;
        for (int k = 1; k <= PickableMasks(level) && !someMask; ++k) {
          ReadMask(table, k);
          bool same = true;
          for (int x = 1; x <= 9; ++x)
            for (int y = 1; y <= 9; ++y)
              same &= bool(GivenMask(x, y)) == bool(read.Puzzle(x, y).Given);
          someMask = same;
        }
        EXPECT_TRUE(someMask) << "no mask of level " << level << " gives it";
        puzzles[s.Puzzle] = read;
      }
    }
    EXPECT_EQ(lines.size(), 14u);

    // Each solution's digits, read with their places, fill its grid: a whole
    // grid that keeps every given of the puzzle of its number.
    for (int page = 3; page < 5; ++page) {
      const std::vector<Word> words = Words(pdf, page + 1);
      for (const TPrintSlot& s : pages[page]) {
        ASSERT_TRUE(s.Solution);
        SCOPED_TRACE(testing::Message() << "solution " << s.Puzzle + 1);
        TBoard read{};
        for (const Word& w : words) {
          const QPointF centre = w.box.center();
          if (!s.Grid.contains(centre) || w.text.size() != 1) continue;
          const int x = int((centre.x() - s.Grid.left()) / (s.Grid.width() / 9)) + 1;
          const int y = int((centre.y() - s.Grid.top()) / (s.Grid.height() / 9)) + 1;
          read(x, y).Value = w.text.toInt();
        }
        bool caption = false;
        for (const Word& w : words)
          caption |= s.Caption.contains(w.box.center()) && w.text == QString::number(s.Puzzle + 1);
        EXPECT_TRUE(caption) << "the solution stands under its puzzle's number";
        const TBoard& puzzle = puzzles[s.Puzzle].Puzzle;
        for (int x = 1; x <= 9; ++x)
          for (int y = 1; y <= 9; ++y) {
            ASSERT_TRUE(IsDigit(read(x, y).Value));
            if (puzzle(x, y).Given) {
              EXPECT_EQ(read(x, y).Value, puzzle(x, y).Value);
            }
          }
        for (int u = 1; u <= 9; ++u) {
          std::set<int> row, column, box;
          for (int i = 1; i <= 9; ++i) {
            row.insert(read(i, u).Value);
            column.insert(read(u, i).Value);
            box.insert(
                read(3 * ((u - 1) % 3) + (i - 1) % 3 + 1, 3 * ((u - 1) / 3) + (i - 1) / 3 + 1)
                    .Value);
          }
          EXPECT_EQ(row.size(), 9u);
          EXPECT_EQ(column.size(), 9u);
          EXPECT_EQ(box.size(), 9u);
        }
      }
    }
  }
}

}  // namespace
