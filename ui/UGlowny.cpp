// The main window: components at their pixel places, event bindings, start-up,
// dragging by the title strip. Every key, click and close passes the input
// gate first.
#include "ui/UGlowny.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include "board.h"
#include "platform/assets.h"
#include "platform/cues.h"
#include "platform/gate.h"
#include "platform/keys.h"
#include "platform/pages.h"
#include "platform/translation.h"
#include "play/boardfile.h"
#include "play/bookmarks.h"
#include "play/clipboard.h"
#include "play/commands.h"
#include "play/hint.h"
#include "play/input.h"
#include "play/notes.h"
#include "play/pause.h"
#include "play/print.h"
#include "play/state.h"
#include "play/status.h"
#include "render/painter.h"
#include "render/palette.h"
#include "ui/access.h"
#include "ui/bursts.h"
#include "ui/help.h"
#include "ui/keeping.h"
#include "ui/keyboard.h"
#include "ui/menu_layout.h"
#include "ui/shortcuts.h"

TFGlowny* FGlowny = nullptr;

namespace {

// The board and the menu stand over the background for good, so the
// background keeps no pixels under them, more than half of its picture. A
// logical pixel of their edges stays with the background, for the device
// pixels their rounded places leave at fractional factors.
constexpr QRect kBoardPanel(298, 54, 352, 387);
constexpr QRect kMenuPanel(38, 88, 162, 331);
QRegion BackgroundShown() {
  return QRegion(0, 0, 700, 500) - kBoardPanel.adjusted(1, 1, -1, -1) -
         kMenuPanel.adjusted(1, 1, -1, -1);
}

QWidget* MakePanel(QWidget* parent, const QRect& place) {
  return MakePanel(parent, place.x(), place.y(), place.width(), place.height());
}

// The window's labels are set in a free sans-serif at the classic pixel
// heights. Command captions use the condensed cut: the labels keep their
// classic widths, and "Szukaj rozwiązania" must fit in 111 pixels.
QFont LabelFont(int pixels, bool bold, const char* family = "DejaVu Sans") {
  QFont f(family);
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

void SetTextColour(QWidget* w, const QColor& colour) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, colour);
  w->setPalette(p);
}

TLabel* CommandLabel(QWidget* menu, int left, int w, const QString& caption) {
  auto* l = new TLabel(menu, left, 0, w, 13, caption);
  l->setFont(LabelFont(11, true, "DejaVu Sans Condensed"));
  SetTextColour(l, QColor(55, 0, 0));
  l->setCursor(Qt::PointingHandCursor);
  return l;
}

// A heading's words are part of the menu's picture; a screen reader gets them
// as its name.
TLabel* HeadingLabel(QWidget* menu, int left, int w, const QString& name) {
  auto* l = new TLabel(menu, left, 0, w, 15);
  l->setAccessibleName(name);
  l->setCursor(Qt::PointingHandCursor);
  return l;
}

TLabel* ListLabel(QWidget* list, int top, const QString& caption) {
  auto* l = new TLabel(list, 8, top, 0, 0, caption);
  l->setFont(LabelFont(11, false));
  SetTextColour(l, QColor(55, 0, 0));
  l->setCursor(Qt::PointingHandCursor);
  l->SetAutoSize(true);
  l->setAccessibleName(caption.mid(caption.indexOf('-') + 2));
  return l;
}

// "Podpowiedź (H)" is H: its press, and Return or Space on it, leave the
// standing hint for the command to carry out.
bool TakesHint(const QEvent* e) {
  const TLabel* hint = FGlowny->LDajPodpowiedz;
  if (e->type() == QEvent::KeyPress) {
    const int key = static_cast<const QKeyEvent*>(e)->key();
    return FocusStop() == hint &&
           (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space);
  }
  const QPoint at =
      hint->mapFromGlobal(static_cast<const QMouseEvent*>(e)->globalPosition().toPoint());
  return hint->isVisible() && hint->rect().contains(at);
}

TImage* Picture(QWidget* parent, const char* name, int w, int h, const QString& words = {}) {
  auto* image = new TImage(parent, 0, 0, w, h, name);
  // The words written on the picture, for a screen reader.
  image->setAccessibleName(words);
  return image;
}

}  // namespace

TFGlowny::TFGlowny(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint) {
  FGlowny = this;
  SetView(&WindowView);
  InstallAccessibility();
  LoadQtTranslation();
  // The background and the start picture decode while the widgets and fonts
  // are made; the first frame needs both. Above 100 % the menu's pieces, many
  // times the pixels too, go first: the menu is drawn before the window is mapped.
  const double scale = ArtFactor(devicePixelRatioF());
  PrefetchPictures(
      scale > 1 ? QStringList{"TloMenu", "Teksty", "Ikonki", "Poziomy", "Tlo", "PlanszaStart"}
                : QStringList{"Tlo", "PlanszaStart"},
      scale, {{"Tlo", BackgroundShown()}});
  setFixedSize(700, 500);
  setWindowTitle("Lomiza v");
  setFocusPolicy(Qt::StrongFocus);
  setAcceptDrops(true);
  // The window picture has rounded corners; outside them the desktop shows.
  // The background paints the corners transparent and the mask keeps presses
  // out of them. Wayland takes a mask for the input region alone, so there
  // the window is translucent. On X11 the mask cuts the corners out itself,
  // and the window keeps its opaque visual: a translucent one is cleared by
  // the server when mapped, a blank first frame before the game's own.
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    setAttribute(Qt::WA_TranslucentBackground);
  const QRegion shape = RoundedShape(size(), 14);
  setMask(shape);
  BuildComponents();
  ImTlo->SetShape(shape);
  BindEvents();
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  // Every key press of the window comes to KeyEvent in its turn, before any
  // control sees it: the form previews keys.
  InstallInputGate(
      this, [this](QKeyEvent* e, bool repeat) { KeyEvent(e, repeat); }, [this] { close(); });
  SetBurstSorter(BurstOf);
  // The hint stands until the player does anything else.
  SetInputHook([this](const QEvent* e) {
    TBezczynnosc->start();
    const auto* key = e->type() == QEvent::KeyPress ? static_cast<const QKeyEvent*>(e) : nullptr;
    if (((key && !IsModifierKey(key->key()) && !IsHintKey(key)) ||
         e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) &&
        !TakesHint(e))
      DropHint();
  });
  // After the gate, whose filter it must come before: it sees each click of
  // the mouse as the desktop sent it.
  InstallKeyboardPath();
}

TFGlowny::~TFGlowny() {
  if (View == &WindowView) SetView(nullptr);
  FreeDigitSprites();
  DropPrefetchedPictures();
  if (FGlowny == this) FGlowny = nullptr;
}

void TFGlowny::BuildComponents() {
  PTlo = MakePanel(this, 0, 0, 700, 500);
  ImTlo = Picture(PTlo, "Tlo", 700, 500);
  ImTlo->SetShown(BackgroundShown());
  LMinimize = new TLabel(PTlo, 610, 8, 17, 17);
  LMinimize->setCursor(Qt::PointingHandCursor);
  LMinimize->setAccessibleName("Minimalizuj");
  LClose = new TLabel(PTlo, 635, 8, 17, 17);
  LClose->setCursor(Qt::PointingHandCursor);
  LClose->setAccessibleName("Zamknij");
  LListwaGorna = new TLabel(PTlo, 13, 4, 541, 16);
  LListwaGorna->setAccessibleName("Lomiza v");
  LListwaGorna->SetAccessibleRole(QAccessible::TitleBar);
  LStatus = new TLabel(PTlo, 72, 456, 417, 13);
  LStatus->setFont(LabelFont(11, false));
  SetTextColour(LStatus, Qt::white);
  LStatus->SetAccessibleRole(QAccessible::StatusBar);
  LPodpowiedz = new TLabel(PTlo, 0, 464, 33, 33);
  LPodpowiedz->setAccessibleName("Pokaż rozwiązanie");
  LPodpowiedz->SetAccessibleRole(QAccessible::Button);

  // Stacking order: board, palette, menu, then the two pictures on top.
  PPlansza = MakePanel(PTlo, kBoardPanel);
  ImPlansza = new TImage(PPlansza, 0, 0, 352, 387);
  ImPlansza->SetAxes(TAxis::BoardColumns, TAxis::BoardRows);
  // Every typed digit, ring and sweep step lands here; the window's buffer
  // holds the board, so the board keeps no second copy (4.9 MB at 300 %).
  ImPlansza->PaintWithoutCanvas();
  PHelp = MakePanel(PTlo, 592, 392, 102, 102, false);
  ImHelp = new TImage(PHelp, 0, 0, 102, 102);
  ImHelp->SetAxes(TAxis::Palette, TAxis::Palette);

  PMenu = MakePanel(PTlo, kMenuPanel);
  ImMenu = new TImage(PMenu, 0, 0, 162, 331);
  ImMenu->LetPixelsGoOncePainted();
  LGraZKomputrem = HeadingLabel(PMenu, 8, 145, "Gra z komputerem");
  LPomocnik = HeadingLabel(PMenu, 8, 121, "Pomocnik");
  LEdycja = HeadingLabel(PMenu, 16, 81, "Edycja");
  LPomoc = HeadingLabel(PMenu, 41, 88, "Pomoc");
  LNowaGra = CommandLabel(PMenu, 50, 103, "Nowa gra");
  LNowaGra->setCursor(Qt::ArrowCursor);
  LLatwo = CommandLabel(PMenu, 55, 79, "Łatwa");
  LSrednio = CommandLabel(PMenu, 55, 79, "Trudniejsza");
  LTrudno = CommandLabel(PMenu, 55, 79, "Trudna");
  LrozdajPonownie = CommandLabel(PMenu, 50, 103, "Od początku");
  LZapiszStanPlanszy = CommandLabel(PMenu, 50, 103, "Zapisz planszę");
  LWczytajPlansze = CommandLabel(PMenu, 50, 103, "Wczytaj planszę");
  LDrukuj = CommandLabel(PMenu, 50, 103, "Drukuj");
  LNowaPustaPlansza = CommandLabel(PMenu, 50, 95, "Nowa plansza");
  LUnieruchomPostawione = CommandLabel(PMenu, 50, 99, "Blokuj wstawione");
  LSzukajRozwionzania = CommandLabel(PMenu, 50, 111, "Szukaj rozwiązania");
  LCofnijRuch = CommandLabel(PMenu, 50, 97, "Pokaż zakładki");
  LCofnijRuch->hide();
  LZakladka = CommandLabel(PMenu, 50, 99, "Wstaw zakładkę");
  LDajPodpowiedz = CommandLabel(PMenu, 50, 103, "Podpowiedź (H)");
  LWypelnijNotatki = CommandLabel(PMenu, 50, 103, "Wypełnij notatki");
  LWypelnijNotatki->hide();

  PZakladki = MakePanel(PMenu, 48, 156, 110, 110, false);
  Image3 = Picture(PZakladki, "Zakladki", 110, 150);
  Image3->resize(110, 110);
  Image3->SetStretched(true);
  LResetuj = ListLabel(PZakladki, 9, " - Od początku");
  LZakladka1 = ListLabel(PZakladki, 24, " - Zakładka nr 1");
  LZakladka2 = ListLabel(PZakladki, 40, " - Zakładka nr 2");
  LZakladka3 = ListLabel(PZakladki, 56, " - Zakładka nr 3");
  LZakladka4 = ListLabel(PZakladki, 72, " - Zakładka nr 4");
  LZakladka5 = ListLabel(PZakladki, 88, " - Zakładka nr 5");

  PProsba = MakePanel(PTlo, 224, 200, 200, 100, false);
  Image1 =
      Picture(PProsba, "Prosba", 200, 100,
              "Konieczna jest Twoja pomoc. Dokonaj samodzielnie wyboru liczby na jednym z pól.");
  PGratulacje = MakePanel(PTlo, 224, 160, 200, 200, false);
  Image2 = Picture(PGratulacje, "Gratulacje", 200, 200,
                   "Gratulacje. To jest rozwiązanie do którego zmierzałeś.");

  TZegar = new QTimer(this);
  TZegar->setInterval(2000);
  TBezczynnosc = new QTimer(this);
  TBezczynnosc->setInterval(60'000);
  TBezczynnosc->setSingleShot(true);
  WatchWindow();
}

void TFGlowny::BindEvents() {
  // Labels and pictures act on a click: a left press and release over them.
  // The second press of a double click is not a click.
  const struct {
    TLabel* label;
    void (TFGlowny::*handler)();
  } clicks[] = {
      {LMinimize, &TFGlowny::LMinimizeClick},
      {LClose, &TFGlowny::LCloseClick},
      {LLatwo, &TFGlowny::LLatwoClick},
      {LSrednio, &TFGlowny::LSrednioClick},
      {LTrudno, &TFGlowny::LTrudnoClick},
      {LrozdajPonownie, &TFGlowny::LrozdajPonownieClick},
      {LNowaPustaPlansza, &TFGlowny::LNowaPustaPlanszaClick},
      {LUnieruchomPostawione, &TFGlowny::LUnieruchomPostawioneClick},
      {LSzukajRozwionzania, &TFGlowny::LSzukajRozwionzaniaClick},
      {LGraZKomputrem, &TFGlowny::LGraZKomputremClick},
      {LPomocnik, &TFGlowny::LPomocnikClick},
      {LEdycja, &TFGlowny::LEdycjaClick},
      {LPomoc, &TFGlowny::LPomocClick},
      {LZapiszStanPlanszy, &TFGlowny::LZapiszStanPlanszyClick},
      {LWczytajPlansze, &TFGlowny::LWczytajPlanszeClick},
      {LDrukuj, &TFGlowny::LDrukujClick},
      {LZakladka, &TFGlowny::LZakladkaClick},
      {LCofnijRuch, &TFGlowny::LCofnijRuchClick},
      {LDajPodpowiedz, &TFGlowny::LDajPodpowiedzClick},
      {LWypelnijNotatki, &TFGlowny::LWypelnijNotatkiClick},
      {LResetuj, &TFGlowny::LResetujClick},
      {LZakladka1, &TFGlowny::LZakladka1Click},
      {LZakladka2, &TFGlowny::LZakladka2Click},
      {LZakladka3, &TFGlowny::LZakladka3Click},
      {LZakladka4, &TFGlowny::LZakladka4Click},
      {LZakladka5, &TFGlowny::LZakladka5Click},
  };
  for (const auto& c : clicks) {
    // A paused board comes back before any command acts on it; the window's
    // own buttons leave it paused, so a game closed paused comes back so.
    if (c.label != LMinimize && c.label != LClose)
      connect(c.label, &TLabel::Click, this, [] { EndPause(); });
    connect(c.label, &TLabel::Click, this, c.handler);
    c.label->SetAccessibleRole(QAccessible::Button);
  }
  connect(ImTlo, &TImage::Click, this, &TFGlowny::ImTloClick);
  connect(Image3, &TImage::Click, this, &TFGlowny::Image3Click);

  connect(LListwaGorna, &TLabel::MouseDown, this, &TFGlowny::LListwaGornaMouseDown);
  connect(LListwaGorna, &TLabel::MouseMove, this, &TFGlowny::LListwaGornaMouseMove);
  connect(LListwaGorna, &TLabel::MouseUp, this, &TFGlowny::LListwaGornaMouseUp);

  connect(ImPlansza, &TImage::MouseDown, this,
          [this](Qt::MouseButton, int shift, int x, int y) { ImPlanszaMouseDown(shift, x, y); });
  connect(LPodpowiedz, &TLabel::MouseDown, this,
          [](Qt::MouseButton, int shift, int, int) { LPodpowiedzMouseDown(shift); });
  connect(ImHelp, &TImage::MouseDown, this,
          [this](Qt::MouseButton, int, int x, int y) { ImHelpMouseDown(x, y); });
  connect(TZegar, &QTimer::timeout, this, TZegarTimer);
  // The offer waits for a running command to end: its wait is no idling.
  connect(TBezczynnosc, &QTimer::timeout, this, [this] {
    if (CommandRunning())
      TBezczynnosc->start();
    else
      OfferHintAfterIdling();
  });
  // The status line offers an interrupted game; a click there takes it back.
  // A click on an offer in the status line takes it, as its key would.
  connect(LStatus, &TLabel::Click, this, [] {
    if (HintOffered)
      HintCommand();
    else
      ResumeKeptGame();
  });
}

void TFGlowny::ImTloClick() {
  HidePopups();
}
void TFGlowny::LMinimizeClick() {
  // A board out of sight keeps no time.
  PauseGame();
  showMinimized();
}
void TFGlowny::LCloseClick() {
  QApplication::quit();
}

void TFGlowny::LListwaGornaMouseDown(Qt::MouseButton, int, int, int) {
  HidePopups();
  if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) return;
  // Under Wayland a client cannot place its window: the compositor drags it.
  if (QGuiApplication::platformName() == "wayland" && windowHandle()) {
    windowHandle()->startSystemMove();
    return;
  }
  Dragging = true;
  DragOrigin = QCursor::pos();
}

void TFGlowny::LListwaGornaMouseMove(int, int, int) {
  if (!Dragging) return;
  const QPoint p = QCursor::pos();
  move(pos() + (p - DragOrigin));
  DragOrigin = p;
}

void TFGlowny::LListwaGornaMouseUp(Qt::MouseButton, int, int, int) {
  Dragging = false;
}

void TFGlowny::LLatwoClick() {
  Level = lvEasy;
  StartLevelGame();
}
void TFGlowny::LSrednioClick() {
  Level = lvMedium;
  StartLevelGame();
}
void TFGlowny::LTrudnoClick() {
  Level = lvHard;
  StartLevelGame();
}
void TFGlowny::LrozdajPonownieClick() {
  RestartCommand();
}
void TFGlowny::LNowaPustaPlanszaClick() {
  NewEmptyBoard();
}
void TFGlowny::LUnieruchomPostawioneClick() {
  LockEntered();
}
void TFGlowny::LSzukajRozwionzaniaClick() {
  SolveStep();
}
void TFGlowny::LGraZKomputremClick() {
  SelectGameMenu();
}
void TFGlowny::LPomocnikClick() {
  SelectAssistMenu();
}
void TFGlowny::LEdycjaClick() {
  ToggleFileMenu();
}
void TFGlowny::LPomocClick() {
  OpenHelpPage();
}
void TFGlowny::LZapiszStanPlanszyClick() {
  SaveCommand();
}
void TFGlowny::LWczytajPlanszeClick() {
  LoadCommand();
}
void TFGlowny::LDrukujClick() {
  PrintCommand();
}
void TFGlowny::LZakladkaClick() {
  InsertBookmarkCommand();
}
void TFGlowny::LCofnijRuchClick() {
  OpenBookmarkList();
}
void TFGlowny::LDajPodpowiedzClick() {
  HintCommand();
}

void TFGlowny::LWypelnijNotatkiClick() {
  FillNotes();
}
void TFGlowny::Image3Click() {
  HidePopups();
}
void TFGlowny::LResetujClick() {
  ChooseBookmark(0);
}
void TFGlowny::LZakladka1Click() {
  ChooseBookmark(1);
}
void TFGlowny::LZakladka2Click() {
  ChooseBookmark(2);
}
void TFGlowny::LZakladka3Click() {
  ChooseBookmark(3);
}
void TFGlowny::LZakladka4Click() {
  ChooseBookmark(4);
}
void TFGlowny::LZakladka5Click() {
  ChooseBookmark(5);
}

void TFGlowny::ImPlanszaMouseDown(int shift, int x, int y) {
  if (!OnBoardPoint(x, y)) {
    HidePopups();
    return;
  }
  WindowView.palettePress = {x, y};
  BoardPress(shift, CellAtPoint(x, y));
}

void TFGlowny::ImHelpMouseDown(int x, int y) {
  PickPaletteDigit(PaletteDigitAt(x, y));
}

void TFGlowny::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (shown) return;
  shown = true;
  FormShow();
}

void TFGlowny::FormShow() {
  LoadDigitSprites();
  WindowView.StartPicture();
  DrawPaletteBackground(*ImHelp);
  SetMenuFlags(false, false, false, false, false, false);
  MenuMode = mmGame;
  ShowMenu(mmGame, true);
  CellPitch = 33;
  BoardLeft = 27;
  BoardTop = 45;
  Dragging = false;
  PlayMode = pmNone;
  Level = lvEasy;
  StartDir = QDir::currentPath();
  ClearBookmarks();
  // The sound system is slow to open and the six icon sizes take as long to
  // decode as a board start; both wait until the first frame is on the
  // screen. A timer of the loop's next turn would run before that frame is
  // even painted. A kept game is looked for at once: its offer belongs in the
  // first frame.
  AfterFirstPaint(ImTlo, [this] {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
      icon.addFile(QString(":/icons/lomiza-%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);
    PreloadCues();
    ReturnFreeHeapPages();
  });
  QTimer::singleShot(0, this, [] { StartKeeping(); });
}

void TFGlowny::closeEvent(QCloseEvent* e) {
  // A close that arrives during a board start waits its turn: the sweep and
  // the cell pass still have sprites to draw.
  if (!TakeCloseRequest()) {
    e->ignore();
    return;
  }
  FormClose();
  e->accept();
}

void TFGlowny::dragEnterEvent(QDragEnterEvent* e) {
  if (DropCommand(*e->mimeData())) e->acceptProposedAction();
}

void TFGlowny::dropEvent(QDropEvent* e) {
  // The drop's data goes with the event; the command keeps what it needs and
  // runs in its turn, after a board start that runs now.
  std::function<void()> command = DropCommand(*e->mimeData());
  if (!command) return;
  e->acceptProposedAction();
  RunInTurn(std::move(command));
}

void TFGlowny::FormClose() {
  FinishKeeping();
  FreeDigitSprites();
}

void TFGlowny::KeyEvent(QKeyEvent* e, bool repeat) {
  // Every key passes here first, before any control: the form previews keys.
  // Any key brings a paused board back, and does nothing else; the quit key
  // quits, the game kept paused.
  const bool quit = e->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Q);
  if (Paused && !IsModifierKey(e->key()) && !quit) {
    if (!repeat) EndPause();
    return;
  }
  if (RunShortcut(e, repeat) || RunKeyboardKey(e, repeat)) return;
  TKeyMeaning meaning = MeaningOfKey(e);
  // A held digit acts once; its repeats would retype the cell or, worse, clash
  // again and again with a second of red each. Arrows repeat as they should.
  if (repeat && meaning.digit) return;
  if (meaning.code) FormKeyDown(meaning.code, ShiftStateOf(e));
  if (meaning.digit) FormKeyPress(meaning.digit);
}
