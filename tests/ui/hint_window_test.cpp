// The hint through the real window: H marks its cells with corner brackets
// that no frame ring wears and puts its words in the status line, H again
// types the digit, any other key takes the marks away, and a click on the
// status line's offer works as H.
#include <QClipboard>
#include <QGuiApplication>

#include "../window_fixture.h"
#include "play/clipboard.h"
#include "play/hint.h"
#include "render/painter.h"

namespace {

class HintWindow : public WindowTest {
 protected:
  // The colour of a mark's corner on a cell.
  QColor CornerOf(TCellPos pos) const {
    const QPoint o = CellOrigin(pos);
    return BoardPixel(o.x() + 2, o.y() + 2);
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

}  // namespace
