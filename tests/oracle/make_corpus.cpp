// Writes puzzles that qqwing generates at one difficulty, one line of 81
// characters each, from a seed of its own: the oracle tests' corpus
// (tests/oracle/qqwing_*.txt) is made by running this once per difficulty.
//   qqwing_corpus DIFFICULTY COUNT SEED   (DIFFICULTY: 1 simple .. 4 expert)
#include <cstdio>
#include <cstdlib>
#include <qqwing.hpp>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s DIFFICULTY COUNT SEED\n", argv[0]);
    return 2;
  }
  const int difficulty = std::atoi(argv[1]), count = std::atoi(argv[2]);
  std::srand(static_cast<unsigned>(std::atoi(argv[3])));
  for (int made = 0; made < count;) {
    qqwing::SudokuBoard board;
    board.setRecordHistory(true);
    board.generatePuzzle();
    board.solve();
    if (board.getDifficulty() != difficulty) continue;
    const int* cells = board.getPuzzle();
    char line[82];
    for (int i = 0; i < 81; ++i) line[i] = cells[i] ? static_cast<char>('0' + cells[i]) : '.';
    line[81] = '\0';
    std::printf("%s\n", line);
    ++made;
  }
}
