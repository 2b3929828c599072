// Any bytes as a kept game's file: as they come, and with the header and
// checksum mended so that mutations of the payload reach the parser instead
// of dying at the checksum. The bytes as they come reach the parser as the
// game reads them at start-up: written as the state file, then read by the
// store's bounded start-up read (no application object, so on this thread),
// which must give back every byte.
//
// A refused file yields a default game. A taken one must keep every range a
// resumed game relies on, checked here without the reader's own helpers, and
// must write itself back as the very same bytes: the format has one spelling
// for every game, so anything the reader takes and the writer would write
// differently is a fault of one or the other. A file of version 1, from the
// build before note mode and the clock were kept, is written back as version
// 2 of the same game, note mode off and no time played. Every shorter prefix
// of a taken file is truncated.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "board.h"
#include "check.h"
#include "kept_game.h"
#include "platform/state_store.h"

namespace {

bool CursorOk(int32_t x, int32_t y) {
  return (x == 0 && y == 0) || (x >= 1 && x <= 9 && y >= 1 && y <= 9);
}

bool BoardOk(const TBoard& b) {
  for (const auto& column : b.Cells)
    for (const TCell& c : column)
      if ((c.Given != 0 || c.Filled != 0) && (c.Value < 1 || c.Value > 9)) return false;
  return true;
}

bool NotesOk(const TNotes& notes) {
  for (uint16_t n : notes)
    if (n & 0xFC01) return false;
  return true;
}

void CheckTaken(const TKeptGame& g, std::string_view bytes) {
  FUZZ_CHECK(g.Level >= 1 && g.Level <= 3);
  FUZZ_CHECK(g.PlayMode >= 0 && g.PlayMode <= 3);
  FUZZ_CHECK(g.MenuMode == 1 || g.MenuMode == 2 || g.MenuMode == 11 || g.MenuMode == 21);
  FUZZ_CHECK(CursorOk(g.Cursor.X, g.Cursor.Y));
  FUZZ_CHECK(BoardOk(g.Board) && BoardOk(g.StartBoard) && BoardOk(g.LockedBoard));
  FUZZ_CHECK(NotesOk(g.Notes));
  FUZZ_CHECK(g.BookmarkCount >= 0 && g.BookmarkCount <= 5);
  FUZZ_CHECK(g.Bookmarks.size() == size_t(g.BookmarkCount));
  FUZZ_CHECK(g.BookmarkNotes.size() == size_t(g.BookmarkCount));
  for (const TBookmark& m : g.Bookmarks) {
    FUZZ_CHECK(BoardOk(m.Board) && CursorOk(m.CursorX, m.CursorY) && m.Name.Length <= 15);
  }
  for (const TNotes& n : g.BookmarkNotes) FUZZ_CHECK(NotesOk(n));
  FUZZ_CHECK(g.History.size() <= 10000);
  if (g.History.empty()) {
    FUZZ_CHECK(g.HistoryAt == 0);
  } else {
    FUZZ_CHECK(g.HistoryAt >= 0 && size_t(g.HistoryAt) < g.History.size());
  }
  for (const TSnapshot& s : g.History)
    FUZZ_CHECK(BoardOk(s.Board) && NotesOk(s.Notes) && CursorOk(s.Cursor.X, s.Cursor.Y));
  FUZZ_CHECK(g.PlayedMs >= 0 && g.PlayedMs <= kMaxPlayedMs);
  FUZZ_CHECK(g.HintsUsed >= 0 && g.HintsUsed <= kMaxHints);
  for (size_t n : {size_t(0), bytes.size() / 2, bytes.size() - 1})
    FUZZ_CHECK(ReadKeptGame(bytes.substr(0, n)).Verdict == kvTruncated);

  FUZZ_CHECK(g.LitDigit >= 0 && g.LitDigit <= 9);
  for (int64_t best : g.Bests) FUZZ_CHECK(best >= 0 && best <= kMaxPlayedMs);
  const std::string again = WriteKeptGame(g);
  // An older file reads without what it lacks and is written back as the
  // current version, longer by exactly those parts.
  const uint8_t version = uint8_t(bytes[8]);
  if (version < 3) {
    FUZZ_CHECK(!g.Paused && !g.HintPlaced && g.LitDigit == 0);
    FUZZ_CHECK(g.Bests[0] == 0 && g.Bests[1] == 0 && g.Bests[2] == 0);
    if (version == 1) FUZZ_CHECK(!g.NoteMode && g.PlayedMs == 0 && g.HintsUsed == 0);
    const size_t grown = (version == 1 ? 1 + 12 : 0) + 1 + 2 + 3 * 8;
    FUZZ_CHECK(again.size() == bytes.size() + grown);
    const TKeptRead back = ReadKeptGame(again);
    FUZZ_CHECK(back.Verdict == kvRead && back.Game == g);
    return;
  }
  FUZZ_CHECK(again == bytes);
  // A writer that wrote the game one state shorter before adds the last.
  TKeptWriter writer;
  if (!g.History.empty()) {
    TKeptGame shorter = g;
    shorter.History.pop_back();
    shorter.HistoryAt = 0;
    writer.Write(shorter, 1);
  }
  FUZZ_CHECK(writer.Write(g, 1) == bytes);
  FUZZ_CHECK(again.size() <= MaxKeptGameSize());
  const TKeptRead back = ReadKeptGame(again);
  FUZZ_CHECK(back.Verdict == kvRead && back.Game == g);
}

void Check(std::string_view bytes) {
  const TKeptRead read = ReadKeptGame(bytes);
  FUZZ_CHECK(read.Verdict >= kvRead && read.Verdict <= kvBadValue);
  if (read.Verdict == kvRead) {
    CheckTaken(read.Game, bytes);
    return;
  }
  FUZZ_CHECK(read.Game == TKeptGame{});
  if (bytes.size() < 8 || std::memcmp(bytes.data(), "LomizaK\n", 8) != 0) {
    const bool prefix = std::string_view("LomizaK\n").substr(0, bytes.size()) == bytes.substr(0, 8);
    FUZZ_CHECK(read.Verdict == (prefix ? kvTruncated : kvNotKept));
  }
}

// The same bytes as a file of a version whose payload length and checksum
// fit them; the length of the states stays as the input has it.
std::string Mended(std::string_view bytes, char version) {
  std::string b(bytes);
  std::memcpy(b.data(), "LomizaK\n\0\0\0\0", 12);
  b[8] = version;
  const uint32_t length = uint32_t(b.size() - 24);
  for (int i = 0; i < 4; ++i) b[12 + i] = char(length >> (8 * i));
  uint32_t states = 0;
  for (int i = 3; i >= 0; --i) states = states << 8 | uint8_t(b[16 + i]);
  if (states > length) return b;
  const size_t head = b.size() - 4 - states;
  const uint32_t crc = Crc32c(b.substr(head, states) + b.substr(0, head));
  for (int i = 0; i < 4; ++i) b[b.size() - 4 + i] = char(crc >> (8 * i));
  return b;
}

// A folder of the run's own for the state file, gone when the run ends.
struct TStateHome {
  TStateHome() {
    // In memory where the system has it: the disk would set the pace.
    std::string name = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    name += "/lomiza-keptgame-fuzz-XXXXXX";
    FUZZ_CHECK(mkdtemp(name.data()) && setenv("XDG_STATE_HOME", name.c_str(), 1) == 0);
    home = QString::fromStdString(name);
    FUZZ_CHECK(QDir().mkpath(StateFolder()));
  }
  ~TStateHome() { QDir(home).removeRecursively(); }
  QString home;
};

// The bytes as the game finds them in its folder at start-up. The harness
// writes them over the last input's with the system's own calls: QFile's,
// with a new file every input, were a fifth of an input's time.
std::string ReadAtStartUp(std::string_view bytes) {
  static const TStateHome home;
  static const std::string path = QFile::encodeName(StateFilePath()).toStdString();
  {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    FUZZ_CHECK(fd >= 0);
    FUZZ_CHECK(write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size()));
    FUZZ_CHECK(close(fd) == 0);
  }
  const TStateFile read = OpenStateStore(MaxKeptGameSize(), 1000);
  ReleaseStateLock();
  FUZZ_CHECK(read.Kind == TStateFile::sfRead && read.Bytes == bytes);
  return read.Bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Check(ReadAtStartUp(bytes));
  if (size >= 24) {
    Check(Mended(bytes, 2));
    Check(Mended(bytes, 1));
  }
  return 0;
}
