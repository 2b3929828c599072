// The kept game's file: everything a game holds comes back exactly and is
// written back byte for byte, and every kind of damage is refused with its
// own verdict and a default game.
#include "kept_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

namespace {

// A digit for every cell, the same on every run.
int32_t DigitAt(int x, int y) {
  return (3 * (y - 1) + (y - 1) / 3 + (x - 1)) % 9 + 1;
}

// An assistant's game halfway: givens, typed digits, notes, three bookmarks
// and a history with undone steps ahead of the state shown. The start board
// keeps the solution in its open cells, one of them a value a board file may
// carry, and alignment bytes that must travel.
TKeptGame Sample() {
  TKeptGame g;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) {
      const bool given = (x + 2 * y) % 3 == 0;
      g.StartBoard(x, y) = TCell{DigitAt(x, y), uint8_t(given), uint8_t(given), {0, 0}};
      if (given) g.Board(x, y) = g.StartBoard(x, y);
    }
  g.StartBoard(2, 2) = TCell{-7, 0, 0, {0xA5, 0x5A}};
  g.Board(3, 3).Given = 0x37;
  g.LockedBoard = g.Board;
  g.Level = 3;
  g.PlayMode = 3;
  g.MenuMode = 21;
  g.InputEnabled = g.BoardShown = g.NoteMode = true;
  g.MenuFlags[1] = g.MenuFlags[4] = true;
  g.PlayedMs = (int64_t(1) << 33) + 725'123;  // past 32 bits
  g.HintsUsed = 3;
  g.Paused = true;
  g.LitDigit = 7;
  g.HintPlaced = true;
  g.Bests[0] = 4 * 60'000 + 17'250;
  g.Bests[2] = (int64_t(1) << 35) + 9;  // past 32 bits

  TSnapshot s{g.Board, {}, {1, 1}};
  g.History.push_back(s);
  for (int step = 0; step < 24; ++step) {
    const int x = step % 9 + 1, y = (step * 4) % 9 + 1;
    if (step % 3 == 2) {
      s.Notes[NoteIndex(x, y)] ^= uint16_t(1 << (step % 9 + 1));
    } else if (!s.Board(x, y).Given) {
      s.Board(x, y) = s.Board(x, y).Filled ? TCell{} : TCell{DigitAt(x, y), 0, 1, {0, 0}};
    }
    s.Cursor = {x, y};
    g.History.push_back(s);
    if (step % 8 == 7) {
      TBookmark mark{s.Board, x, y, {}};
      mark.Name.Assign("Zrzut [" + std::to_string(g.Bookmarks.size() + 1) + "]");
      g.Bookmarks.push_back(mark);
      g.BookmarkNotes.push_back(s.Notes);
    }
  }
  g.BookmarkCount = int32_t(g.Bookmarks.size());
  g.HistoryAt = 18;
  g.Board = g.History[18].Board;
  g.Notes = g.History[18].Notes;
  g.Cursor = g.History[18].Cursor;
  return g;
}

// Where note mode, the pause, the clock and the aids stand: after the header,
// the modes and the nine flags before them; then note mode, the pause, the
// cursor, three boards, the notes and BookmarkCount; the aids follow the clock.
constexpr size_t kNoteModeAt = 20 + 3 * 4 + 9;
constexpr size_t kPausedAt = kNoteModeAt + 1;
constexpr size_t kClockAt = kPausedAt + 1 + 8 + 3 * 648 + 162 + 4;
constexpr size_t kAidsAt = kClockAt + 12;
constexpr size_t kAidsSize = 2 + 3 * 8;

uint32_t U32At(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | uint8_t(bytes[at + i]);
  return v;
}

void PutU32At(std::string& bytes, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = char(v >> (8 * i));
}

// The trailer as the format defines it: the CRC of the history's states,
// then of everything before them.
uint32_t TrailerOf(const std::string& bytes) {
  const size_t states = U32At(bytes, 16);
  const size_t head = bytes.size() - 4 - states;
  return Crc32c(bytes.substr(head, states) + bytes.substr(0, head));
}

// Writes the lengths and the checksum again, as a file that was written this
// way on purpose would have them; statesGrown bytes were added to the states.
std::string Mended(std::string bytes, int statesGrown = 0) {
  PutU32At(bytes, 12, uint32_t(bytes.size() - 24));
  PutU32At(bytes, 16, uint32_t(int(U32At(bytes, 16)) + statesGrown));
  PutU32At(bytes, bytes.size() - 4, TrailerOf(bytes));
  return bytes;
}

// Bit by bit, as the polynomial defines it.
uint32_t SlowCrc32c(std::string_view bytes) {
  uint32_t c = 0xFFFFFFFFu;
  for (char byte : bytes) {
    c ^= uint8_t(byte);
    for (int k = 0; k < 8; ++k) c = c & 1 ? 0x82F63B78u ^ (c >> 1) : c >> 1;
  }
  return ~c;
}

TEST(KeptGame, CrcIsCastagnolis) {
  EXPECT_EQ(Crc32c("123456789"), 0xE3069283u);
  EXPECT_EQ(Crc32c(""), 0u);
  std::string bytes;
  for (int n = 0; n < 1000; ++n) {
    ASSERT_EQ(Crc32c(bytes), SlowCrc32c(bytes)) << n;
    bytes += char(n * 37 + 11);
  }
}

TEST(KeptGame, HeaderIsMagicVersionLengthAndTheTrailerItsChecksum) {
  const std::string bytes = WriteKeptGame(Sample());
  EXPECT_EQ(bytes.substr(0, 8), std::string("LomizaK\n"));
  EXPECT_EQ(U32At(bytes, 8), 3u);
  EXPECT_EQ(U32At(bytes, 12), bytes.size() - 24);
  EXPECT_EQ(U32At(bytes, bytes.size() - 4), TrailerOf(bytes));
  // Level sits first in the payload, little-endian; the history's count and
  // HistoryAt stand right before its states.
  EXPECT_EQ(U32At(bytes, 20), 3u);
  const size_t head = bytes.size() - 4 - U32At(bytes, 16);
  EXPECT_EQ(U32At(bytes, head - 8), Sample().History.size());
  EXPECT_EQ(U32At(bytes, head - 4), 18u);
  // The clock follows BookmarkCount: the time in play as 64 bits, the hints.
  EXPECT_EQ(U32At(bytes, kClockAt), 725'123u);
  EXPECT_EQ(U32At(bytes, kClockAt + 4), 2u);
  EXPECT_EQ(U32At(bytes, kClockAt + 8), 3u);
  // The pause is the last flag; the lit digit, the hint's digit and the
  // bests of the three levels follow the clock.
  EXPECT_EQ(bytes[kPausedAt], 1);
  EXPECT_EQ(bytes[kAidsAt], 7);
  EXPECT_EQ(bytes[kAidsAt + 1], 1);
  EXPECT_EQ(U32At(bytes, kAidsAt + 2), 4u * 60'000 + 17'250);
  EXPECT_EQ(U32At(bytes, kAidsAt + 10), 0u);
  EXPECT_EQ(U32At(bytes, kAidsAt + 18), 9u);
  EXPECT_EQ(U32At(bytes, kAidsAt + 22), 8u);
}

TEST(KeptGame, RoundTripsExactlyAndWritesBackTheSameBytes) {
  TKeptGame fresh;
  TKeptGame longest = Sample();
  longest.History.resize(kMaxHistory, longest.History.back());
  for (int i = 0; i < kMaxHistory; ++i) longest.History[i].Cursor = {i % 9 + 1, i / 9 % 9 + 1};
  longest.HistoryAt = kMaxHistory - 1;
  longest.PlayedMs = kMaxPlayedMs;
  longest.HintsUsed = kMaxHints;
  TKeptGame fullBookmarks = Sample();
  while (fullBookmarks.Bookmarks.size() < size_t(kMaxBookmarks)) {
    fullBookmarks.Bookmarks.push_back(fullBookmarks.Bookmarks.back());
    fullBookmarks.BookmarkNotes.push_back(fullBookmarks.BookmarkNotes.back());
  }
  fullBookmarks.BookmarkCount = kMaxBookmarks;
  fullBookmarks.Bookmarks.back().Name.Assign("fifteen chars!!");

  for (const TKeptGame& game : {fresh, Sample(), longest, fullBookmarks}) {
    const std::string bytes = WriteKeptGame(game);
    ASSERT_LE(bytes.size(), MaxKeptGameSize());
    const TKeptRead read = ReadKeptGame(bytes);
    ASSERT_EQ(read.Verdict, kvRead);
    EXPECT_TRUE(read.Game == game);
    EXPECT_EQ(WriteKeptGame(read.Game), bytes);
  }
}

// The build before note mode and the clock were kept wrote version 1: the
// same payload without the note mode's byte after the menu flags and without
// the clock after BookmarkCount. Its game comes back with note mode off, no
// time in play and no hints, and is written back as version 2.
TEST(KeptGame, AVersionOneFileReadsWithNoteModeOffAndNoClock) {
  TKeptGame game = Sample();
  game.NoteMode = game.Paused = game.HintPlaced = false;
  game.LitDigit = 0;
  std::fill(std::begin(game.Bests), std::end(game.Bests), 0);
  const std::string whole = WriteKeptGame(game);
  ASSERT_EQ(whole[kNoteModeAt], 0);
  std::string bytes = whole;
  bytes.erase(kClockAt, 12 + kAidsSize).erase(kNoteModeAt, 2);
  PutU32At(bytes, 8, 1);
  const TKeptRead read = ReadKeptGame(Mended(bytes));
  ASSERT_EQ(read.Verdict, kvRead);
  TKeptGame timeless = game;
  timeless.PlayedMs = 0;
  timeless.HintsUsed = 0;
  EXPECT_TRUE(read.Game == timeless);
  EXPECT_EQ(WriteKeptGame(read.Game), WriteKeptGame(timeless));

  // A version 3 file short of either is no version 1 file.
  for (auto [at, length] : {std::pair{kNoteModeAt, size_t(2)}, {kClockAt, size_t(12)}}) {
    bytes = whole;
    bytes.erase(kAidsAt, kAidsSize);
    PutU32At(bytes, 8, 1);
    EXPECT_NE(ReadKeptGame(Mended(bytes.erase(at, length))).Verdict, kvRead) << at;
  }
}

// The build before the pause, the lit digit and the bests wrote version 2:
// no pause's byte after note mode, no aids after the clock. Its game comes
// back unpaused, unlit and with no bests, and is written back as version 3.
TEST(KeptGame, AVersionTwoFileReadsUnpausedUnlitAndWithNoBests) {
  const TKeptGame game = Sample();
  std::string bytes = WriteKeptGame(game);
  bytes.erase(kAidsAt, kAidsSize).erase(kPausedAt, 1);
  PutU32At(bytes, 8, 2);
  const TKeptRead read = ReadKeptGame(Mended(bytes));
  ASSERT_EQ(read.Verdict, kvRead);
  TKeptGame before = game;
  before.Paused = before.HintPlaced = false;
  before.LitDigit = 0;
  std::fill(std::begin(before.Bests), std::end(before.Bests), 0);
  EXPECT_TRUE(read.Game == before);
  EXPECT_EQ(WriteKeptGame(read.Game), WriteKeptGame(before));

  // A version 3 file called 2 is no version 2 file.
  bytes = WriteKeptGame(game);
  PutU32At(bytes, 8, 2);
  EXPECT_NE(ReadKeptGame(Mended(bytes)).Verdict, kvRead);
}

TEST(KeptGame, EqualityLooksAtEveryPart) {
  const TKeptGame base = Sample();
  const std::function<void(TKeptGame&)> changes[] = {
      [](TKeptGame& g) { g.StartBoard(2, 2).Align[1] ^= 1; },
      [](TKeptGame& g) { g.Notes[80] ^= 2; },
      [](TKeptGame& g) { g.MenuFlags[5] = true; },
      [](TKeptGame& g) { g.NoteMode = false; },
      [](TKeptGame& g) { g.Bookmarks[1].Name.Chars[14] = 'x'; },
      [](TKeptGame& g) { g.BookmarkNotes[0][0] ^= 4; },
      [](TKeptGame& g) { g.History[3].Notes[40] ^= 8; },
      [](TKeptGame& g) { g.History[7].Cursor.Y ^= 1; },
      [](TKeptGame& g) { g.HistoryAt = 2; },
      [](TKeptGame& g) { g.PlayedMs += int64_t(1) << 40; },
      [](TKeptGame& g) { g.HintsUsed = 0; },
      [](TKeptGame& g) { g.Paused = false; },
      [](TKeptGame& g) { g.LitDigit = 1; },
      [](TKeptGame& g) { g.HintPlaced = false; },
      [](TKeptGame& g) { g.Bests[1] = 1; },
  };
  for (const auto& change : changes) {
    TKeptGame g = base;
    change(g);
    EXPECT_FALSE(g == base);
    const TKeptRead read = ReadKeptGame(WriteKeptGame(g));
    ASSERT_EQ(read.Verdict, kvRead);
    EXPECT_TRUE(read.Game == g);
  }
}

// Values out of range are written as they stand; the reader refuses each.
TEST(KeptGame, ValuesOutOfRangeAreRefused) {
  const std::function<void(TKeptGame&)> breaks[] = {
      [](TKeptGame& g) { g.Level = 0; },
      [](TKeptGame& g) { g.Level = 4; },
      [](TKeptGame& g) { g.PlayMode = -1; },
      [](TKeptGame& g) { g.PlayMode = 4; },
      [](TKeptGame& g) { g.MenuMode = 3; },
      [](TKeptGame& g) { g.MenuMode = 0; },
      [](TKeptGame& g) {
        g.Cursor = {0, 5};
      },
      [](TKeptGame& g) {
        g.Cursor = {10, 1};
      },
      [](TKeptGame& g) {
        g.Board(4, 4) = TCell{10, 1, 1, {0, 0}};
      },
      [](TKeptGame& g) {
        g.Board(4, 4) = TCell{0, 0, 1, {0, 0}};
      },
      [](TKeptGame& g) {
        g.StartBoard(9, 9) = TCell{-1, 1, 0, {0, 0}};
      },
      [](TKeptGame& g) {
        g.LockedBoard(1, 9) = TCell{1 << 24, 0, 2, {0, 0}};
      },
      [](TKeptGame& g) { g.Notes[7] = 1; },
      [](TKeptGame& g) { g.Notes[7] = 1 << 10; },
      [](TKeptGame& g) { g.BookmarkCount = 4; },
      [](TKeptGame& g) { g.BookmarkCount = -1; },
      [](TKeptGame& g) { g.BookmarkNotes.pop_back(); },
      [](TKeptGame& g) {
        while (g.Bookmarks.size() < 6) {
          g.Bookmarks.push_back(g.Bookmarks[0]);
          g.BookmarkNotes.push_back(g.BookmarkNotes[0]);
        }
        g.BookmarkCount = 6;
      },
      [](TKeptGame& g) { g.Bookmarks[0].CursorX = 0; },
      [](TKeptGame& g) { g.Bookmarks[2].Name.Length = 16; },
      [](TKeptGame& g) {
        g.Bookmarks[1].Board(5, 5) = TCell{-3, 0, 1, {0, 0}};
      },
      [](TKeptGame& g) { g.BookmarkNotes[1][3] = 0x8000; },
      [](TKeptGame& g) { g.PlayedMs = -1; },
      [](TKeptGame& g) { g.PlayedMs = kMaxPlayedMs + 1; },
      [](TKeptGame& g) { g.HintsUsed = -1; },
      [](TKeptGame& g) { g.HintsUsed = kMaxHints + 1; },
      [](TKeptGame& g) { g.LitDigit = 10; },
      [](TKeptGame& g) { g.LitDigit = -1; },
      [](TKeptGame& g) { g.Bests[0] = -1; },
      [](TKeptGame& g) { g.Bests[2] = kMaxPlayedMs + 1; },
      [](TKeptGame& g) { g.HistoryAt = -1; },
      [](TKeptGame& g) { g.HistoryAt = int32_t(g.History.size()); },
      [](TKeptGame& g) {
        g.History.clear();
        g.HistoryAt = 1;
      },
      [](TKeptGame& g) { g.History.resize(kMaxHistory + 1, g.History[0]); },
      [](TKeptGame& g) {
        g.History[4].Cursor = {3, 0};
      },
      [](TKeptGame& g) {
        g.History[5].Board(6, 6) = TCell{0, 1, 0, {0, 0}};
      },
      [](TKeptGame& g) { g.History[0].Notes[0] = 0x0401; },
  };
  int n = 0;
  for (const auto& breakIt : breaks) {
    TKeptGame g = Sample();
    breakIt(g);
    const TKeptRead read = ReadKeptGame(WriteKeptGame(g));
    EXPECT_EQ(read.Verdict, kvBadValue) << "case " << n;
    EXPECT_TRUE(read.Game == TKeptGame{}) << "case " << n;
    ++n;
  }
}

// The header's own faults, and bytes that are not those written.
TEST(KeptGame, DamagedFilesAreRefusedWithTheirVerdict) {
  const std::string good = WriteKeptGame(Sample());
  struct Case {
    const char* what;
    std::function<std::string(std::string)> damage;
    TKeptVerdict verdict;
  };
  const Case cases[] = {
      {"another file", [](std::string) { return std::string("53..7....6..195"); }, kvNotKept},
      {"magic", [](std::string b) { return b[6] = 'k', b; }, kvNotKept},
      {"version 0", [](std::string b) { return PutU32At(b, 8, 0), b; }, kvNotKept},
      {"version 4", [](std::string b) { return PutU32At(b, 8, 4), b; }, kvNewer},
      {"newer, shorter", [](std::string b) { return PutU32At(b, 8, 7), b.substr(0, 20) + "x"; },
       kvNewer},
      {"length past the end", [](std::string b) { return PutU32At(b, 12, U32At(b, 12) + 1), b; },
       kvTruncated},
      {"length short of the end",
       [](std::string b) { return PutU32At(b, 12, U32At(b, 12) - 1), b; }, kvBadLength},
      {"length past any file", [](std::string b) { return PutU32At(b, 12, 0xFFFFFFF0u), b; },
       kvBadLength},
      {"states longer than the payload",
       [](std::string b) { return PutU32At(b, 16, U32At(b, 12) + 1), b; }, kvBadLength},
      {"states a byte longer, checksum mended", [](std::string b) { return Mended(b, 1); },
       kvBadLength},
      {"a byte more", [](std::string b) { return b + '\0'; }, kvBadLength},
      {"note mode neither 0 nor 1, checksum mended",
       [](std::string b) { return b[20 + 3 * 4 + 9] = 2, Mended(b); }, kvBadValue},
      {"paused neither 0 nor 1, checksum mended",
       [](std::string b) { return b[kPausedAt] = 2, Mended(b); }, kvBadValue},
      {"the hint's digit neither 0 nor 1, checksum mended",
       [](std::string b) { return b[kAidsAt + 1] = 3, Mended(b); }, kvBadValue},
      {"a payload byte changed", [](std::string b) { return b[100] ^= 0x10, b; }, kvBadChecksum},
      {"a checksum byte changed", [](std::string b) { return b[b.size() - 1] ^= 1, b; },
       kvBadChecksum},
      {"zeroed in the middle",
       [](std::string b) { return std::fill(b.begin() + 900, b.begin() + 1300, 0), b; },
       kvBadChecksum},
      {"payload cut, length and checksum mended",
       [](std::string b) { return Mended(b.substr(0, b.size() - 5) + "1234"); }, kvBadLength},
      {"payload grown, length and checksum mended",
       [](std::string b) { return Mended(b.insert(b.size() - 4, 1, '\0')); }, kvBadLength},
  };
  for (const Case& c : cases) {
    const TKeptRead read = ReadKeptGame(c.damage(good));
    EXPECT_EQ(read.Verdict, c.verdict) << c.what;
    EXPECT_TRUE(read.Game == TKeptGame{}) << c.what;
  }
}

TEST(KeptGame, EveryTruncationIsRefusedAsTruncated) {
  const std::string bytes = WriteKeptGame(Sample());
  for (size_t n = 0; n < bytes.size(); ++n)
    ASSERT_EQ(ReadKeptGame(std::string_view(bytes).substr(0, n)).Verdict, kvTruncated) << n;
}

// One bit of every byte, a different bit from byte to byte: nothing in the
// file is outside the checksum or the header's checks.
TEST(KeptGame, AFlippedBitAnywhereIsRefused) {
  TKeptGame g = Sample();
  g.History.resize(4);
  g.HistoryAt = 3;
  const std::string bytes = WriteKeptGame(g);
  for (size_t i = 0; i < bytes.size(); ++i) {
    std::string b = bytes;
    b[i] ^= char(1 << (i % 8));
    ASSERT_NE(ReadKeptGame(b).Verdict, kvRead) << i;
  }
}

// The history's spelling, checked even when the checksum matches: each state
// names only the cells and notes it changes, in rising order, and no more
// than there are. The game's last state repeats the one before, so it is
// written as its cursor and two empty lists just before the trailer.
TEST(KeptGame, HistoryStatesSpelledOtherwiseAreRefused) {
  TKeptGame g = Sample();
  g.History.push_back(g.History.back());
  const std::string good = WriteKeptGame(g);
  const TSnapshot& last = g.History.back();
  const size_t at = good.size() - 4 - 10;
  const std::string cursor = good.substr(at, 8);
  ASSERT_EQ(good.substr(at + 8, 2), std::string(2, '\0'));
  std::string sameCell(8, '\0');
  std::memcpy(sameCell.data(), &last.Board.Cells[0][0], 8);
  const std::string five{5, 0, 0, 0, 0, 1, 0, 0};
  const std::string six{6, 0, 0, 0, 0, 1, 0, 0};
  auto two = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  struct Case {
    const char* what;
    std::string state;
    TKeptVerdict verdict;
  };
  const Case cases[] = {
      {"an unchanged cell", cursor + '\1' + '\0' + sameCell + '\0', kvBadValue},
      {"cell index 81", cursor + '\1' + char(81) + five + '\0', kvBadValue},
      {"cells not rising", cursor + '\2' + char(80) + five + char(79) + six + '\0', kvBadValue},
      {"the same cell twice", cursor + '\2' + char(80) + five + char(80) + six + '\0', kvBadValue},
      {"82 cells", cursor + char(82) + std::string(82 * 9, '\0') + '\0', kvBadValue},
      {"a cell that shows no digit",
       cursor + '\1' + char(80) + std::string(5, '\0') + '\1' + std::string(2, '\0') + '\0',
       kvBadValue},
      {"an unchanged note", cursor + '\0' + '\1' + char(9) + two(last.Notes[9]), kvBadValue},
      {"a note bit 0", cursor + '\0' + '\1' + char(9) + two(last.Notes[9] | 1), kvBadValue},
      {"note index 81", cursor + '\0' + '\1' + char(81) + two(2), kvBadValue},
      {"more cells than bytes", cursor + '\3' + char(80) + five + '\0', kvBadLength},
      {"no note count", cursor + '\0', kvBadLength},
      {"a byte after the last state", cursor + '\0' + '\0' + '\0', kvBadLength},
  };
  ASSERT_EQ(ReadKeptGame(Mended(good.substr(0, at) + cursor + '\0' + '\0' + "1234")).Verdict,
            kvRead);
  for (const Case& c : cases) {
    const std::string bytes =
        Mended(good.substr(0, at) + c.state + "1234", int(c.state.size()) - 10);
    EXPECT_EQ(ReadKeptGame(bytes).Verdict, c.verdict) << c.what;
  }
}

// One writer through a game: steps appended, undone and redone, a step after
// an undo, a new board; each file is the one WriteKeptGame makes.
TEST(KeptGame, AWriterCarriesTheHistoryOverAndWritesTheSameBytes) {
  const TKeptGame full = Sample();
  TKeptWriter writer;
  uint64_t start = 1;
  TKeptGame g = full;
  auto writesAlike = [&](const char* what) {
    EXPECT_EQ(writer.Write(g, start), WriteKeptGame(g)) << what;
  };
  for (size_t n = 1; n <= full.History.size(); ++n) {
    g.History.assign(full.History.begin(), full.History.begin() + long(n));
    g.HistoryAt = int32_t(n) - 1;
    g.Board = g.History.back().Board;
    writesAlike("appended");
  }
  g.HistoryAt = 3;
  writesAlike("undone");
  g.HistoryAt = 10;
  writesAlike("redone");
  g.History.resize(11);
  g.History.back().Notes[0] = 2;
  ++start;
  writesAlike("a step after an undo, same length");
  g.History.resize(5);
  writesAlike("a shorter history");
  g.History.assign(1, TSnapshot{});
  g.HistoryAt = 0;
  ++start;
  writesAlike("a new board");
  g.History.push_back(full.History[4]);
  writesAlike("its first step");
}

// A count of states that the rest of the file cannot hold is refused before
// anything is made for them.
TEST(KeptGame, HistoryCountLargerThanItsBytesIsALengthFault) {
  TKeptGame g;
  const std::string good = WriteKeptGame(g);
  std::string bytes = good;
  PutU32At(bytes, bytes.size() - 12, kMaxHistory);
  EXPECT_EQ(ReadKeptGame(Mended(bytes)).Verdict, kvBadLength);
}

}  // namespace
