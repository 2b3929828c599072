// Label layout, table for table, over the picture render/menu.cpp paints.
#include "ui/menu_layout.h"

#include "play/notes.h"
#include "render/menu.h"
#include "ui/UGlowny.h"

namespace {

// Shows a label at a top (or at its old top when top < 0), enabled as told.
void Show(TLabel* label, int top, bool enabled) {
  // Zero counts as a real top, so a caller that wants the label left where it is must pass a
  // negative one such as -1.
  if (top >= 0) label->SetTop(top);
  label->setEnabled(enabled);
  label->show();
}

}  // namespace

// Without repaint the picture and the headings stay as the last repaint left them, and only the
// command labels are laid out again.
void ShowMenu(TMenuMode mode, bool repaint) {
  if (repaint) {
    DrawMenu(*FGlowny->ImMenu, mode);
    PlaceMenuHeadings(mode);
  }
  LayoutMenu(mode);
}

void PlaceMenuHeadings(TMenuMode mode) {
  if (!IsMenuMode(mode)) return;
  TFGlowny& f = *FGlowny;
  const bool gameMenu = mode == mmGame || mode == mmGameFile;
  if (gameMenu) f.LGraZKomputrem->SetTop(5);
  f.LGraZKomputrem->setEnabled(!gameMenu);
  f.LPomocnik->SetTop(gameMenu ? 180 : 25);
  f.LPomocnik->setEnabled(gameMenu);
  f.LEdycja->SetTop((gameMenu ? 200 : 206) + RowsBelowHintShift(mode));
  f.LEdycja->setEnabled(true);
  static const int helpTops[4] = {225, 313, 234, 312};
  f.LPomoc->SetTop(helpTops[MenuColumn(mode)] + RowsBelowHintShift(mode));
}

void LayoutMenu(TMenuMode mode) {
  if (!IsMenuMode(mode)) return;
  TFGlowny& f = *FGlowny;
  const bool gameMenu = mode == mmGame || mode == mmGameFile;
  const bool fileMenu = mode == mmGameFile || mode == mmAssistFile;

  TLabel* gameLabels[] = {f.LNowaGra, f.LrozdajPonownie, f.LLatwo, f.LSrednio, f.LTrudno};
  TLabel* assistLabels[] = {f.LNowaPustaPlansza, f.LUnieruchomPostawione, f.LSzukajRozwionzania,
                            f.LCofnijRuch, f.LZakladka};
  for (TLabel* l : gameLabels) l->setVisible(gameMenu);
  for (TLabel* l : assistLabels) l->setVisible(!gameMenu);
  f.LZapiszStanPlanszy->setVisible(fileMenu);
  f.LWczytajPlansze->setVisible(fileMenu);
  f.LDrukuj->setVisible(fileMenu);
  // H acts in a game and on a locked puzzle: exactly while one of these holds.
  const bool hintEnabled = RestartEnabled || SolveEnabled;
  // Filling the notes belongs with note mode: the menus stay as they were
  // for a player who keeps no notes. It has no icon, so in the game's menu
  // it takes the gap above the hint's command; in the assistant's, a row of
  // its own where there is room (render/menu.h). It fills only what a key
  // could: the state of play lays the menu out again whenever input turns on
  // or off.
  f.LWypelnijNotatki->setVisible(NoteMode);
  if (NoteMode) Show(f.LWypelnijNotatki, FillNotesTop(mode), InputAllowed());

  if (gameMenu) {
    Show(f.LNowaGra, 33, f.LNowaGra->isEnabled());
    Show(f.LrozdajPonownie, 125, RestartEnabled);
    // The level labels take their tops in mode 1 only; start-up lays it out first.
    const bool setTops = mode == mmGame;
    Show(f.LLatwo, setTops ? 58 : -1, f.LLatwo->isEnabled());
    Show(f.LSrednio, setTops ? 78 : -1, f.LSrednio->isEnabled());
    Show(f.LTrudno, setTops ? 98 : -1, f.LTrudno->isEnabled());
  } else {
    Show(f.LNowaPustaPlansza, 49, f.LNowaPustaPlansza->isEnabled());
    Show(f.LUnieruchomPostawione, 76, LockEnabled);
    Show(f.LSzukajRozwionzania, 103, SolveEnabled);
    Show(f.LCofnijRuch, 130, ShowBookmarksEnabled);
    Show(f.LZakladka, 157, BookmarkEnabled);
  }
  Show(f.LDajPodpowiedz, gameMenu ? 155 : 184, hintEnabled);
  if (fileMenu) {
    Show(f.LZapiszStanPlanszy, gameMenu ? 220 : 226, SaveEnabled);
    Show(f.LWczytajPlansze, gameMenu ? 250 : 253, f.LWczytajPlansze->isEnabled());
    Show(f.LDrukuj, 280, f.LDrukuj->isEnabled());
  }
}
