// Drawing on the board surface. Sprites are copied opaquely one to one; a
// sprite covers its cell's frame, a frame never touches a glyph.
#include "render/painter.h"

#include "platform/assets.h"
#include "ui/UGlowny.h"
#include "ui/access.h"

int32_t CellPitch = 33;
int32_t BoardLeft = 27;
int32_t BoardTop = 45;

namespace {

int BoxGap(int p) {
  return p > 6 ? 6 : p > 3 ? 3 : 0;
}

void DrawWholePicture(const char* name) {
  FGlowny->ImPlansza->ShowPicture(name);
  NoteBoardPicture();
}

}  // namespace

QPoint CellOrigin(TCellPos pos) {
  return {BoardLeft + (pos.X - 1) * CellPitch + BoxGap(pos.X),
          BoardTop + (pos.Y - 1) * CellPitch + BoxGap(pos.Y)};
}

void DrawStartPicture() {
  DrawWholePicture("PlanszaStart");
}

void DrawBoardPicture() {
  DrawWholePicture("Plansza");
}

const QImage* StripOf(TDigitStyle style) {
  switch (style) {
    case dsBronze: return SpriteBronze;
    case dsRed: return SpriteRed;
    default: return SpriteGrey;
  }
}

void DrawDigit(TCellPos pos, TDigitStyle style, int32_t digit) {
  const QPoint o = CellOrigin(pos);
  DrawDigitAt(style, digit, o.x(), o.y());
  NoteCellDrawn(pos);
}

void DrawDigitAt(TDigitStyle style, int32_t digit, int32_t x, int32_t y) {
  const QImage* strip = StripOf(style);
  if (!strip || !IsDigit(digit)) return;
  FGlowny->ImPlansza->DrawPiece(*strip, QRect(30 * (digit - 1), 0, 30, 30), QPoint(x, y));
}

void DrawEmptyCell(TCellPos pos) {
  if (!SpriteEmpty) return;
  const QPoint o = CellOrigin(pos);
  FGlowny->ImPlansza->DrawPiece(*SpriteEmpty, QRect(0, 0, 30, 30), o);
  NoteCellDrawn(pos);
}

void FrameCell(TCellPos pos, const QColor& colour) {
  const QPoint o = CellOrigin(pos);
  const QRect frame(o.x() + 1, o.y() + 1, 28, 28);
  // Four bars of whole pixels, at every scale: no antialiasing or pen rounding.
  FGlowny->ImPlansza->FillRects(
      {QRect(frame.left(), frame.top(), 28, 1), QRect(frame.left(), frame.bottom(), 28, 1),
       QRect(frame.left(), frame.top(), 1, 28), QRect(frame.right(), frame.top(), 1, 28)},
      colour);
  NoteCellFramed(pos, colour);
}
