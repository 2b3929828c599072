// The hint through the real window: H marks its cells with corner brackets
// that no frame ring wears and puts its words in the status line, H again
// types the digit, any other key takes the marks away, and a click on the
// status line's offer and the menu's "Podpowiedź (H)" work as H.
#include <QClipboard>
#include <QGuiApplication>
#include <functional>

#include "../window_fixture.h"
#include "play/clipboard.h"
#include "play/hint.h"
#include "render/painter.h"
#include "solver.h"
#include "techniques.h"
#include "ui/access.h"
#include "ui/keyboard.h"

namespace {

class HintWindow : public WindowTest {
 protected:
  // The colour of a mark's corner on a cell.
  QColor CornerOf(TCellPos pos) const {
    const QPoint o = CellOrigin(pos);
    return BoardPixel(o.x() + 2, o.y() + 2);
  }
  // Tabs until keyboard focus stands on w; false if a whole round never gets there.
  bool TabTo(const QWidget* w) {
    for (int i = 0; i < 30 && FocusStop() != w; ++i) Key(Qt::Key_Tab);
    return FocusStop() == w;
  }
};

TEST_F(HintWindow, HMarksInCornersAndHAgainTypesTheDigit) {
  Click(window->LLatwo);
  Key(Qt::Key_H);
  ASSERT_EQ(HintTargets.size(), 1u);
  ASSERT_FALSE(HintReasons.empty());
  const TCellPos target = HintTargets[0];
  EXPECT_EQ(CornerOf(target), HintTarget);
  for (TCellPos pos : HintReasons) EXPECT_EQ(CornerOf(pos), HintReason);
  EXPECT_EQ(window->LStatus->text(), HintWords);
  EXPECT_LE(window->LStatus->fontMetrics().horizontalAdvance(HintWords), window->LStatus->width());

  Key(Qt::Key_H);
  const int digit = StartBoard(target.X, target.Y).Value;
  EXPECT_EQ(Board(target.X, target.Y).Value, digit);
  // The cursor's ring stands on the cell now; inside it, the digit's sprite.
  EXPECT_EQ(CornerOf(target), SpriteBronze->pixelColor(30 * (digit - 1) + 2, 2));
  EXPECT_EQ(Cursor, target);
  EXPECT_EQ(window->LStatus->text(), QString());
}

TEST_F(HintWindow, AnyOtherKeyTakesTheMarksAway) {
  Click(window->LLatwo);
  Key(Qt::Key_H);
  const std::vector<TCellPos> marked = HintReasons;
  ASSERT_FALSE(marked.empty());
  Key(Qt::Key_Right);
  EXPECT_TRUE(HintTargets.empty());
  // Inside any ring the cursor left on its way, each reason cell is its sprite again.
  for (TCellPos pos : marked)
    EXPECT_EQ(CornerOf(pos), SpriteRed->pixelColor(30 * (Board(pos.X, pos.Y).Value - 1) + 2, 2));
  // A held H acts once: its repeats neither type the digit nor show again.
  const int filled = FilledCount;
  HoldKey(Qt::Key_H, "h", 3);
  EXPECT_EQ(FilledCount, filled);
  EXPECT_FALSE(HintTargets.empty());
}

TEST_F(HintWindow, TheStatusLinesOfferWorksAsH) {
  Click(window->LPomocnik);
  QGuiApplication::clipboard()->setText(QString(80, '.') + "1");
  Key(Qt::Key_V, Qt::ControlModifier);
  Click(window->LSzukajRozwionzania);
  EXPECT_EQ(window->LStatus->text(), "H: podpowiedź");
  Click(window->LStatus);
  EXPECT_EQ(HintTargets.size(), 1u);
  EXPECT_TRUE(window->LStatus->text().startsWith("Kilka rozwiązań"));
}

// A hint whose digit needs eliminations first: each H shows the next in the
// status line, within its width, with its cells marked, and the cells it
// removes from say so in their names, as the screen reader reads them.
TEST_F(HintWindow, EachEliminationStandsInTurnWithinTheLineAndItsCellsSayWhatGoes) {
  Click(window->LPomocnik);
  QGuiApplication::clipboard()->setText(
      "..3.89.6.86.7..9.3..93....41.2....4..56.4..9..48...1.6627.384...8..75632...62.7..");
  Key(Qt::Key_V, Qt::ControlModifier);
  const std::vector<TStep> steps = NextHint(PuzzleOf(Board), true);
  ASSERT_GE(steps.size(), 2u);
  for (size_t i = 0; i + 1 < steps.size(); ++i) {
    Key(Qt::Key_H);
    const QString line = window->LStatus->text();
    EXPECT_TRUE(line.startsWith(QString("Krok %1 z %2: ").arg(i + 1).arg(steps.size())) ||
                line.startsWith(QString("%1/%2 ").arg(i + 1).arg(steps.size())))
        << line.toStdString();
    EXPECT_LE(window->LStatus->fontMetrics().horizontalAdvance(line), window->LStatus->width())
        << line.toStdString();
    const TElimination& first = steps[i].eliminations.at(0);
    const TCellPos at = CellPos(first.cell);
    EXPECT_EQ(CornerOf(at), HintTarget);
    EXPECT_TRUE(CellName(at).contains(", podpowiedź usuwa stąd ")) << CellName(at).toStdString();
  }
  Key(Qt::Key_H);
  const TCellPos target = CellPos(steps.back().cell);
  EXPECT_EQ(HintTargets, std::vector<TCellPos>{target});
  EXPECT_TRUE(CellName(target).endsWith(", wskazana przez podpowiedź"));
  Key(Qt::Key_H);
  EXPECT_EQ(Board(target.X, target.Y).Value, steps.back().digit);
}

// The menu's command is H by mouse and by keys: its first press shows the
// hint, its second carries it out, and neither takes the standing hint away
// as any other press does.
TEST_F(HintWindow, TheMenusCommandWorksAsH) {
  struct Case {
    const char* name;
    std::function<void()> press;
  };
  const Case cases[] = {
      {"clicked", [&] { Click(window->LDajPodpowiedz); }},
      {"Return on it", [&] { Key(Qt::Key_Return); }},
      {"Space on it", [&] { Key(Qt::Key_Space); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Click(window->LLatwo);
    ASSERT_TRUE(TabTo(window->LDajPodpowiedz));
    c.press();
    ASSERT_EQ(HintTargets.size(), 1u);
    const TCellPos target = HintTargets[0];
    EXPECT_EQ(window->LStatus->text(), HintWords);
    c.press();
    EXPECT_EQ(Board(target.X, target.Y).Value, StartBoard(target.X, target.Y).Value);
    EXPECT_TRUE(HintTargets.empty());
  }
}

// A while without input offers the hint's key in the status line, in play
// only, and never over a hint that stands.
TEST_F(HintWindow, AWhileWithoutInputOffersTheHintsKey) {
  window->TBezczynnosc->setInterval(30);
  Click(window->LEdycja);
  QTest::qWait(120);
  EXPECT_FALSE(HintOffered) << "nothing in play";
  Click(window->LEdycja);
  Click(window->LLatwo);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->LStatus->text() == "H: podpowiedź"; }, 2000));
  Click(window->LStatus);  // taken as H
  ASSERT_EQ(HintTargets.size(), 1u);
  const QString words = window->LStatus->text();
  QTest::qWait(120);
  EXPECT_FALSE(HintOffered);
  EXPECT_EQ(window->LStatus->text(), words);
}

}  // namespace
