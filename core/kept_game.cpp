// The kept game's writer and reader. The payload, in this order:
//
//   Level, PlayMode, MenuMode                       int32 each
//   InputEnabled, BoardShown, SolutionShown,
//   the six menu flags, NoteMode, Paused            one byte each, 0 or 1;
//                                                   version 1 has no NoteMode,
//                                                   version 2 no Paused
//   Cursor X, Y                                     int32 each
//   Board, StartBoard, LockedBoard                  648 bytes each, the board image
//   Notes                                           81 uint16
//   BookmarkCount                                   int32, 0..5
//   PlayedMs, HintsUsed                             int64, int32; not in version 1
//   LitDigit, HintPlaced, Bests                     uint8 (0..9), uint8 (0 or 1),
//                                                   3 int64; not before version 3
//   bookmarks                                       uint32 n, then n times: board
//                                                   image, CursorX, CursorY (int32),
//                                                   name length (uint8, 0..15), 15 chars
//   bookmark notes                                  uint32 m, then m times 81 uint16
//   history                                         uint32 count (0..10000),
//                                                   int32 HistoryAt
//   states                                          count states, as many bytes
//                                                   as the header says
//
// A state of the history is its cursor (two int32), then the cells that differ
// from the state before (the first state is measured against an empty board
// with no notes): uint8 k, then k times a cell index (uint8, rising) and the
// 8-byte cell; then uint8 j, j times an index and the uint16 notes. A listed
// cell that did not change is a spelling the writer never makes, so it is
// refused like a value out of range.
//
// The writer writes version 3. A file of version 1, from the build before
// note mode and the clock were kept, is read with note mode off and no time
// played; one of version 2, from the build before the pause, the lit digit
// and the bests, is read unpaused, unlit and with no bests. Both are written
// back as 3.
#include "kept_game.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__x86_64__)
#include <nmmintrin.h>
#endif

namespace {

constexpr char kMagic[8] = {'L', 'o', 'm', 'i', 'z', 'a', 'K', '\n'};
constexpr uint32_t kVersion = 3;
constexpr size_t kHeaderSize = 20;
constexpr size_t kTrailerSize = 4;

constexpr size_t kBoardSize = sizeof(TBoard);
constexpr size_t kNotesSize = 2 * 81;
constexpr size_t kBookmarkSize = kBoardSize + 4 + 4 + 1 + 15;
constexpr size_t kFlags = 11;                // version 3; 2 has no Paused, 1 no NoteMode either
constexpr size_t kClockSize = 8 + 4;         // version 2 on; version 1 has no clock
constexpr size_t kAidsSize = 1 + 1 + 3 * 8;  // version 3 on
constexpr size_t kFixedSize = 3 * 4 + kFlags + 2 * 4 + 3 * kBoardSize + kNotesSize + 4 +
                              kClockSize + kAidsSize + 4 + 4 + 4 + 4;
constexpr size_t kMinStateSize = 2 * 4 + 1 + 1;
constexpr size_t kMaxStateSize = kMinStateSize + 81 * (1 + 8) + 81 * (1 + 2);
constexpr size_t kMaxPayload =
    kFixedSize + kMaxBookmarks * (kBookmarkSize + kNotesSize) + kMaxHistory * kMaxStateSize;

// --- little-endian pieces ---------------------------------------------------

void PutU32(char* p, uint32_t v) {
  p[0] = char(v);
  p[1] = char(v >> 8);
  p[2] = char(v >> 16);
  p[3] = char(v >> 24);
}

void PutU64(char* p, uint64_t v) {
  PutU32(p, uint32_t(v));
  PutU32(p + 4, uint32_t(v >> 32));
}

void PutU16(char* p, uint16_t v) {
  p[0] = char(v);
  p[1] = char(v >> 8);
}

// Takes unsigned bytes and widens them before shifting: a signed byte would smear its sign over
// the higher ones, and a top byte of 0x80 or more would overflow an int.
uint32_t GetU32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint64_t GetU64(const uint8_t* p) {
  return uint64_t(GetU32(p)) | uint64_t(GetU32(p + 4)) << 32;
}

uint16_t GetU16(const uint8_t* p) {
  return uint16_t(p[0] | p[1] << 8);
}

void PutCell(char* p, const TCell& c) {
  PutU32(p, uint32_t(c.Value));
  p[4] = char(c.Given);
  p[5] = char(c.Filled);
  p[6] = char(c.Align[0]);
  p[7] = char(c.Align[1]);
}

TCell GetCell(const uint8_t* p) {
  return TCell{int32_t(GetU32(p)), p[4], p[5], {p[6], p[7]}};
}

// On a little-endian machine the board image is already the file's bytes.
void PutBoard(char* p, const TBoard& b) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(p, &b, kBoardSize);
  } else {
    for (int i = 0; i < 81; ++i) PutCell(p + 8 * i, b.Cells[i / 9][i % 9]);
  }
}

// Copies the image without judging it; callers run ValidBoard on the result.
void GetBoard(const uint8_t* p, TBoard& b) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&b, p, kBoardSize);
  } else {
    for (int i = 0; i < 81; ++i) b.Cells[i / 9][i % 9] = GetCell(p + 8 * i);
  }
}

void PutNotes(char* p, const TNotes& n) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(p, n.data(), kNotesSize);
  } else {
    for (int i = 0; i < 81; ++i) PutU16(p + 2 * i, n[i]);
  }
}

void GetNotes(const uint8_t* p, TNotes& n) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(n.data(), p, kNotesSize);
  } else {
    for (int i = 0; i < 81; ++i) n[i] = GetU16(p + 2 * i);
  }
}

// Index i is the file's cell number: column i / 9, row i % 9, both from 0, at byte 8 * i of the
// image. Index 10 is Cells[1][1], cell (2, 2), at byte 80.
const TCell& CellAt(const TBoard& b, int i) {
  return b.Cells[i / 9][i % 9];
}

// Compares all eight bytes, alignment included, because those travel into the file too. A cell
// that differs only there still counts as changed.
bool SameCell(const TCell& a, const TCell& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// --- CRC-32C ------------------------------------------------------------------
//
// Castagnoli's polynomial, because x86-64 computes it in one instruction: the
// fixed part of every write (some 2.4 KB) then costs a fraction of a
// microsecond on the game's thread, where a table costs over one. Machines
// without the instruction use the table, eight bytes a step.

struct TCrcTables {
  uint32_t T[8][256];
};

// T[0][i] is what byte i does to the register; T[s][i] is the same byte followed by s zero bytes.
// The constant is the polynomial in bit-reflected form, which is why the shifts go right.
constexpr TCrcTables MakeCrcTables() {
  TCrcTables t{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = c & 1 ? 0x82F63B78u ^ (c >> 1) : c >> 1;
    t.T[0][i] = c;
  }
  // Needs T[0] complete, since the lookup may land on any of its 256 entries; the two loops cannot
  // be merged.
  for (uint32_t i = 0; i < 256; ++i)
    for (int s = 1; s < 8; ++s) t.T[s][i] = (t.T[s - 1][i] >> 8) ^ t.T[0][t.T[s - 1][i] & 0xFF];
  return t;
}

constexpr TCrcTables kCrc = MakeCrcTables();

// Folds eight bytes at once: the register is mixed into the first four, and each byte uses the
// table for the number of bytes that follow it in the block, seven for the first and none for the
// last. The tail goes byte by byte.
uint32_t CrcByTable(uint32_t c, const uint8_t* p, size_t n) {
  const auto& t = kCrc.T;
  for (; n >= 8; n -= 8, p += 8) {
    const uint32_t a = c ^ GetU32(p);
    const uint32_t b = GetU32(p + 4);
    c = t[7][a & 0xFF] ^ t[6][(a >> 8) & 0xFF] ^ t[5][(a >> 16) & 0xFF] ^ t[4][a >> 24] ^
        t[3][b & 0xFF] ^ t[2][(b >> 8) & 0xFF] ^ t[1][(b >> 16) & 0xFF] ^ t[0][b >> 24];
  }
  for (; n > 0; --n) c = t[0][(c ^ *p++) & 0xFF] ^ (c >> 8);
  return c;
}

#if defined(__x86_64__)
// The attribute permits SSE4.2 in this function alone, so it may run only after the processor
// check in CrcUpdate. It must return the same register as CrcByTable, or files would not carry
// over between machines.
__attribute__((target("sse4.2"))) uint32_t CrcByInstruction(uint32_t c, const uint8_t* p,
                                                            size_t n) {
  uint64_t c64 = c;
  for (; n >= 8; n -= 8, p += 8) {
    uint64_t word;
    std::memcpy(&word, p, 8);
    c64 = _mm_crc32_u64(c64, word);
  }
  c = uint32_t(c64);
  for (; n > 0; --n) c = _mm_crc32_u8(c, *p++);
  return c;
}
#endif

// Carries a CRC register (initially all ones, inverted at the end) over bytes.
uint32_t CrcUpdate(uint32_t c, std::string_view bytes) {
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
#if defined(__x86_64__)
  // Asked once per process; the feature data has to be initialised before it is queried, hence the
  // order in the comma expression.
  static const bool instruction = (__builtin_cpu_init(), __builtin_cpu_supports("sse4.2"));
  if (instruction) return CrcByInstruction(c, p, bytes.size());
#endif
  return CrcByTable(c, p, bytes.size());
}

// --- writer ------------------------------------------------------------------

// The fixed part of the payload, which every write changes.
char* PutFixed(char* p, const TKeptGame& g) {
  for (int32_t v : {g.Level, g.PlayMode, g.MenuMode}) {
    PutU32(p, uint32_t(v));
    p += 4;
  }
  for (bool f : {g.InputEnabled, g.BoardShown, g.SolutionShown}) *p++ = char(f);
  for (bool f : g.MenuFlags) *p++ = char(f);
  *p++ = char(g.NoteMode);
  *p++ = char(g.Paused);
  PutU32(p, uint32_t(g.Cursor.X));
  PutU32(p + 4, uint32_t(g.Cursor.Y));
  p += 8;
  for (const TBoard* b : {&g.Board, &g.StartBoard, &g.LockedBoard}) {
    PutBoard(p, *b);
    p += kBoardSize;
  }
  PutNotes(p, g.Notes);
  p += kNotesSize;
  PutU32(p, uint32_t(g.BookmarkCount));
  PutU64(p + 4, uint64_t(g.PlayedMs));
  PutU32(p + 12, uint32_t(g.HintsUsed));
  p += 4 + kClockSize;
  p[0] = char(g.LitDigit);
  p[1] = char(g.HintPlaced);
  for (int i = 0; i < 3; ++i) PutU64(p + 2 + 8 * i, uint64_t(g.Bests[i]));
  return p + kAidsSize;
}

// Writes the image and then 4 + 4 + 1 + 15 = 24 bytes, together kBookmarkSize. All 15 characters
// go out whatever the length, which keeps the record size fixed.
char* PutBookmark(char* p, const TBookmark& m) {
  PutBoard(p, m.Board);
  p += kBoardSize;
  PutU32(p, uint32_t(m.CursorX));
  PutU32(p + 4, uint32_t(m.CursorY));
  p[8] = char(m.Name.Length);
  std::memcpy(p + 9, m.Name.Chars, 15);
  return p + 24;
}

// One state of the history as it differs from the state before.
char* PutState(char* p, const TSnapshot& was, const TSnapshot& now) {
  PutU32(p, uint32_t(now.Cursor.X));
  PutU32(p + 4, uint32_t(now.Cursor.Y));
  p += 8;
  // Each count stands before its list but is known only after it, so its byte is reserved here and
  // filled in later; 81 at most fits. A step that changes one cell and no note takes 8 + 1 + 9 + 1
  // = 19 bytes.
  char* count = p++;
  int k = 0;
  // One compare of the whole board spares the cell loop when only the cursor or the notes changed.
  if (std::memcmp(&was.Board, &now.Board, kBoardSize) != 0)
    for (int i = 0; i < 81; ++i) {
      if (SameCell(CellAt(was.Board, i), CellAt(now.Board, i))) continue;
      *p = char(i);
      PutCell(p + 1, CellAt(now.Board, i));
      p += 9;
      ++k;
    }
  *count = char(k);
  count = p++;
  int j = 0;
  if (was.Notes != now.Notes)
    for (int i = 0; i < 81; ++i) {
      if (was.Notes[i] == now.Notes[i]) continue;
      *p = char(i);
      PutU16(p + 1, now.Notes[i]);
      p += 3;
      ++j;
    }
  *count = char(j);
  return p;
}

// --- reader ------------------------------------------------------------------

// The unread rest of the payload; every take is checked against its end.
struct TIn {
  const uint8_t* At;
  const uint8_t* End;
  const uint8_t* Take(size_t n) {
    // Compares against what is left instead of moving At first, so no pointer is ever formed past
    // the end. Taking 0 bytes succeeds, which lets empty lists through.
    if (size_t(End - At) < n) return nullptr;
    const uint8_t* p = At;
    At += n;
    return p;
  }
  size_t Left() const { return size_t(End - At); }
};

// Either no position at all, (0, 0), or a cell on the board; (0, 5) is refused.
bool ValidCursor(int32_t x, int32_t y) {
  return (x == 0 && y == 0) || (IsDigit(x) && IsDigit(y));
}

// Only cells marked given or filled must hold 1..9; the value of any other cell is not restricted.
bool ValidBoard(const TBoard& b) {
  for (int i = 0; i < 81; ++i)
    if (!ShowsADigitItCanDraw(CellAt(b, i))) return false;
  return true;
}

bool ValidNotes(const TNotes& n) {
  for (uint16_t v : n)
    if (v & ~kNoteBits) return false;
  return true;
}

bool ValidFlag(uint8_t b) {
  return b <= 1;
}

TKeptVerdict ReadFixed(TIn& in, uint32_t version, TKeptGame& g) {
  const size_t flags = kFlags - 3 + std::min<size_t>(version, 3);
  const uint8_t* p = in.Take(kFixedSize - kFlags + flags - kClockSize - kAidsSize - 4 * 4);
  if (!p) return kvBadLength;
  g.Level = int32_t(GetU32(p));
  g.PlayMode = int32_t(GetU32(p + 4));
  g.MenuMode = int32_t(GetU32(p + 8));
  p += 12;
  for (size_t i = 0; i < flags; ++i)
    if (!ValidFlag(p[i])) return kvBadValue;
  g.InputEnabled = p[0];
  g.BoardShown = p[1];
  g.SolutionShown = p[2];
  for (int i = 0; i < 6; ++i) g.MenuFlags[i] = p[3 + i];
  g.NoteMode = flags > 9 && p[9];
  g.Paused = flags > 10 && p[10];
  p += flags;
  g.Cursor = {int32_t(GetU32(p)), int32_t(GetU32(p + 4))};
  p += 8;
  for (TBoard* b : {&g.Board, &g.StartBoard, &g.LockedBoard}) {
    GetBoard(p, *b);
    p += kBoardSize;
  }
  GetNotes(p, g.Notes);
  p += kNotesSize;
  g.BookmarkCount = int32_t(GetU32(p));
  const bool modes = g.Level >= 1 && g.Level <= 3 && g.PlayMode >= 0 && g.PlayMode <= 3 &&
                     (g.MenuMode == 1 || g.MenuMode == 2 || g.MenuMode == 11 || g.MenuMode == 21);
  if (!modes || !ValidCursor(g.Cursor.X, g.Cursor.Y)) return kvBadValue;
  if (!ValidBoard(g.Board) || !ValidBoard(g.StartBoard) || !ValidBoard(g.LockedBoard))
    return kvBadValue;
  if (!ValidNotes(g.Notes)) return kvBadValue;
  if (g.BookmarkCount < 0 || g.BookmarkCount > kMaxBookmarks) return kvBadValue;
  return kvRead;
}

TKeptVerdict ReadClock(TIn& in, TKeptGame& g) {
  const uint8_t* p = in.Take(kClockSize);
  if (!p) return kvBadLength;
  const uint64_t ms = GetU64(p);
  const uint32_t hints = GetU32(p + 8);
  if (ms > uint64_t(kMaxPlayedMs) || hints > uint32_t(kMaxHints)) return kvBadValue;
  g.PlayedMs = int64_t(ms);
  g.HintsUsed = int32_t(hints);
  return kvRead;
}

TKeptVerdict ReadAids(TIn& in, TKeptGame& g) {
  const uint8_t* p = in.Take(kAidsSize);
  if (!p) return kvBadLength;
  if (p[0] > 9 || !ValidFlag(p[1])) return kvBadValue;
  g.LitDigit = p[0];
  g.HintPlaced = p[1];
  for (int i = 0; i < 3; ++i) {
    const uint64_t ms = GetU64(p + 2 + 8 * i);
    if (ms > uint64_t(kMaxPlayedMs)) return kvBadValue;
    g.Bests[i] = int64_t(ms);
  }
  return kvRead;
}

// Relies on ReadFixed having limited BookmarkCount: both list lengths must equal it before
// anything is resized, so neither resize can exceed kMaxBookmarks.
TKeptVerdict ReadBookmarks(TIn& in, TKeptGame& g) {
  const uint8_t* p = in.Take(4);
  if (!p) return kvBadLength;
  if (GetU32(p) != uint32_t(g.BookmarkCount)) return kvBadValue;
  g.Bookmarks.resize(size_t(g.BookmarkCount));
  for (TBookmark& m : g.Bookmarks) {
    if (!(p = in.Take(kBookmarkSize))) return kvBadLength;
    GetBoard(p, m.Board);
    m.CursorX = int32_t(GetU32(p + kBoardSize));
    m.CursorY = int32_t(GetU32(p + kBoardSize + 4));
    m.Name.Length = p[kBoardSize + 8];
    std::memcpy(m.Name.Chars, p + kBoardSize + 9, 15);
    if (!ValidBoard(m.Board) || !ValidCursor(m.CursorX, m.CursorY) || m.Name.Length > 15)
      return kvBadValue;
  }
  if (!(p = in.Take(4))) return kvBadLength;
  if (GetU32(p) != uint32_t(g.BookmarkCount)) return kvBadValue;
  g.BookmarkNotes.resize(size_t(g.BookmarkCount));
  for (TNotes& n : g.BookmarkNotes) {
    if (!(p = in.Take(kNotesSize))) return kvBadLength;
    GetNotes(p, n);
    if (!ValidNotes(n)) return kvBadValue;
  }
  return kvRead;
}

// Expects s to hold the state before and patches it in place, so cells and notes that are not
// listed carry over. On failure s is left half patched.
TKeptVerdict ReadState(TIn& in, TSnapshot& s) {
  const uint8_t* p = in.Take(9);
  if (!p) return kvBadLength;
  s.Cursor = {int32_t(GetU32(p)), int32_t(GetU32(p + 4))};
  if (!ValidCursor(s.Cursor.X, s.Cursor.Y)) return kvBadValue;
  const int k = p[8];
  if (k > 81) return kvBadValue;
  if (!(p = in.Take(9 * size_t(k)))) return kvBadLength;
  for (int n = 0, last = -1; n < k; ++n, p += 9) {
    const int i = p[0];
    // Indices must rise strictly, which rules out duplicates as well; starting last at -1 admits
    // index 0.
    if (i <= last || i >= 81) return kvBadValue;
    const TCell c = GetCell(p + 1);
    TCell& cell = s.Board.Cells[i / 9][i % 9];
    if (SameCell(cell, c) || !ShowsADigitItCanDraw(c)) return kvBadValue;
    cell = c;
    last = i;
  }
  if (!(p = in.Take(1))) return kvBadLength;
  const int j = p[0];
  if (j > 81) return kvBadValue;
  if (!(p = in.Take(3 * size_t(j)))) return kvBadLength;
  for (int n = 0, last = -1; n < j; ++n, p += 3) {
    const int i = p[0];
    const uint16_t v = GetU16(p + 1);
    if (i <= last || i >= 81 || s.Notes[i] == v || (v & ~kNoteBits)) return kvBadValue;
    s.Notes[i] = v;
    last = i;
  }
  return kvRead;
}

TKeptVerdict ReadHistoryHead(TIn& in, size_t statesSize, TKeptGame& g) {
  const uint8_t* p = in.Take(8);
  if (!p) return kvBadLength;
  const uint32_t count = GetU32(p);
  g.HistoryAt = int32_t(GetU32(p + 4));
  if (count > uint32_t(kMaxHistory)) return kvBadValue;
  // An empty history goes with HistoryAt 0 only; otherwise HistoryAt must name an existing state,
  // so 3 states allow 0..2.
  if (count == 0 ? g.HistoryAt != 0 : g.HistoryAt < 0 || uint32_t(g.HistoryAt) >= count)
    return kvBadValue;
  // A count its bytes cannot hold allocates nothing.
  if (count > statesSize / kMinStateSize) return kvBadLength;
  g.History.resize(count);
  return kvRead;
}

TKeptVerdict ReadStates(TIn& in, TKeptGame& g) {
  // The same all-zero start that the writer measures its first state against; the two must agree
  // or every later state decodes wrongly.
  TSnapshot before{};
  for (TSnapshot& s : g.History) {
    s = before;
    if (const TKeptVerdict v = ReadState(in, s); v != kvRead) return v;
    before = s;
  }
  return kvRead;
}

// The payload but its states, then the states, each part to its last byte.
// A file of version 1 has no clock: its game took no time. One before
// version 3 has no aids: nothing lit, no bests.
TKeptVerdict ReadPayload(TIn in, uint32_t version, size_t statesSize, TKeptGame& g) {
  TIn states{in.End - statesSize, in.End};
  in.End = states.At;
  if (const TKeptVerdict v = ReadFixed(in, version, g); v != kvRead) return v;
  if (version >= 2)
    if (const TKeptVerdict v = ReadClock(in, g); v != kvRead) return v;
  if (version >= 3)
    if (const TKeptVerdict v = ReadAids(in, g); v != kvRead) return v;
  if (const TKeptVerdict v = ReadBookmarks(in, g); v != kvRead) return v;
  if (const TKeptVerdict v = ReadHistoryHead(in, statesSize, g); v != kvRead) return v;
  if (in.Left() != 0) return kvBadLength;
  if (const TKeptVerdict v = ReadStates(states, g); v != kvRead) return v;
  return states.Left() == 0 ? kvRead : kvBadLength;
}

// The trailer's CRC runs over the states first, then over everything before
// them, so a writer may carry the states' part from one write to the next.
uint32_t FileCrc(uint32_t statesCrc, std::string_view head) {
  return ~CrcUpdate(statesCrc, head);
}

TKeptVerdict Check(std::string_view bytes) {
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  const size_t size = bytes.size();
  // A file shorter than the magic is compared with as much of the magic as it has, so a cut-off
  // start, even an empty file, is reported as truncated and not as foreign.
  if (bytes.substr(0, sizeof kMagic) != std::string_view(kMagic, std::min(size, sizeof kMagic)))
    return kvNotKept;
  if (size < kHeaderSize) return kvTruncated;
  const uint32_t version = GetU32(data + 8);
  if (version == 0) return kvNotKept;
  // Decided before lengths and checksum, as a newer version may lay those out differently.
  if (version > kVersion) return kvNewer;
  const uint32_t length = GetU32(data + 12);
  const uint32_t statesSize = GetU32(data + 16);
  // Capping the length first keeps the sums below from wrapping where size_t has 32 bits.
  if (length > kMaxPayload) return kvBadLength;
  if (size < kHeaderSize + length + kTrailerSize) return kvTruncated;
  if (size > kHeaderSize + length + kTrailerSize || statesSize > length) return kvBadLength;
  // Offset where the states begin, so head + statesSize is where the trailer begins.
  const size_t head = kHeaderSize + length - statesSize;
  const uint32_t statesCrc = CrcUpdate(0xFFFFFFFFu, bytes.substr(head, statesSize));
  if (FileCrc(statesCrc, bytes.substr(0, head)) != GetU32(data + head + statesSize))
    return kvBadChecksum;
  return kvRead;
}

}  // namespace

uint32_t Crc32c(std::string_view bytes) {
  return ~CrcUpdate(0xFFFFFFFFu, bytes);
}

// The longest file Check can accept, with every list full and every state at its largest.
size_t MaxKeptGameSize() {
  return kHeaderSize + kMaxPayload + kTrailerSize;
}

std::string TKeptWriter::Write(const TKeptGame& g, uint64_t historyStart) {
  // The cached states stay good only while historyStart is unchanged. The caller must pass another
  // value whenever states already encoded are altered or dropped from the front; a size below
  // encoded reveals only a history that became shorter.
  if (historyStart != start || g.History.size() < encoded) {
    states.clear();
    statesCrc = 0xFFFFFFFFu;
    encoded = 0;
    start = historyStart;
  }
  // Holds one piece at a time: a state, the fixed part or a bookmark. It is reused throughout, so
  // each piece is appended before the next is built.
  char buf[kMaxStateSize > kFixedSize ? kMaxStateSize : kFixedSize];
  static const TSnapshot kNone{};
  for (; encoded < g.History.size(); ++encoded) {
    const TSnapshot& before = encoded ? g.History[encoded - 1] : kNone;
    const std::string_view state(buf, size_t(PutState(buf, before, g.History[encoded]) - buf));
    statesCrc = CrcUpdate(statesCrc, state);
    states.append(state);
  }

  std::string out;
  out.reserve(kHeaderSize + kFixedSize + g.Bookmarks.size() * kBookmarkSize +
              g.BookmarkNotes.size() * kNotesSize + states.size() + kTrailerSize);
  std::memcpy(buf, kMagic, sizeof kMagic);
  PutU32(buf + 8, kVersion);
  // Bytes 12..19 are placeholders here; the two sizes are patched in once the head is complete.
  out.append(buf, kHeaderSize);
  out.append(buf, size_t(PutFixed(buf, g) - buf));
  // The reader refuses a file unless this length and that of BookmarkNotes both equal
  // BookmarkCount, so the game must keep the three in step.
  PutU32(buf, uint32_t(g.Bookmarks.size()));
  out.append(buf, 4);
  for (const TBookmark& m : g.Bookmarks) out.append(buf, size_t(PutBookmark(buf, m) - buf));
  PutU32(buf, uint32_t(g.BookmarkNotes.size()));
  out.append(buf, 4);
  for (const TNotes& n : g.BookmarkNotes) {
    PutNotes(buf, n);
    out.append(buf, kNotesSize);
  }
  PutU32(buf, uint32_t(g.History.size()));
  PutU32(buf + 4, uint32_t(g.HistoryAt));
  out.append(buf, 8);

  // With no bookmarks and one 10-byte state, out holds 20 + 2155 bytes and the length becomes 2175
  // + 10 - 20 = 2165.
  PutU32(out.data() + 12, uint32_t(out.size() + states.size() - kHeaderSize));
  PutU32(out.data() + 16, uint32_t(states.size()));
  // Has to come after both sizes are patched, as the CRC covers them, and before the states are
  // appended, as their share is already in statesCrc.
  PutU32(buf, FileCrc(statesCrc, out));
  out.append(states);
  out.append(buf, kTrailerSize);
  return out;
}

std::string WriteKeptGame(const TKeptGame& g) {
  return TKeptWriter().Write(g, 0);
}

TKeptRead ReadKeptGame(std::string_view bytes) {
  TKeptRead read;
  read.Verdict = Check(bytes);
  if (read.Verdict != kvRead) return read;
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  read.Verdict = ReadPayload({data + kHeaderSize, data + bytes.size() - kTrailerSize},
                             GetU32(data + 8), GetU32(data + 16), read.Game);
  if (read.Verdict != kvRead) read.Game = TKeptGame{};
  return read;
}

bool operator==(const TKeptGame& a, const TKeptGame& b) {
  auto same = [](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof x) == 0; };
  auto sameBookmark = [&](const TBookmark& x, const TBookmark& y) {
    return same(x.Board, y.Board) && x.CursorX == y.CursorX && x.CursorY == y.CursorY &&
           same(x.Name, y.Name);
  };
  auto sameState = [&](const TSnapshot& x, const TSnapshot& y) {
    return same(x.Board, y.Board) && x.Notes == y.Notes && x.Cursor == y.Cursor;
  };
  return same(a.Board, b.Board) && same(a.StartBoard, b.StartBoard) &&
         same(a.LockedBoard, b.LockedBoard) && a.Notes == b.Notes && a.Level == b.Level &&
         a.PlayMode == b.PlayMode && a.MenuMode == b.MenuMode && a.InputEnabled == b.InputEnabled &&
         a.BoardShown == b.BoardShown && a.SolutionShown == b.SolutionShown &&
         a.NoteMode == b.NoteMode && same(a.MenuFlags, b.MenuFlags) && a.Cursor == b.Cursor &&
         std::equal(a.Bookmarks.begin(), a.Bookmarks.end(), b.Bookmarks.begin(), b.Bookmarks.end(),
                    sameBookmark) &&
         a.BookmarkNotes == b.BookmarkNotes && a.BookmarkCount == b.BookmarkCount &&
         std::equal(a.History.begin(), a.History.end(), b.History.begin(), b.History.end(),
                    sameState) &&
         a.HistoryAt == b.HistoryAt && a.PlayedMs == b.PlayedMs && a.HintsUsed == b.HintsUsed &&
         a.Paused == b.Paused && a.LitDigit == b.LitDigit && a.HintPlaced == b.HintPlaced &&
         same(a.Bests, b.Bests);
}
