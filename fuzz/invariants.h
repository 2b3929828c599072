// What must hold whenever the game awaits input, whatever input came before:
// the board facts, the play mode against the six menu flags, and the screen
// against both. The fuzz targets and the input storm check these after every
// step; each function names the first fact it finds broken, or returns "".
#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "board.h"
#include "platform/assets.h"
#include "play/state.h"
#include "render/painter.h"
#include "ui/UGlowny.h"

namespace invariants {

inline bool InBoardOrUnset(TCellPos p) {
  return p == TCellPos{0, 0} || (IsDigit(p.X) && IsDigit(p.Y));
}

inline std::string At(const char* fact, int x, int y) {
  return std::string(fact) + " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// Board, FilledCount, cursor, last clash and the bookmark list.
inline std::string BrokenBoardFact() {
  int filled = 0;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) {
      const TCell& c = Board(x, y);
      if (c.Value < 0 || c.Value > 9) return At("Value outside 0..9", x, y);
      if (c.Given && !c.Filled) return At("Given cell not Filled", x, y);
      if (c.Filled && !IsDigit(c.Value)) return At("Filled cell without a digit", x, y);
      if (!c.Filled && c.Value != 0) return At("empty cell holds a Value", x, y);
      filled += c.Filled != 0;
    }
  if (FilledCount != filled)
    return "FilledCount " + std::to_string(FilledCount) + " but " + std::to_string(filled) +
           " cells Filled";
  if (!InBoardOrUnset(Cursor)) return At("cursor outside the board", Cursor.X, Cursor.Y);
  if (!InBoardOrUnset(ConflictPos))
    return At("clash outside the board", ConflictPos.X, ConflictPos.Y);
  if (BookmarkCount < 0 || BookmarkCount > 5 || size_t(BookmarkCount) != Bookmarks.size())
    return "BookmarkCount " + std::to_string(BookmarkCount) + " with " +
           std::to_string(Bookmarks.size()) + " bookmarks";
  return {};
}

// The play mode against the flags, as every menu command leaves them. The one
// way to a bookmark flag in pmNone: the bookmark list stays open while the
// last digit is typed, an entry chosen afterwards enables "Wstaw zakładkę",
// and a bookmark added then enables "Pokaż zakładki".
inline std::string BrokenFlagFact() {
  const bool none = PlayMode == pmNone, game = PlayMode == pmGame, entry = PlayMode == pmEntry,
             assist = PlayMode == pmAssist;
  if (!(none || game || entry || assist)) return "PlayMode " + std::to_string(PlayMode);
  if (MenuMode != mmGame && MenuMode != mmGameFile && MenuMode != mmAssist &&
      MenuMode != mmAssistFile)
    return "MenuMode " + std::to_string(MenuMode);
  if (none && InputAllowed()) return "input allowed in pmNone";
  if ((game || assist) && !InputEnabled) return "input disabled while playing";
  if (RestartEnabled != game) return "RestartEnabled differs from pmGame";
  if (LockEnabled != (entry || assist)) return "LockEnabled differs from pmEntry or pmAssist";
  if (SolveEnabled != assist) return "SolveEnabled differs from pmAssist";
  if (assist && !ShowBookmarksEnabled) return "ShowBookmarksEnabled off in pmAssist";
  if (ShowBookmarksEnabled && !(assist || none)) return "ShowBookmarksEnabled outside pmAssist";
  if (BookmarkEnabled && BookmarkCount >= 5) return "BookmarkEnabled with five bookmarks";
  if (BookmarkEnabled && !(assist || none)) return "BookmarkEnabled outside pmAssist";
  if (assist && BookmarkEnabled != (BookmarkCount < 5))
    return "BookmarkEnabled in pmAssist differs from a free bookmark";
  if (!none && !SaveEnabled) return "SaveEnabled off while a board is on";
  if (!SaveEnabled && (ShowBookmarksEnabled || BookmarkEnabled || BookmarkCount != 0))
    return "bookmarks before any board start";
  return {};
}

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
      {"GRA Z KOMPUTEREM", f.LGraZKomputrem, true, !gameMenu},
      {"POMOCNIK", f.LPomocnik, true, gameMenu},
      {"EDYCJA", f.LEdycja, true, true},
      {"POMOC", f.LPomoc, true, true},
  };
}

// Every Filled cell shows its digit, red when Given and bronze otherwise (the
// inner 26x26, so cursor and clash rings do not count), and the side menu
// shows the labels of MenuMode, enabled as the flags say.
inline std::string BrokenScreenFact() {
  if (SpriteRed && SpriteBronze) {
    const QImage& canvas = FGlowny->ImPlansza->Canvas();
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y) {
        const TCell& c = Board(x, y);
        if (!c.Filled || !IsDigit(c.Value)) continue;
        const QImage* strip = c.Given ? SpriteRed : SpriteBronze;
        const QPoint o = CellOrigin({x, y});
        if (canvas.copy(o.x() + 2, o.y() + 2, 26, 26) !=
            strip->copy(30 * (c.Value - 1) + 2, 2, 26, 26))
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
