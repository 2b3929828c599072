// The main window TFGlowny (object FGlowny): a frameless 700x500 form whose
// components sit at fixed pixel positions, parent first, and whose event
// handlers forward to the game's roles. Only the window's own code (ui/)
// reaches the components through FGlowny; the state of play speaks to the
// window's view, which shows it here.
#pragma once

#include <QPoint>
#include <QTimer>
#include <QWidget>

#include "platform/widgets.h"
#include "ui/window_view.h"

class TFGlowny : public QWidget {
  Q_OBJECT
 public:
  explicit TFGlowny(QWidget* parent = nullptr);
  ~TFGlowny() override;

  // Background and window handling.
  QWidget* PTlo;
  TImage* ImTlo;
  TLabel* LMinimize;
  TLabel* LClose;
  TLabel* LListwaGorna;
  TLabel* LStatus;
  TLabel* LPodpowiedz;

  // The board and the palette.
  QWidget* PPlansza;
  TImage* ImPlansza;
  QWidget* PHelp;
  TImage* ImHelp;

  // The side menu.
  QWidget* PMenu;
  TImage* ImMenu;
  TLabel* LGraZKomputrem;
  TLabel* LPomocnik;
  TLabel* LEdycja;
  TLabel* LPomoc;
  TLabel* LNowaGra;
  TLabel* LLatwo;
  TLabel* LSrednio;
  TLabel* LTrudno;
  TLabel* LrozdajPonownie;
  TLabel* LZapiszStanPlanszy;
  TLabel* LWczytajPlansze;
  TLabel* LDrukuj;
  TLabel* LNowaPustaPlansza;
  TLabel* LUnieruchomPostawione;
  TLabel* LSzukajRozwionzania;
  TLabel* LCofnijRuch;
  TLabel* LZakladka;
  TLabel* LDajPodpowiedz;
  TLabel* LWypelnijNotatki;  // in both menus while note mode is on

  // The bookmark list.
  QWidget* PZakladki;
  TImage* Image3;
  TLabel* LResetuj;
  TLabel* LZakladka1;
  TLabel* LZakladka2;
  TLabel* LZakladka3;
  TLabel* LZakladka4;
  TLabel* LZakladka5;

  // The two information pictures.
  QWidget* PProsba;
  TImage* Image1;
  QWidget* PGratulacje;
  TImage* Image2;

  QTimer* TZegar;
  // Runs out when the player has given no input for a minute.
  QTimer* TBezczynnosc;

  bool Dragging = false;
  QPoint DragOrigin;

  // Start-up work when the window is first shown, and its release when the
  // window is closed by the system.
  void FormShow();
  void FormClose();

  // The window's own event handlers; the board's and the keys' live with play.
  void ImTloClick();
  void LMinimizeClick();
  void LCloseClick();
  void LListwaGornaMouseDown(Qt::MouseButton button, int shift, int x, int y);
  void LListwaGornaMouseMove(int shift, int x, int y);
  void LListwaGornaMouseUp(Qt::MouseButton button, int shift, int x, int y);
  void LLatwoClick();
  void LSrednioClick();
  void LTrudnoClick();
  void LrozdajPonownieClick();
  void LNowaPustaPlanszaClick();
  void LUnieruchomPostawioneClick();
  void LSzukajRozwionzaniaClick();
  void LGraZKomputremClick();
  void LPomocnikClick();
  void LEdycjaClick();
  void LPomocClick();
  void LZapiszStanPlanszyClick();
  void LWczytajPlanszeClick();
  void LDrukujClick();
  void LZakladkaClick();
  void LCofnijRuchClick();
  void LDajPodpowiedzClick();
  void LWypelnijNotatkiClick();
  void Image3Click();
  void LResetujClick();
  void LZakladka1Click();
  void LZakladka2Click();
  void LZakladka3Click();
  void LZakladka4Click();
  void LZakladka5Click();
  // A press on the board surface at (x, y): on the grid it names a cell,
  // beside it it only closes the popups.
  void ImPlanszaMouseDown(int shift, int x, int y);
  // A press on the palette picks the digit under it.
  void ImHelpMouseDown(int x, int y);

  // What the state of play tells the window.
  TWindowView WindowView;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  // A board file or a puzzle's text dropped on the window (see DropCommand).
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  void BuildComponents();
  void BindEvents();
  // Every key press of the window, in its turn; repeat: the desktop's
  // auto-repeat of a held key.
  void KeyEvent(class QKeyEvent* e, bool repeat);

  bool shown = false;
};

extern TFGlowny* FGlowny;
