// The device-pixel layout table and the mapping through it; see layout.h.
#include "platform/layout.h"

#include <cmath>

namespace {

constexpr int kCell = 30;  // a cell interior in logical pixels

// At the whole factors every number is the 100 % one times the factor, so
// 200 % and 300 % are the 100 % picture pixel for pixel. Between them the
// cells are the factor's share of 30 pixels, and the lines make up the rest
// of the board's span (300 pixels at 100 %) as closely as whole rings allow.
constexpr std::array<TFactorLayout, 7> kLayouts{{
    {1.0, 30, 1, 1, 4},
    {1.25, 37, 1, 2, 7},
    {1.5, 45, 1, 2, 8},
    {1.75, 53, 2, 1, 5},
    {2.0, 60, 2, 2, 8},
    {2.5, 75, 3, 2, 8},
    {3.0, 90, 3, 3, 12},
}};

constexpr int kPaletteSide = 102;

// Where the cells of an axis stand.
struct Cells {
  int count = 0;
  int logical[9] = {};
  int device[9] = {};
};

Cells MakeCells(TAxis axis, double factor) {
  const TFactorLayout& l = LayoutOf(factor);
  Cells c;
  switch (axis) {
    case TAxis::Plain: return c;
    case TAxis::BoardColumns:
    case TAxis::BoardRows: {
      c.count = 9;
      const int first = axis == TAxis::BoardColumns ? 27 : 45;
      c.logical[0] = first;
      c.device[0] = DevicePixels(factor, first);
      for (int i = 1; i < 9; ++i) {
        const bool acrossBoxes = i % 3 == 0;
        c.logical[i] = c.logical[i - 1] + kCell + (acrossBoxes ? 6 : 3);
        c.device[i] = c.device[i - 1] + l.cell + (acrossBoxes ? l.ThickLine() : l.ThinLine());
      }
      return c;
    }
    case TAxis::Palette: {
      c.count = 3;
      // The palette's square is its rounded size; what its cells and inner
      // lines leave is the frame, the odd pixel on the far side.
      const int side = DevicePixels(factor, kPaletteSide);
      const int edge = (side - 3 * l.cell - 2 * l.ThinLine()) / 2;
      for (int i = 0; i < 3; ++i) {
        c.logical[i] = 3 + i * (kCell + 3);
        c.device[i] = edge + i * (l.cell + l.ThinLine());
      }
      return c;
    }
    case TAxis::Strip:
      c.count = 9;
      for (int i = 0; i < 9; ++i) {
        c.logical[i] = i * kCell;
        c.device[i] = i * l.cell;
      }
      return c;
  }
  return c;
}

constexpr int kAxes = int(TAxis::Strip) + 1;

// A surface maps the corners of every stroke it draws through its axes, so
// the cells of the supported factors are worked out once.
const Cells& CellsOf(TAxis axis, double factor) {
  static const auto made = [] {
    std::array<std::array<Cells, kAxes>, kLayouts.size()> table;
    for (size_t i = 0; i < kLayouts.size(); ++i)
      for (int a = 0; a < kAxes; ++a) table[i][a] = MakeCells(TAxis(a), kLayouts[i].factor);
    return table;
  }();
  for (size_t i = 0; i < kLayouts.size(); ++i)
    if (kLayouts[i].factor == factor) return made[i][int(axis)];
  thread_local Cells other;
  other = MakeCells(axis, factor);
  return other;
}

int Shared(int part, int whole, int deviceWhole) {
  return static_cast<int>(std::floor(double(part) * deviceWhole / whole + 0.5));
}

// Inside a cell: the ring and the frame inside it, a ring's width each from
// either edge, and the interior between them shared out evenly.
int InsideCell(const TFactorLayout& l, int k) {
  if (k <= 2) return k * l.ring;
  if (k >= kCell - 2) return l.cell - (kCell - k) * l.ring;
  return 2 * l.ring + Shared(k - 2, kCell - 4, l.cell - 4 * l.ring);
}

}  // namespace

const std::array<TFactorLayout, 7>& FactorLayouts() {
  return kLayouts;
}

double NearestFactor(double asked) {
  double best = kLayouts.front().factor;
  for (const TFactorLayout& l : kLayouts)
    if (std::abs(l.factor - asked) <= std::abs(best - asked) + 1e-9) best = l.factor;
  return best;
}

const TFactorLayout& LayoutOf(double factor) {
  for (const TFactorLayout& l : kLayouts)
    if (l.factor == factor) return l;
  const double nearest = NearestFactor(factor);
  for (const TFactorLayout& l : kLayouts)
    if (l.factor == nearest) return l;
  return kLayouts.front();
}

QString ArtFolder(double factor) {
  const double f = NearestFactor(factor);
  if (f == 1.0) return {};
  return QString::number(f) + "x";
}

int DevicePixels(double factor, int logical) {
  return static_cast<int>(std::floor(logical * factor + 0.5));
}

QSize DeviceSize(double factor, QSize logical) {
  return {DevicePixels(factor, logical.width()), DevicePixels(factor, logical.height())};
}

int ToDevice(TAxis axis, double factor, int logical) {
  // At the whole factors the table is the 100 % one times the factor, and so
  // is every position on it.
  if (factor == 1.0 || factor == 2.0 || factor == 3.0) return logical * static_cast<int>(factor);
  const Cells& c = CellsOf(axis, factor);
  if (c.count == 0) return DevicePixels(factor, logical);
  const TFactorLayout& l = LayoutOf(factor);
  if (logical < c.logical[0]) return c.device[0] - DevicePixels(factor, c.logical[0] - logical);
  for (int i = 0; i < c.count; ++i) {
    const int inCell = logical - c.logical[i];
    if (inCell <= kCell) return c.device[i] + InsideCell(l, inCell);
    if (i + 1 < c.count && logical < c.logical[i + 1]) {
      const int gap = c.logical[i + 1] - c.logical[i] - kCell;
      const int deviceGap = c.device[i + 1] - c.device[i] - l.cell;
      return c.device[i] + l.cell + Shared(inCell - kCell, gap, deviceGap);
    }
  }
  const int last = c.count - 1;
  return c.device[last] + l.cell + DevicePixels(factor, logical - c.logical[last] - kCell);
}

int ToLogical(TAxis axis, double factor, int device) {
  // The mapping rises with the logical position and never by less than one
  // device pixel a step, so the answer is a step or two from the plain guess.
  int l = static_cast<int>(std::floor(device / factor));
  while (ToDevice(axis, factor, l + 1) <= device) ++l;
  while (ToDevice(axis, factor, l) > device) --l;
  return l;
}

QRect DeviceRect(TAxis columns, TAxis rows, double factor, const QRect& logical) {
  const int left = ToDevice(columns, factor, logical.left());
  const int top = ToDevice(rows, factor, logical.top());
  return {left, top, ToDevice(columns, factor, logical.left() + logical.width()) - left,
          ToDevice(rows, factor, logical.top() + logical.height()) - top};
}

int DeviceCellOrigin(TAxis axis, double factor, int index) {
  return CellsOf(axis, factor).device[index];
}

int LogicalCellOrigin(TAxis axis, int index) {
  return CellsOf(axis, 1.0).logical[index];
}

QPoint PressedDevicePixel(double factor, QPointF windowPosition) {
  // Qt's division leaves the product a hair below the whole pixel at times.
  constexpr double kHair = 1e-3;
  return {static_cast<int>(std::floor(windowPosition.x() * factor + kHair)),
          static_cast<int>(std::floor(windowPosition.y() * factor + kHair))};
}
