// The six clearing sweeps, step for step.
#include "render/sweeps.h"

#include "platform/waits.h"
#include "render/painter.h"

void PlaySweep(TImage& board, int kind) {
  // The whole list of steps is built before the first cell is blanked.
  for (const TClearStep& step : SweepSteps(kind)) ClearStep(board, step);
}

void ClearStep(TImage& board, const TClearStep& cells) {
  for (TCellPos pos : cells) DrawEmptyCell(board, pos);
  // Messages are handled after the drawing and before the wait, so that the step can show while
  // the wait runs.
  ProcessMessages();
  // A sweep of 81 single cells asks for 2430 ms of waiting in all, a corner sweep of 45 steps for
  // 1350.
  Wait(30);
}

TSweep SweepSteps(int k) {
  switch (k) {
    case 1: return SweepByColumns();
    case 2: return SweepByRows();
    case 3: return SpiralInward();
    case 4: return SpiralOutward();
    case 5: return SweepFromTopLeft();
    default: return SweepFromBottomRight();
  }
}

// Both ends are included, and each cell becomes a step of its own.
void BlankRowRightward(TSweep& sweep, int a, int b, int row) {
  for (int x = a; x <= b; ++x) sweep.push_back({{x, row}});
}

// Here a is the larger end; the run goes down to b.
void BlankRowLeftward(TSweep& sweep, int a, int b, int row) {
  for (int x = a; x >= b; --x) sweep.push_back({{x, row}});
}

void BlankColumnDownward(TSweep& sweep, int a, int b, int column) {
  for (int y = a; y <= b; ++y) sweep.push_back({{column, y}});
}

void BlankColumnUpward(TSweep& sweep, int a, int b, int column) {
  for (int y = a; y >= b; --y) sweep.push_back({{column, y}});
}

TSweep SweepByColumns() {
  TSweep s;
  // Odd columns run down and even ones up, so the path never jumps: (1, 9) is followed by (2, 9).
  for (int x = 1; x <= 9; ++x)
    if (x % 2)
      BlankColumnDownward(s, 1, 9, x);
    else
      BlankColumnUpward(s, 9, 1, x);
  return s;
}

TSweep SweepByRows() {
  TSweep s;
  for (int y = 1; y <= 9; ++y)
    if (y % 2)
      BlankRowRightward(s, 1, 9, y);
    else
      BlankRowLeftward(s, 9, 1, y);
  return s;
}

TSweep SpiralInward() {
  TSweep s;
  // Ring r spans r to 10 - r. Each run leaves out the corner already blanked, so ring 1 takes 9 +
  // 8 + 8 + 7 = 32 steps and no cell comes twice.
  for (int r = 1; r <= 9 / 2; ++r) {
    BlankRowRightward(s, r, 10 - r, r);
    BlankColumnDownward(s, r + 1, 10 - r, 10 - r);
    BlankRowLeftward(s, 9 - r, r, 10 - r);
    BlankColumnUpward(s, 9 - r, r + 1, r);
  }
  // The four rings leave out the centre.
  s.push_back({{5, 5}});
  return s;
}

TSweep SpiralOutward() {
  TSweep s{{{5, 5}}};
  for (int r = 4; r >= 1; --r) {
    // Starting at r + 1 leaves the corner (r, r) to the last upward run, which ends next to the
    // following ring's start: (4, 4), then (4, 3).
    BlankRowRightward(s, r + 1, 10 - r, r);
    BlankColumnDownward(s, r + 1, 10 - r, 10 - r);
    BlankRowLeftward(s, 9 - r, r, 10 - r);
    BlankColumnUpward(s, 9 - r, r, r);
  }
  return s;
}

TSweep SweepFromTopLeft() {
  TSweep s;
  // Each step pairs a cell with its mirror across the main diagonal; when i equals j, the same
  // cell is listed twice.
  for (int i = 1; i <= 9; ++i)
    for (int j = 1; j <= i; ++j) s.push_back({{i, j}, {j, i}});
  return s;
}

TSweep SweepFromBottomRight() {
  TSweep s;
  // The first step is (9, 9) and the last (1, 1).
  for (int i = 9; i >= 1; --i)
    for (int j = 9; j >= i; --j) s.push_back({{i, j}, {j, i}});
  return s;
}
