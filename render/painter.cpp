// Drawing on the board surface. Sprites are copied opaquely one to one; a
// sprite covers its cell's frame, a frame never touches a glyph.
#include "render/painter.h"

#include <algorithm>

#include "platform/assets.h"
#include "platform/widgets.h"

int32_t CellPitch = 33;
int32_t BoardLeft = 27;
int32_t BoardTop = 45;

namespace {

// Places 1 to 3 get 0, 4 to 6 get 3 and 7 to 9 get 6, so column 4 starts at 27 + 3 * 33 + 3 = 129.
int BoxGap(int p) {
  return p > 6 ? 6 : p > 3 ? 3 : 0;
}

}  // namespace

const QColor& FrameColour(TFrameKind kind) {
  switch (kind) {
    case fkCursor: return FrameCursor;
    case fkClash: return FrameConflict;
    default: return FrameErase;
  }
}

QPoint CellOrigin(TCellPos pos) {
  return {BoardLeft + (pos.X - 1) * CellPitch + BoxGap(pos.X),
          BoardTop + (pos.Y - 1) * CellPitch + BoxGap(pos.Y)};
}

// Both bounds are exclusive. The right edge 327 is column 9's origin 297 plus its 30 pixels, so it
// must move with BoardLeft or CellPitch.
bool OnBoardPoint(int x, int y) {
  return BoardLeft < x && x < 327 && BoardTop < y && y < 343;
}

// The clamp catches the box gaps' extra width: x = 326 gives 299 / 33 + 1 = 10, brought back to 9.
// Nothing clamps from below, so test the point with OnBoardPoint first.
TCellPos CellAtPoint(int x, int y) {
  return {std::min((x - BoardLeft) / CellPitch + 1, 9),
          std::min((y - BoardTop) / CellPitch + 1, 9)};
}

void DrawStartPicture(TImage& board) {
  board.ShowPicture("PlanszaStart");
}

void DrawBoardPicture(TImage& board) {
  board.ShowPicture("Plansza");
}

const QImage* StripOf(TDigitStyle style) {
  switch (style) {
    case dsBronze: return SpriteBronze;
    case dsRed: return SpriteRed;
    default: return SpriteGrey;
  }
}

void DrawDigit(TImage& board, TCellPos pos, TDigitStyle style, int32_t digit) {
  const QPoint o = CellOrigin(pos);
  DrawDigitAt(board, style, digit, o.x(), o.y());
}

void DrawDigitAt(TImage& surface, TDigitStyle style, int32_t digit, int32_t x, int32_t y) {
  const QImage* strip = StripOf(style);
  // The digit picks the source offset, 5 being cut from x = 120, so one outside the strip must
  // stop here.
  if (!strip || !IsDigit(digit)) return;
  surface.DrawPiece(*strip, QRect(30 * (digit - 1), 0, 30, 30), QPoint(x, y));
}

void DrawEmptyCell(TImage& board, TCellPos pos) {
  if (!SpriteEmpty) return;
  board.DrawPiece(*SpriteEmpty, QRect(0, 0, 30, 30), CellOrigin(pos));
}

void FrameCell(TImage& board, TCellPos pos, const QColor& colour) {
  const QPoint o = CellOrigin(pos);
  // QRect's right() and bottom() are the last pixels inside, so a cell at x = 27 has its side bars
  // at 28 and 55.
  const QRect frame(o.x() + 1, o.y() + 1, 28, 28);
  // Four bars of whole pixels, at every scale: no antialiasing or pen rounding.
  board.FillRects(
      {QRect(frame.left(), frame.top(), 28, 1), QRect(frame.left(), frame.bottom(), 28, 1),
       QRect(frame.left(), frame.top(), 1, 28), QRect(frame.right(), frame.top(), 1, 28)},
      colour);
}

void MarkCell(TImage& board, TCellPos pos, const QColor& colour) {
  const QPoint o = CellOrigin(pos) + QPoint(2, 2);
  // Inset by 2, the 26-pixel square covers offsets 2 to 27, between the ring's bars at 1 and 28.
  constexpr int side = 26, arm = 6, thick = 2;
  std::vector<QRect> bars;
  for (int cx : {0, side - arm})
    for (int cy : {0, side - thick}) bars.push_back(QRect(o.x() + cx, o.y() + cy, arm, thick));
  // The upright arms share a 2x2 corner with the flat ones, making each bracket an L.
  for (int cx : {0, side - thick})
    for (int cy : {0, side - arm}) bars.push_back(QRect(o.x() + cx, o.y() + cy, thick, arm));
  board.FillRects(bars, colour);
}
