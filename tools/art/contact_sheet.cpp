// The contact sheet: the window put together the way the game shows it in two
// menu modes, then every picture at its own size and the small ones enlarged
// without smoothing, so single pixels can be judged. It is for looking at
// only and is never embedded.
#include <QPainter>
#include <algorithm>
#include <map>
#include <string_view>

#include "art.h"
#include "paint_kit.h"

namespace {

using Pictures = std::map<QString, QImage>;

// Positions count from the menu's top left corner, not the window's. The text is UTF-8 and is
// decoded when painted.
struct Caption {
  const char* text;
  int x;
  int y;
  bool greyed;
};

// Here picture is a key of the Pictures map, cut is the part taken from that picture, and at is
// its place relative to the menu.
struct Piece {
  const char* picture;
  QRect cut;
  QPoint at;
};

// The menu pieces of two modes, placed as the side menu places them.
QRect Heading(int k) {
  return QRect(0, 15 * (k - 1), 162, 15);
}
QRect Lamp(int k) {
  return QRect(23 * (k - 1), 0, 23, 23);
}
// The same rule as CutLeft in command_icons.cpp, with k from 1 to 10; if the two differ, slivers
// of neighbouring icons show.
QRect Icon(int k) {
  return QRect(k <= 8 ? 28 * (k - 1) + 1 : 28 * (k - 1) - 1, 0, 28, 28);
}

// Pieces are drawn in list order. The lamps are 23 high but only 20 apart, so each covers the last
// three rows of the one above. Heading 4 starts at x = 40 and is 162 wide, so it runs past the
// menu's right edge, where Window clips it.
std::vector<Piece> GameMenu() {
  return {{"Teksty", Heading(1), {0, 5}},   {"Teksty", Heading(2), {0, 155}},
          {"Teksty", Heading(3), {0, 175}}, {"Teksty", Heading(4), {40, 200}},
          {"Ikonki", Icon(1), {10, 25}},    {"Poziomy", Lamp(1), {24, 55}},
          {"Poziomy", Lamp(2), {25, 75}},   {"Poziomy", Lamp(3), {26, 95}},
          {"Ikonki", Icon(2), {10, 120}},   {"Ikonki", Icon(7), {10, 195}}};
}

std::vector<Piece> AssistFileMenu() {
  return {{"Teksty", Heading(1), {0, 5}},   {"Teksty", Heading(2), {0, 25}},
          {"Teksty", Heading(3), {0, 200}}, {"Teksty", Heading(4), {40, 288}},
          {"Ikonki", Icon(3), {10, 45}},    {"Ikonki", Icon(4), {10, 75}},
          {"Ikonki", Icon(5), {10, 105}},   {"Ikonki", Icon(6), {10, 135}},
          {"Ikonki", Icon(10), {10, 168}},  {"Ikonki", Icon(9), {10, 215}},
          {"Ikonki", Icon(8), {10, 245}},   {"Ikonki", Icon(7), {10, 280}}};
}

const std::vector<Caption> kGameCaptions = {{"Nowa gra", 50, 33, false},
                                            {"Łatwa", 55, 58, false},
                                            {"Trudniejsza", 55, 78, false},
                                            {"Trudna", 55, 98, false},
                                            {"Od początku", 50, 125, true}};

// Captions are matched to icons by position alone: the icon at y = 45 has its text at 52. Moving a
// piece in AssistFileMenu means moving its caption here as well. Icon 7 has none, since heading 4
// stands beside it.
const std::vector<Caption> kAssistCaptions = {
    {"Nowa plansza", 50, 52, false},        {"Blokuj wstawione", 50, 82, false},
    {"Szukaj rozwiązania", 50, 112, false}, {"Pokaż zakładki", 50, 142, true},
    {"Wstaw zakładkę", 50, 175, false},     {"Zapisz planszę", 50, 220, false},
    {"Wczytaj planszę", 50, 250, false}};

void PaintCaption(QPainter& p, const Caption& caption, QPoint menu) {
  const QPainterPath text =
      kit::TextPath(QString::fromUtf8(caption.text), kit::Face::SansBold, 11.5)
          .translated(menu.x() + caption.x, menu.y() + caption.y + 10.5);
  // The white copy, one pixel down and to the right, must go under the grey one; it shows as a
  // light edge that makes the text look engraved.
  if (caption.greyed) {
    p.fillPath(text.translated(1, 1), Qt::white);
    p.fillPath(text, QColor(160, 160, 160));
  } else {
    p.fillPath(text, QColor(kit::kMaroon));
  }
}

// A cell of the board picture at (column, row), counted from 1.
QPoint CellAt(int column, int row) {
  // kCellOrigin serves both axes, but the rows of the board picture lie 18 pixels lower. Cell (6,
  // 5) is therefore at (195, 162 + 18) = (195, 180). Arguments outside 1 to 9 would read past the
  // array.
  return {kCellOrigin[column - 1], kCellOrigin[row - 1] + 18};
}

// Digits run from 1 to 9, and digit 5 takes columns 120 to 149. A name that is not in the map
// makes at() throw.
QImage Sprite(const Pictures& pictures, const char* strip, int digit) {
  return pictures.at(strip).copy(30 * (digit - 1), 0, 30, 30);
}

// A game in progress: givens in red, the player's digits in bronze, the
// cursor in blue, the palette open beside it and a bookmark message.
QImage PlayingBoard(const Pictures& pictures) {
  QImage board = pictures.at("Plansza");
  QPainter p(&board);
  // Row by row from the top left; a dot is an empty cell.
  constexpr std::string_view givens =
      "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
  constexpr std::string_view player =
      "..4.........7...........2......1......................3..................4.......";
  // A dropped or extra character would shift every later digit to a wrong cell, so a wrong length
  // stops the build.
  static_assert(givens.size() == 81 && player.size() == 81);
  // Index 2 gives row 1, column 3, where the player's 4 stands. Where both strings hold a digit,
  // only the given is drawn.
  for (int i = 0; i < 81; ++i) {
    const int row = i / 9 + 1;
    const int column = i % 9 + 1;
    if (givens[i] != '.') {
      p.drawImage(CellAt(column, row), Sprite(pictures, "CyfryRed", givens[i] - '0'));
    } else if (player[i] != '.') {
      p.drawImage(CellAt(column, row), Sprite(pictures, "CyfryBronz", player[i] - '0'));
    }
  }
  const QPoint cursor = CellAt(6, 5);
  p.setPen(QColor(0, 0, 255));
  // With a one-pixel pen drawRect covers one pixel more than the size it is given, so 27 makes a
  // frame 28 pixels wide, one pixel inside the 30-pixel cell on each side.
  p.drawRect(cursor.x() + 1, cursor.y() + 1, 27, 27);
  const QPoint clash = CellAt(2, 2);
  p.setPen(QColor(255, 0, 0));
  p.drawRect(clash.x() + 1, clash.y() + 1, 27, 27);
  return board;
}

QImage Palette(const Pictures& pictures) {
  QImage palette = pictures.at("TloHelp");
  QPainter p(&palette);
  // Entry 0 is a filler so that the digit itself is the index. The true entries, 1, 3, 6 and 8,
  // appear in grey.
  const bool excluded[10] = {false, true, false, true, false, false, true, false, true, false};
  for (int d = 1; d <= 9; ++d) {
    // Digit 6 lands in the third column of the second row, at (69, 36).
    const QPoint at(((d - 1) % 3) * 33 + 3, ((d - 1) / 3) * 33 + 3);
    p.drawImage(at, Sprite(pictures, excluded[d] ? "CyfrySzare" : "CyfryBronz", d));
  }
  return palette;
}

QImage Window(const Pictures& pictures, const std::vector<Piece>& menu,
              const std::vector<Caption>& captions, const QImage& board, bool playing) {
  QImage window = pictures.at("Tlo");
  QPainter p(&window);
  const QPoint menuAt(38, 88);
  p.setClipRect(QRect(menuAt, QSize(162, 331)));
  p.drawImage(menuAt, pictures.at("TloMenu"));
  for (const Piece& piece : menu) {
    p.drawImage(menuAt + piece.at, pictures.at(piece.picture).copy(piece.cut));
  }
  p.setRenderHint(QPainter::Antialiasing);
  for (const Caption& caption : captions) PaintCaption(p, caption, menuAt);
  // The board and the status text lie outside the menu, so the clip has to be lifted before they
  // are drawn.
  p.setClipping(false);
  // The same place as kBoardX and kBoardY in board_art.cpp, which the metal of the board's frame
  // follows; the two must change together.
  p.drawImage(298, 54, board);
  if (playing) {
    // The place works out to (498, 254), on top of the board, so the palette must be drawn after
    // it.
    p.drawImage(298 + 200 - 10 + 10, 54 + 190 + 10, Palette(pictures));
    const QPainterPath status =
        kit::TextPath(QString::fromUtf8("Zakładka nr 2 wstawiono"), kit::Face::Sans, 11)
            .translated(72, 466);
    p.fillPath(status, Qt::white);
  }
  return window;
}

QImage Enlarged(const QImage& image, int factor) {
  return image.scaled(image.size() * factor);  // unsmoothed, so pixels stay square
}

}  // namespace

QImage DrawContactSheet(const std::vector<NamedPicture>& list) {
  Pictures pictures;
  // If a name occurs twice, the later picture is used in the windows, though both still get a
  // tile. The windows need all the names they look up; a missing one throws.
  for (const NamedPicture& picture : list) pictures[picture.name] = picture.image;
  struct Tile {
    QString name;
    QImage image;
  };
  std::vector<Tile> tiles = {
      {"okno: gra",
       Window(pictures, GameMenu(), kGameCaptions, pictures.at("PlanszaStart"), false)},
      {"okno: pomocnik, edycja",
       Window(pictures, AssistFileMenu(), kAssistCaptions, PlayingBoard(pictures), true)},
  };
  for (const NamedPicture& picture : list) {
    const int longest = std::max(picture.image.width(), picture.image.height());
    const int shortest = std::min(picture.image.width(), picture.image.height());
    // A 30 x 30 sprite is enlarged 6 times and the 102 x 102 palette 4 times. A 270 x 30 strip
    // gets 3 for its small height, and the 352 x 387 board stays at 1.
    const int factor = longest <= 40                      ? 6
                       : longest <= 120                   ? 4
                       : longest <= 200 || shortest <= 60 ? 3
                                                          : 1;
    tiles.push_back({factor > 1 ? QString("%1 x%2").arg(picture.name).arg(factor) : picture.name,
                     Enlarged(picture.image, factor)});
  }
  // Shelf packing, left to right, rows as tall as their tallest tile.
  constexpr int kSheetWidth = 1460;
  constexpr int kPad = 14;
  constexpr int kLabel = 18;
  std::vector<QPoint> places;
  int x = kPad;
  int y = kPad;
  int shelf = 0;
  for (const Tile& tile : tiles) {
    // The two 700-pixel windows start at 14 and 728 and fill the first shelf, as 728 + 700 is
    // within 1446. A picture wider than 1432 would still be placed at the left and be cut off by
    // the sheet's edge.
    if (x + tile.image.width() > kSheetWidth - kPad) {
      x = kPad;
      y += shelf + kLabel + kPad;
      shelf = 0;
    }
    // The place is the top of the label; the picture goes kLabel lower, which is why each shelf
    // step adds kLabel to the tallest picture.
    places.emplace_back(x, y);
    x += tile.image.width() + kPad;
    shelf = std::max(shelf, tile.image.height());
  }
  // The height is known only once every tile has a place, so placing and painting are separate
  // passes that share the same index.
  QImage sheet(kSheetWidth, y + shelf + kLabel + kPad, QImage::Format_RGB32);
  sheet.fill(QColor(96, 100, 108));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);
  for (size_t i = 0; i < tiles.size(); ++i) {
    p.drawImage(places[i] + QPoint(0, kLabel), tiles[i].image);
    p.fillPath(kit::TextPath(tiles[i].name, kit::Face::SansBold, 12)
                   .translated(places[i].x(), places[i].y() + 13),
               Qt::white);
  }
  return sheet;
}
