// Menu painting and layout, table for table. Icons 9 and 10 sit two pixels
// left of the 28-pixel grid.
#include "render/menu.h"

#include <QHash>
#include <vector>

#include "platform/assets.h"
#include "ui/UGlowny.h"

namespace {

bool IsMenuMode(TMenuMode mode) {
  return mode == mmGame || mode == mmGameFile || mode == mmAssist || mode == mmAssistFile;
}

// Index 0..3 of a mode in the per-mode tables: 1, 11, 2, 21.
int Column(TMenuMode mode) {
  switch (mode) {
    case mmGame: return 0;
    case mmGameFile: return 1;
    case mmAssist: return 2;
    default: return 3;
  }
}

// The heading, level and icon strips (76 KB together at 1x) stay decoded for
// the run: one menu redraw cuts up to fourteen pieces from them. The menu
// surface takes the 2x strips itself when its screen needs them.
const QImage& Strip(const char* name) {
  static QHash<QString, QImage> strips;
  auto found = strips.find(name);
  if (found == strips.end()) {
    found = strips.insert(name, LoadJpegPicture(name, FGlowny->ImMenu->Scale()));
  }
  return *found;
}

void PaintPiece(const char* strip, const QRect& from, int x, int y) {
  FGlowny->ImMenu->DrawPiece(Strip(strip), from, QPoint(x, y));
}

// Shows a label at a top (or at its old top when top < 0), enabled as told.
void Show(TLabel* label, int top, bool enabled) {
  if (top >= 0) label->SetTop(top);
  label->setEnabled(enabled);
  label->show();
}

}  // namespace

void DrawMenu(TMenuMode mode) {
  DrawMenuBackground();
  DrawMenuHeadings(mode);
  PlaceMenuHeadings(mode);
  DrawMenuIcons(mode);
  LayoutMenu(mode);
}

void DrawMenuBackground() {
  FGlowny->ImMenu->ShowPicture("TloMenu");
}

void DrawMenuHeading(int strip, int y) {
  PaintPiece("Teksty", QRect(0, 15 * (strip - 1), 162, 15), strip == 4 ? 40 : 0, y);
}

void DrawMenuHeadings(TMenuMode mode) {
  if (!IsMenuMode(mode)) return;
  static const int tops[4][4] = {
      {5, 5, 5, 5}, {155, 155, 25, 25}, {175, 175, 200, 200}, {200, 260, 228, 288}};
  for (int strip = 1; strip <= 4; ++strip) DrawMenuHeading(strip, tops[strip - 1][Column(mode)]);
}

void PlaceMenuHeadings(TMenuMode mode) {
  if (!IsMenuMode(mode)) return;
  TFGlowny& f = *FGlowny;
  const bool gameMenu = mode == mmGame || mode == mmGameFile;
  if (gameMenu) f.LGraZKomputrem->SetTop(5);
  f.LGraZKomputrem->setEnabled(!gameMenu);
  f.LPomocnik->SetTop(gameMenu ? 155 : 25);
  f.LPomocnik->setEnabled(gameMenu);
  f.LEdycja->SetTop(gameMenu ? 175 : 200);
  f.LEdycja->setEnabled(true);
  static const int helpTops[4] = {200, 265, 228, 288};
  f.LPomoc->SetTop(helpTops[Column(mode)]);
}

void DrawMenuIcons(TMenuMode mode) {
  struct Icon {
    int icon, y;
  };
  static const std::vector<Icon> icons[4] = {
      {{1, 25}, {0, 0}, {2, 120}, {7, 195}},
      {{1, 25}, {0, 0}, {2, 120}, {9, 190}, {8, 220}, {7, 250}},
      {{3, 45}, {4, 75}, {5, 105}, {6, 135}, {10, 168}, {7, 221}},
      {{3, 45}, {4, 75}, {5, 105}, {6, 135}, {10, 168}, {9, 215}, {8, 245}, {7, 280}},
  };
  if (!IsMenuMode(mode)) return;
  for (const Icon& i : icons[Column(mode)])
    if (i.icon == 0)
      DrawLevelIcons();
    else
      DrawMenuIcon(i.icon, i.y);
}

void DrawMenuIcon(int icon, int y) {
  const int left = icon <= 8 ? 28 * (icon - 1) + 1 : 28 * (icon - 1) - 1;
  PaintPiece("Ikonki", QRect(left, 0, 28, 28), 10, y);
}

void DrawLevelIcon(int level, int y) {
  PaintPiece("Poziomy", QRect(23 * (level - 1), 0, 23, 23), 23 + level, y);
}

void DrawLevelIcons() {
  DrawLevelIcon(1, 55);
  DrawLevelIcon(2, 75);
  DrawLevelIcon(3, 95);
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

  if (gameMenu) {
    Show(f.LNowaGra, 33, f.LNowaGra->isEnabled());
    Show(f.LrozdajPonownie, 125, RestartEnabled);
    // The level labels take their tops in mode 1 only; start-up lays it out first.
    const bool setTops = mode == mmGame;
    Show(f.LLatwo, setTops ? 58 : -1, f.LLatwo->isEnabled());
    Show(f.LSrednio, setTops ? 78 : -1, f.LSrednio->isEnabled());
    Show(f.LTrudno, setTops ? 98 : -1, f.LTrudno->isEnabled());
  } else {
    Show(f.LNowaPustaPlansza, 52, f.LNowaPustaPlansza->isEnabled());
    Show(f.LUnieruchomPostawione, 82, LockEnabled);
    Show(f.LSzukajRozwionzania, 112, SolveEnabled);
    Show(f.LCofnijRuch, 142, ShowBookmarksEnabled);
    Show(f.LZakladka, 175, BookmarkEnabled);
  }
  if (fileMenu) {
    Show(f.LZapiszStanPlanszy, gameMenu ? 195 : 220, SaveEnabled);
    Show(f.LWczytajPlansze, gameMenu ? 225 : 250, f.LWczytajPlansze->isEnabled());
  }
}
