// The keyboard path. Focus here is the game's own: the window takes every key
// before any widget (the input gate hands them over in turn), so Qt's focus
// chain never sees a Tab, and the focused command runs through the Click
// signal its mouse click emits. The ring shows from the first Tab on and a
// click of the mouse hides it, so a mouse player never sees it.
#include "ui/keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <algorithm>
#include <tuple>
#include <vector>

#include "platform/gate.h"
#include "platform/keys.h"
#include "platform/widgets.h"
#include "play/input.h"
#include "play/lit.h"
#include "play/state.h"
#include "render/painter.h"
#include "ui/UGlowny.h"
#include "ui/access.h"

namespace {

QPointer<QWidget> stop;  // where focus stands
QPointer<TRing> ring;
bool ringWanted = false;     // from the first Tab until a click of the mouse
bool paletteByKeys = false;  // the open palette was opened by a key: digits pick

TLabel* CommandOf(QWidget* w) {
  auto* label = qobject_cast<TLabel*>(w);
  return label && label->AccessibleRole() == QAccessible::Button ? label : nullptr;
}

// A stop's place in the round: the menu from top to bottom, then the board,
// then the window's two buttons.
std::tuple<int, int, int> PlaceOf(const QWidget* w) {
  const TFGlowny& f = *FGlowny;
  if (w == f.ImPlansza) return {1, 0, 0};
  if (w == f.LMinimize || w == f.LClose) return {2, 0, w->x()};
  const QPoint at = w->mapTo(&f, QPoint(0, 0));
  return {0, at.y(), at.x()};
}

// The stops Tab goes through now. The open bookmark list covers the menu
// under it and keeps focus to itself until it closes.
std::vector<QWidget*> Stops() {
  TFGlowny& f = *FGlowny;
  std::vector<QWidget*> stops;
  if (f.PZakladki->isVisible()) {
    for (TLabel* l :
         {f.LResetuj, f.LZakladka1, f.LZakladka2, f.LZakladka3, f.LZakladka4, f.LZakladka5})
      if (TakesPress(l)) stops.push_back(l);
    return stops;
  }
  for (QObject* child : f.PMenu->children())
    if (TLabel* l = CommandOf(qobject_cast<QWidget*>(child)); l && TakesPress(l))
      stops.push_back(l);
  stops.push_back(f.ImPlansza);
  for (TLabel* l : {f.LMinimize, f.LClose})
    if (TakesPress(l)) stops.push_back(l);
  std::sort(stops.begin(), stops.end(),
            [](const QWidget* a, const QWidget* b) { return PlaceOf(a) < PlaceOf(b); });
  return stops;
}

// The part of the stop the ring goes round: a caption's words, a heading's
// or button's picture, the board's grid.
QRect RingArea(const QWidget* w) {
  if (w == FGlowny->ImPlansza)
    return QRect(CellOrigin({1, 1}), CellOrigin({9, 9}) + QPoint(29, 29)).adjusted(-2, -2, 2, 2);
  const auto* label = static_cast<const TLabel*>(w);
  const int words = label->fontMetrics().horizontalAdvance(label->text());
  QRect area = label->rect();
  if (!label->text().isEmpty()) area.setWidth(std::min(area.width(), words + 1));
  return area.adjusted(-2, -1, 2, 1);
}

void ShowRing() {
  if (!ring) return;
  if (!ringWanted || !stop || !stop->isVisible()) {
    ring->hide();
    return;
  }
  ring->Around(stop, RingArea(stop));
}

void SetStop(QWidget* w) {
  stop = w;
  ShowRing();
  NoteFocusMoved();
}

// The next stop after the current one's place, or the one before it; the
// current one may have gone grey or hidden meanwhile.
void Move(bool forward) {
  const std::vector<QWidget*> stops = Stops();
  if (stops.empty()) return;
  const bool inRound = stop && std::find(stops.begin(), stops.end(), stop) != stops.end();
  if (!stop || (!inRound && FGlowny->PZakladki->isVisible())) {
    SetStop(forward ? stops.front() : stops.back());
    return;
  }
  const auto here = PlaceOf(stop);
  if (forward) {
    const auto next = std::find_if(stops.begin(), stops.end(),
                                   [&](const QWidget* w) { return PlaceOf(w) > here; });
    SetStop(next != stops.end() ? *next : stops.front());
  } else {
    const auto before = std::find_if(stops.rbegin(), stops.rend(),
                                     [&](const QWidget* w) { return PlaceOf(w) < here; });
    SetStop(before != stops.rend() ? *before : stops.back());
  }
}

void RunFocused() {
  TFGlowny& f = *FGlowny;
  TLabel* label = CommandOf(stop);
  if (!label || !TakesPress(label)) return;
  emit label->Click();
  // A list the command opened takes focus; a command that hid its own label
  // (a bookmark, which also restores a board) leaves focus on the board, and
  // one that greyed it (a heading, "Blokuj wstawione") hands focus on to the
  // next command, where Return can do something.
  if (f.PZakladki->isVisible() && stop && stop->parentWidget() != f.PZakladki)
    SetStop(f.LResetuj);
  else if (stop && !stop->isVisible())
    FocusBoard();
  else if (stop && !TakesPress(stop))
    Move(true);
  else
    ShowRing();
}

// Where a right click on the cursor's cell would open the palette.
void OpenPalette() {
  if (!IsDigit(Cursor.X) || !IsDigit(Cursor.Y)) return;
  const QPoint middle = CellOrigin(Cursor) + QPoint(15, 15);
  FGlowny->ImPlanszaMouseDown(ssRight, middle.x(), middle.y());
  paletteByKeys = PaletteOpen;
}

// As a click on the digit's square of the palette.
void PickFromPalette(int digit) {
  paletteByKeys = false;
  PickPaletteDigit(digit);
}

void ClosePopups() {
  TFGlowny& f = *FGlowny;
  const bool list = BookmarkListOpen;
  HidePopups();
  paletteByKeys = false;
  if (list && stop && stop->parentWidget() == f.PZakladki) SetStop(f.LCofnijRuch);
}

// A click of the mouse anywhere on the window hides the ring.
class MouseWatch : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonPress && e->spontaneous() && ringWanted &&
        watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == FGlowny) {
      ringWanted = false;
      ShowRing();
    }
    return false;
  }
};

}  // namespace

void InstallKeyboardPath() {
  stop = nullptr;
  ringWanted = false;
  paletteByKeys = false;
  ring = new TRing(FGlowny);
  auto* watch = new MouseWatch;
  watch->setParent(FGlowny);
  qApp->installEventFilter(watch);
}

bool RunKeyboardKey(const QKeyEvent* e, bool repeat) {
  const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
  switch (e->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      ringWanted = true;
      Move(e->key() == Qt::Key_Tab && !(mods & Qt::ShiftModifier));
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (!repeat && mods == Qt::NoModifier) RunFocused();
      return true;
    case Qt::Key_Escape:
      // A popup goes first; with none open, the lit digit goes out.
      if (!PaletteOpen && !BookmarkListOpen) PutOutLight();
      ClosePopups();
      return true;
    case Qt::Key_Menu:
      if (!repeat) OpenPalette();
      return true;
    case Qt::Key_F10:
      if (mods != Qt::ShiftModifier) return false;
      if (!repeat) OpenPalette();
      return true;
    default: break;
  }
  if (!paletteByKeys) return false;
  if (!PaletteOpen) {
    paletteByKeys = false;
    return false;
  }
  const char digit = MeaningOfKey(e).digit;
  if (!digit) return false;
  if (!repeat) PickFromPalette(digit - '0');
  return true;
}

QWidget* FocusStop() {
  return stop;
}

bool BoardHoldsFocus() {
  return !stop || stop == FGlowny->ImPlansza;
}

void FocusBoard() {
  SetStop(FGlowny->ImPlansza);
}
