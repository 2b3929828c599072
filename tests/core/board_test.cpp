// The board image is the file format: these tests pin its bytes.
#include "board.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

const uint8_t* Bytes(const TBoard& b) {
  return reinterpret_cast<const uint8_t*>(&b);
}

class BoardModel : public ::testing::Test {
 protected:
  // Board, StartBoard and FilledCount are shared globals, so each test begins from a reset model.
  void SetUp() override { ResetBoardModel(); }
};

TEST_F(BoardModel, EmptyBoardIs648ZeroBytes) {
  // 81 cells of 8 bytes; a wrong size stops the test before the byte loop.
  ASSERT_EQ(sizeof(TBoard), 648u);
  for (size_t i = 0; i < sizeof(TBoard); ++i) ASSERT_EQ(Bytes(Board)[i], 0) << i;
}

TEST_F(BoardModel, CellsSitColumnMajor) {
  struct Case {
    int x, y;
    size_t offset;
  };
  // The offset is 72 * (x - 1) + 8 * (y - 1): for (9, 9), 576 + 64 = 640.
  for (const Case c : {Case{1, 1, 0}, Case{1, 2, 8}, Case{2, 1, 72}, Case{9, 9, 640}}) {
    Board = TBoard{};
    // Four different bytes show the order too: the lowest comes first.
    Board(c.x, c.y).Value = 0x01020304;
    EXPECT_EQ(Bytes(Board)[c.offset], 0x04) << c.x << "," << c.y;
    EXPECT_EQ(Bytes(Board)[c.offset + 3], 0x01) << c.x << "," << c.y;
  }
}

TEST_F(BoardModel, GivenFiveAtColumnTwoRowOne) {
  Board(2, 1) = TCell{5, 1, 1, {0, 0}};
  const uint8_t expected[8] = {5, 0, 0, 0, 1, 1, 0, 0};
  EXPECT_EQ(std::memcmp(Bytes(Board) + 72, expected, 8), 0);
}

TEST_F(BoardModel, AlignmentBytesTravelWithCopies) {
  Board(3, 4).Align[0] = 0xAB;
  Board(3, 4).Align[1] = 0xCD;
  StartBoard = Board;
  TBookmark mark{Board, 3, 4, {}};
  // Clearing the board here proves that the bytes checked below came back from the bookmark's
  // copy.
  Board = TBoard{};
  Board = mark.Board;
  EXPECT_EQ(StartBoard(3, 4).Align[1], 0xCD);
  EXPECT_EQ(Board(3, 4).Align[0], 0xAB);
}

TEST_F(BoardModel, ClearBoardKeepsAlignmentAndCount) {
  Board(5, 5) = TCell{7, 1, 1, {9, 9}};
  FilledCount = 40;
  // The count is left at 40 though the cells are now empty, so a caller that needs it right must
  // set it itself.
  ClearBoard();
  EXPECT_EQ(Board(5, 5).Value, 0);
  EXPECT_EQ(Board(5, 5).Given, 0);
  EXPECT_EQ(Board(5, 5).Filled, 0);
  EXPECT_EQ(Board(5, 5).Align[0], 9);
  EXPECT_EQ(FilledCount, 40);
}

TEST(BookmarkName, CutToFifteenCharacters) {
  TShortName name;
  name.Assign("Zrzut [3]");
  EXPECT_EQ(name.Text(), "Zrzut [3]");
  // 21 characters go in; the first 15 stay, and the closing bracket is lost.
  name.Assign("Zrzut [1234567890123]");
  EXPECT_EQ(name.Text(), "Zrzut [12345678");
  EXPECT_EQ(name.Length, 15);
}

}  // namespace
