// Where the game's logical pixels fall on the device pixels of a screen of
// each supported factor, as pure functions of the factor.
//
// The board is drawn in 30-pixel cells with one-pixel rings, 33 apart inside
// a box and 36 across one. At 125 %, 150 % or 175 % those numbers times the
// factor fall between device pixels, so each factor has a layout of its own
// in whole device pixels, held in one table: every cell interior the same
// size, every line inside a box as wide as every other, every line between
// boxes too, every ring whole. The art tool draws the board, the palette and
// the digit strips by this table and the image surface maps its strokes and
// presses through it, so a press lands in the cell drawn under it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>

// One supported factor's device pixels.
struct TFactorLayout {
  double factor;
  int cell;      // the side of a cell interior, on the board, the palette and the strips
  int ring;      // a cell's dark ring; also the width of a frame drawn inside a cell
  int thinGap;   // light pixels between the rings of two cells of one box
  int thickGap;  // light pixels between the rings of two cells of neighbouring boxes

  int ThinLine() const { return 2 * ring + thinGap; }
  int ThickLine() const { return 2 * ring + thickGap; }
};

// 100 %, 125 %, 150 %, 175 %, 200 %, 250 % and 300 %, in that order.
const std::array<TFactorLayout, 7>& FactorLayouts();
// The supported factor nearest to asked (ties go to the larger one); below
// 100 % it is 100 %, above 300 % it is 300 %.
double NearestFactor(double asked);
// The layout of the supported factor nearest to factor.
const TFactorLayout& LayoutOf(double factor);
// The folder below "pictures" and "sprites" that holds a factor's art set:
// empty at 100 %, "2x" at 200 %, "1.25x", "1.5x", ... for the others.
QString ArtFolder(double factor);

// A length or position of logical pixels in device pixels, rounded half up:
// what surfaces, pictures and widgets outside the grid are measured in.
int DevicePixels(double factor, int logical);
QSize DeviceSize(double factor, QSize logical);

// The axes a surface can be laid out on. A plain axis rounds; the others
// carry cells of 30 logical pixels that land on the layout's cells exactly.
enum class TAxis {
  Plain,
  BoardColumns,  // cells from x 27, pitches 33 and 36 (the board surface)
  BoardRows,     // cells from y 45
  Palette,       // cells from 3, pitch 33, in a 102-pixel square
  Strip,         // a digit strip: cells side by side from 0, no gaps
};

// The device pixel where a logical position of the axis lands. Inside a
// cell the ring and frame pixels (0 and 1 from either edge) take a ring's
// width each and the rest is shared out evenly; between cells the gap is
// shared out evenly; beyond the cells the axis rounds.
int ToDevice(TAxis axis, double factor, int logical);
// The logical pixel a device pixel of the axis belongs to: the one whose
// device pixels hold it, so what a press hits is what is drawn there.
int ToLogical(TAxis axis, double factor, int device);
// A logical rectangle's device pixels on two axes.
QRect DeviceRect(TAxis columns, TAxis rows, double factor, const QRect& logical);

// The device origin of the index-th cell (0..8; 0..2 for the palette) of an axis.
int DeviceCellOrigin(TAxis axis, double factor, int index);
// The logical origin of the same cell.
int LogicalCellOrigin(TAxis axis, int index);

// The device pixel of the window under a press, from its exact logical
// position in the window: the platform reports presses in device pixels and
// Qt divides them by the factor.
QPoint PressedDevicePixel(double factor, QPointF windowPosition);
