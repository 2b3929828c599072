// A hint's chain over the board at every factor: a ring on each node's
// candidate (each cell of a group's) in the colour of what the chain says of
// it, a solid line for a strong link and a dashed one for a weak link, and
// once the chain goes the window shows exactly what it showed before it.
#include <QImage>
#include <cmath>

#include "play/clipboard.h"
#include "play/view.h"
#include "render/chain_picture.h"
#include "render/notes.h"
#include "scale_fixture.h"
#include "solver.h"

namespace {

using ChainScaled = ScaledWindow;

int Distance(const QColor& a, const QColor& b) {
  return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                   std::abs(a.blue() - b.blue())});
}

class ChainOnBoard : public ScaledWindow {
 protected:
  // The window's device pixel where the board's logical point lies.
  QPoint At(QPointF logical) const {
    return DevicePixelOf(window->ImPlansza, QPoint(int(logical.x()), int(logical.y())));
  }
  // The middle of digit's note square in cell.
  static QPointF NoteCentre(int cell, int digit) {
    return QPointF(CellOrigin(CellPos(cell)) + NoteSquare(digit)) + QPointF(4, 4);
  }
  // Where a node's links meet: its candidate's middle, a group's middle.
  static QPointF Anchor(const TLink& link) {
    QPointF sum = NoteCentre(link.cell, link.digit);
    for (int c : link.group) sum += NoteCentre(c, link.digit);
    return sum / double(1 + link.group.size());
  }
  // How many of the device pixels within radius of the point are near colour.
  static int NearColour(const QImage& shot, QPoint centre, int radius, const QColor& colour) {
    int n = 0;
    for (int dx = -radius; dx <= radius; ++dx)
      for (int dy = -radius; dy <= radius; ++dy)
        n += Distance(shot.pixelColor(centre + QPoint(dx, dy)), colour) < 48;
    return n;
  }
  // Whether some device pixel within radius went well toward colour: a line
  // drawn over anything the board shows there.
  static bool Toward(const QImage& before, const QImage& now, QPoint centre, int radius,
                     const QColor& colour) {
    for (int dx = -radius; dx <= radius; ++dx)
      for (int dy = -radius; dy <= radius; ++dy) {
        const QPoint p = centre + QPoint(dx, dy);
        if (Distance(now.pixelColor(p), colour) + 24 < Distance(before.pixelColor(p), colour))
          return true;
      }
    return false;
  }
  QImage Shot() const { return window->grab().toImage(); }
};

TEST_F(ChainOnBoard, AChainStandsAtEveryFactorAndGoesWithoutATrace) {
  ASSERT_TRUE(TakePuzzleText(
      "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"));
  Settle();
  // On open cells, taken false, strong to true, weak to a group false,
  // strong to true: down a column, across boxes, and aslant.
  const auto C = [](int x, int y) { return (x - 1) * 9 + (y - 1); };
  const TChain chain = {{C(3, 1), 1, true, {}},
                        {C(3, 6), 5, true, {}},
                        {C(7, 6), 9, false, {C(8, 6)}},
                        {C(9, 3), 3, true, {}}};
  const QImage before = Shot();
  View->HintChain(chain, {});
  Settle();
  const QImage with = Shot();
  const int ratio = int(std::ceil(window->devicePixelRatioF()));
  for (size_t i = 0; i < chain.size(); ++i) {
    const bool holds = i == 0 ? false : chain[i].strong;
    std::vector<int> cells{chain[i].cell};
    cells.insert(cells.end(), chain[i].group.begin(), chain[i].group.end());
    for (int c : cells) {
      const QPoint centre = At(NoteCentre(c, chain[i].digit));
      EXPECT_GT(NearColour(with, centre, 5 * ratio, holds ? HintTarget : HintReason), 0)
          << "node " << i << " has no ring of its colour on cell " << c;
    }
  }
  // Along each link, away from its ends: ink on every sample of a solid
  // line, ink and gaps on a dashed one.
  for (size_t i = 1; i < chain.size(); ++i) {
    const QPointF a = Anchor(chain[i - 1]);
    const QPointF b = Anchor(chain[i]);
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    if (length < 30) continue;
    int inked = 0, samples = 0;
    for (double t = 8 / length; t < 1 - 10 / length; t += 0.5 / length, ++samples)
      inked += Toward(before, with, At(a + (b - a) * t), std::max(1, ratio / 2), ChainInk);
    ASSERT_GT(samples, 0);
    if (chain[i].strong)
      EXPECT_GT(inked, samples * 9 / 10) << "link " << i << " is not solid";
    else
      EXPECT_TRUE(inked > samples / 4 && inked < samples * 9 / 10)
          << "link " << i << " is not dashed: " << inked << " of " << samples;
  }

  View->HintChain({}, {});
  Settle();
  EXPECT_EQ(Shot(), before) << "the chain left a trace";
}

}  // namespace
