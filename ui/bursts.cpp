// The window's side of bursts. A label runs its command on the release of a
// click over it, so that release is the start; its press only arms the label
// and passes. Return on a focused level needs nothing here: the deal moves focus
// to the board, where a further Return does nothing.
#include "ui/bursts.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <iterator>

#include "platform/gate.h"
#include "ui/UGlowny.h"

namespace {

constexpr int kPaste = 1;

// The board-starting command a label runs, numbered after kPaste; 0 for none.
int StartOfLabel(const QWidget* target) {
  const TFGlowny& f = *FGlowny;
  const QWidget* starts[] = {f.LLatwo, f.LSrednio, f.LTrudno, f.LrozdajPonownie};
  for (int i = 0; i < int(std::size(starts)); ++i)
    if (target == starts[i]) return kPaste + 1 + i;
  return 0;
}

}  // namespace

bool IsModifierKey(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R: return true;
    default: return false;
  }
}

int BurstOf(const QWidget* target, const QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress: {
      const auto* k = static_cast<const QKeyEvent*>(e);
      if (IsModifierKey(k->key())) return ibPasses;
      return k->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_V) ? kPaste
                                                                                    : ibOrdinary;
    }
    case QEvent::KeyRelease:
    case QEvent::MouseMove: return ibPasses;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: return StartOfLabel(target) ? ibPasses : ibOrdinary;
    case QEvent::MouseButtonRelease: {
      // Only a left release over the label clicks it; any other release of a
      // press on it does nothing.
      const int start = StartOfLabel(target);
      if (!start) return ibOrdinary;
      const auto* m = static_cast<const QMouseEvent*>(e);
      const bool clicks =
          m->button() == Qt::LeftButton && target->rect().contains(m->position().toPoint());
      return clicks ? start : ibPasses;
    }
    default: return ibOrdinary;
  }
}
