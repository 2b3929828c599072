// What must hold whenever the game awaits input, whatever input came before:
// the board facts and the play mode against the six menu flags (see
// play_invariants.h), and the window's screen against both. The fuzz targets
// and the input storm check these after every step; each function names the
// first fact it finds broken, or returns "".
#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "play/lit.h"
#include "play/notes.h"
#include "play_invariants.h"
#include "render/lit.h"
#include "render/painter.h"
#include "ui/UGlowny.h"

namespace invariants {

struct MenuLabel {
  const char* name;
  TLabel* label;
  bool shown;    // in the current MenuMode
  bool enabled;  // as the flags say
};

// Every command label and heading of the side menu, and how MenuMode and the
// flags want it now.
inline std::vector<MenuLabel> MenuLabels() {
  TFGlowny& f = *FGlowny;
  const bool gameMenu = MenuMode == mmGame || MenuMode == mmGameFile;
  const bool fileMenu = MenuMode == mmGameFile || MenuMode == mmAssistFile;
  return {
      {"Nowa gra", f.LNowaGra, gameMenu, true},
      {"Łatwa", f.LLatwo, gameMenu, true},
      {"Trudniejsza", f.LSrednio, gameMenu, true},
      {"Trudna", f.LTrudno, gameMenu, true},
      {"Od początku", f.LrozdajPonownie, gameMenu, RestartEnabled},
      {"Nowa plansza", f.LNowaPustaPlansza, !gameMenu, true},
      {"Blokuj wstawione", f.LUnieruchomPostawione, !gameMenu, LockEnabled},
      {"Szukaj rozwiązania", f.LSzukajRozwionzania, !gameMenu, SolveEnabled},
      {"Pokaż zakładki", f.LCofnijRuch, !gameMenu, ShowBookmarksEnabled},
      {"Wstaw zakładkę", f.LZakladka, !gameMenu, BookmarkEnabled},
      {"Zapisz planszę", f.LZapiszStanPlanszy, fileMenu, SaveEnabled},
      {"Wczytaj planszę", f.LWczytajPlansze, fileMenu, true},
      {"Drukuj", f.LDrukuj, fileMenu, true},
      {"Wypełnij notatki", f.LWypelnijNotatki, NoteMode, true},
      {"GRA Z KOMPUTEREM", f.LGraZKomputrem, true, !gameMenu},
      {"POMOCNIK", f.LPomocnik, true, gameMenu},
      {"EDYCJA", f.LEdycja, true, true},
      {"POMOC", f.LPomoc, true, true},
  };
}

// Every Filled cell of a board not paused shows its digit, red when Given and
// bronze otherwise, washed when it is the lit digit (the inner 22x22, so
// cursor and clash rings and the hint's corner marks do not count), and the
// side menu shows the labels of MenuMode, enabled as the flags say.
inline std::string BrokenScreenFact() {
  if (SpriteRed && SpriteBronze && !Paused) {
    const QImage& canvas = FGlowny->ImPlansza->Canvas();
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y) {
        const TCell& c = Board(x, y);
        if (!c.Filled || !IsDigit(c.Value)) continue;
        const TDigitStyle style = c.Given ? dsRed : dsBronze;
        const QImage* strip = c.Value == LitDigit ? LitStripOf(style, 1) : StripOf(style);
        const QPoint o = CellOrigin({x, y});
        if (canvas.copy(o.x() + 4, o.y() + 4, 22, 22) !=
            strip->copy(30 * (c.Value - 1) + 4, 4, 22, 22))
          return At("cell does not show its digit", x, y);
      }
  }
  for (const MenuLabel& l : MenuLabels()) {
    if (l.label->isHidden() == l.shown)
      return std::string(l.name) + (l.shown ? " hidden" : " shown") + " in menu mode " +
             std::to_string(MenuMode);
    if (l.shown && l.label->isEnabled() != l.enabled)
      return std::string(l.name) + (l.enabled ? " disabled" : " enabled") + " against its flag";
  }
  return {};
}

inline std::string BrokenFact() {
  std::string broken = BrokenBoardFact();
  if (broken.empty()) broken = BrokenFlagFact();
  if (broken.empty()) broken = BrokenScreenFact();
  return broken;
}

}  // namespace invariants
