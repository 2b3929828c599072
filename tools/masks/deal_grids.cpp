// Enumerates the generator chain with the core's own steps, in the order
// GenerateSolution applies them. The column swap and the row swap commute, as
// do the band and stack swaps, so one fixed order covers both random orders.
#include "deal_grids.h"

#include "board.h"
#include "generator.h"

namespace {

TPuzzle BoardValues() {
  TPuzzle values{};
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) values[CellIndex(x, y)] = static_cast<uint8_t>(Board(x, y).Value);
  return values;
}

// Calls visit(grid, Board) for every deal grid, in order. start(grid) fills
// Board before the steps run; the steps move whole cells, so whatever start
// writes into Value travels with its cell.
template <typename Start, typename Visit>
void ForEachDeal(Start start, Visit visit) {
  const TBoard saved = Board;
  for (int grid = 1; grid <= 3; ++grid)
    for (int colSwap = 0; colSwap < 9; ++colSwap)
      for (int rowSwap = 0; rowSwap < 9; ++rowSwap)
        for (int bands = 0; bands < 4; ++bands)
          for (int stacks = 0; stacks < 4; ++stacks) {
            start(grid);
            SwapColumnsInStack(colSwap / 3 + 1, colSwap % 3 + 1);
            SwapRowsInBand(rowSwap / 3 + 1, rowSwap % 3 + 1);
            SwapBands(bands);
            SwapStacks(stacks);
            for (int turns = 0; turns < 4; ++turns) {
              visit(grid);
              RotateCounterClockwise();
            }
          }
  Board = saved;
}

}  // namespace

std::vector<TPuzzle> DealGrids() {
  std::vector<TPuzzle> grids;
  grids.reserve(kDealGridCount);
  ForEachDeal(LoadBaseGrid, [&](int) { grids.push_back(BoardValues()); });
  return grids;
}

std::vector<TDealMap> DealMaps() {
  std::vector<TDealMap> maps;
  maps.reserve(kDealGridCount);
  const auto nameCells = [](int grid) {
    LoadBaseGrid(grid);
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y) Board(x, y).Value = CellIndex(x, y);
  };
  ForEachDeal(nameCells, [&](int grid) { maps.push_back({grid, BoardValues()}); });
  return maps;
}

TPuzzle BaseGrid(int g) {
  const TBoard saved = Board;
  LoadBaseGrid(g);
  const TPuzzle values = BoardValues();
  Board = saved;
  return values;
}
