// Menu painting, table for table. Icons 9 and 10 sit two pixels left of the
// 28-pixel grid. The assistant's rows stand 27 pixels apart, so that its six
// commands, the file commands and the help all fit the 331 pixels: each
// icon's drawing keeps two pixels clear of its square's edges, so a row's
// top covers only the empty last row of the icon above it.
#include "render/menu.h"

#include <QHash>
#include <vector>

#include "platform/assets.h"
#include "platform/widgets.h"
#include "play/notes.h"

namespace {

// The heading, level and icon strips (76 KB together at 1x) stay decoded for
// the run: one menu redraw cuts up to fourteen pieces from them, at the menu
// surface's own factor.
const QImage& Strip(const char* name, double scale) {
  static QHash<QString, QImage> strips;
  // The scale is part of the key, so the same strip at another factor gets its own entry; no entry
  // is ever removed.
  const QString key = QString("%1@%2").arg(name).arg(scale);
  auto found = strips.find(key);
  // Whatever the loader returns is stored, even a null image, so the same key is not loaded a
  // second time.
  if (found == strips.end()) found = strips.insert(key, LoadJpegPicture(name, scale));
  // The reference points into the hash: use it before the next call, whose insert may move the
  // entries.
  return *found;
}

void PaintPiece(TImage& menu, const char* strip, const QRect& from, int x, int y) {
  menu.DrawPiece(Strip(strip, menu.Scale()), from, QPoint(x, y));
}

}  // namespace

int RowsBelowHintShift(TMenuMode mode) {
  return mode == mmAssist && NoteMode ? 27 : 0;
}

int FillNotesTop(TMenuMode mode) {
  if (mode == mmGame || mode == mmGameFile) return 140;
  return mode == mmAssist ? 184 + 27 : 171;
}

bool IsMenuMode(TMenuMode mode) {
  return mode == mmGame || mode == mmGameFile || mode == mmAssist || mode == mmAssistFile;
}

// Any mode not listed also gets 3, so callers test IsMenuMode first; otherwise a foreign mode
// would be painted as mmAssistFile.
int MenuColumn(TMenuMode mode) {
  switch (mode) {
    case mmGame: return 0;
    case mmGameFile: return 1;
    case mmAssist: return 2;
    default: return 3;
  }
}

// The background goes first because the headings and icons are painted over it.
void DrawMenu(TImage& menu, TMenuMode mode) {
  DrawMenuBackground(menu);
  DrawMenuHeadings(menu, mode);
  DrawMenuIcons(menu, mode);
}

void DrawMenuBackground(TImage& menu) {
  menu.ShowPicture("TloMenu");
}

void DrawMenuHeading(TImage& menu, int strip, int y) {
  // Strips count from 1 and are 15 rows tall: strip 3 is cut from rows 30 to 44.
  PaintPiece(menu, "Teksty", QRect(0, 15 * (strip - 1), 162, 15), strip == 4 ? 40 : 0, y);
}

void DrawMenuHeadings(TImage& menu, TMenuMode mode) {
  if (!IsMenuMode(mode)) return;
  static const int tops[4][4] = {
      {5, 5, 5, 5}, {180, 180, 25, 25}, {200, 200, 206, 206}, {225, 313, 234, 312}};
  for (int strip = 1; strip <= 4; ++strip)
    DrawMenuHeading(
        menu, strip,
        tops[strip - 1][MenuColumn(mode)] + (strip >= 3 ? RowsBelowHintShift(mode) : 0));
}

void DrawMenuIcons(TImage& menu, TMenuMode mode) {
  struct Icon {
    int icon, y;
  };
  static const std::vector<Icon> icons[4] = {
      {{1, 25}, {0, 0}, {2, 120}, {kHintIcon, 150}, {7, 220}},
      {{1, 25},
       {0, 0},
       {2, 120},
       {kHintIcon, 150},
       {9, 215},
       {8, 245},
       {kPrintIcon, 275},
       {7, 303}},
      {{3, 42}, {4, 69}, {5, 96}, {6, 123}, {10, 150}, {kHintIcon, 177}, {7, 227}},
      {{3, 42},
       {4, 69},
       {5, 96},
       {6, 123},
       {10, 150},
       {kHintIcon, 177},
       {9, 221},
       {8, 248},
       {kPrintIcon, 275},
       {7, 302}},
  };
  if (!IsMenuMode(mode)) return;
  for (const Icon& i : icons[MenuColumn(mode)])
    if (i.icon == 0)
      DrawLevelIcons(menu);
    else
      DrawMenuIcon(menu, i.icon, i.y + (i.icon == 7 ? RowsBelowHintShift(mode) : 0));
}

void DrawMenuIcon(TImage& menu, int icon, int y) {
  if (icon == kPrintIcon || icon == kHintIcon) {
    PaintPiece(menu, icon == kPrintIcon ? "Drukarka" : "Zarowka", QRect(0, 0, 28, 28), 10, y);
    return;
  }
  const int left = icon <= 8 ? 28 * (icon - 1) + 1 : 28 * (icon - 1) - 1;
  PaintPiece(menu, "Ikonki", QRect(left, 0, 28, 28), 10, y);
}

void DrawLevelIcon(TImage& menu, int level, int y) {
  PaintPiece(menu, "Poziomy", QRect(23 * (level - 1), 0, 23, 23), 23 + level, y);
}

void DrawLevelIcons(TImage& menu) {
  // The icons are 23 pixels tall but only 20 apart, so each covers the last three rows of the one
  // above; drawing them in another order changes the picture.
  DrawLevelIcon(menu, 1, 55);
  DrawLevelIcon(menu, 2, 75);
  DrawLevelIcon(menu, 3, 95);
}
