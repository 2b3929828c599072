// The pictures of the game, one drawing function each, at their exact sizes,
// and the pixel geometry they share with the painter.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

// Top-left pixels of the cell interiors of the board pictures, columns and
// rows alike: 33 apart inside a box, 36 across a box boundary.
inline constexpr int kCellOrigin[9] = {27, 60, 93, 129, 162, 195, 231, 264, 297};
inline constexpr int kCellSize = 30;

// Board pictures, 352x387, and the palette grid, 102x102 (board_art.cpp).
QImage DrawBoard();
QImage DrawStartBoard();
QImage DrawPaletteGrid();
// The board's frame and light field without the grid, as the window shows it
// around the board; x and y are the plate's place in the window.
QImage DrawBoardPlate(int x, int y);

// Digit sprites (digit_art.cpp): strips 270x30 and the empty cell 30x30, all
// on the cell colour.
enum class DigitStyle { Red, Bronze, Grey };
QImage DrawDigitStrip(DigitStyle style);
QImage DrawEmptyCell();
// One glyph with its shadow on a transparent 30x30 square.
QImage DrawDigitLayer(DigitStyle style, int digit);

// Side menu pieces (menu_art.cpp).
QImage DrawMenuBackground();  // 162x331
QImage DrawHeadings();        // 162x60
QImage DrawLevelLamps();      // 69x23
QImage DrawCommandIcons();    // 280x28 (command_icons.cpp)
QImage DrawPrintIcon();       // 28x28, "Drukuj" (command_icons.cpp)
QImage DrawHintIcon();        // 28x28, "Podpowiedź (H)" (command_icons.cpp)

// Window pictures (window_art.cpp, panel_art.cpp).
QImage DrawWindow();           // 700x500
QImage DrawRequestPanel();     // 200x100
QImage DrawCongratulations();  // 200x200
QImage DrawBookmarkPanel();    // 110x150

// The program icon at size x size (app_icon.cpp).
QImage DrawAppIcon(int size);

// Every picture side by side with its name, the small ones enlarged, and the
// window put together as the game shows it (contact_sheet.cpp).
struct NamedPicture {
  QString name;
  QImage image;
};
QImage DrawContactSheet(const std::vector<NamedPicture>& pictures);
