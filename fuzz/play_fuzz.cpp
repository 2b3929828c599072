// The state of play driven by arbitrary input with no window: menu commands
// (only while their labels would take a click), keys, presses by cell with any
// shift state, palette picks, the hidden corner, bookmarks, H and note mode,
// and pasted text, some of it valid puzzles and some raw bytes, and the game
// kept and resumed as a closed window's would be. After every step the board
// facts, the mode against the menu flags, and the view's screen against the
// board must hold.
#include <array>
#include <cstdint>

#include "check.h"
#include "deal.h"
#include "generator.h"
#include "play/bookmarks.h"
#include "play/clipboard.h"
#include "play/clock.h"
#include "play/commands.h"
#include "play/hint.h"
#include "play/input.h"
#include "play/kept.h"
#include "play/lit.h"
#include "play/notes.h"
#include "play/pause.h"
#include "play/state.h"
#include "play/view.h"
#include "play_invariants.h"
#include "random.h"

namespace {

// What a player would see: each cell's digit and style, and the open panels.
class TScreen : public TView {
 public:
  void StartPicture() override {
    shown.fill({});
    startPicture = true;
  }
  void BoardPicture() override {
    shown.fill({});
    startPicture = false;
  }
  void Digit(TCellPos pos, TDigitStyle style, int digit) override {
    FUZZ_CHECK(IsDigit(pos.X) && IsDigit(pos.Y) && IsDigit(digit));
    At(pos) = {digit, style};
  }
  void Empty(TCellPos pos) override {
    FUZZ_CHECK(IsDigit(pos.X) && IsDigit(pos.Y));
    At(pos) = {};
  }
  void PanelOpened(TPanel panel) override { open |= 1u << panel; }
  void PanelClosed(TPanel panel) override { open &= ~(1u << panel); }
  bool Open(TPanel panel) const { return open >> panel & 1; }

  struct Shown {
    int digit = 0;
    TDigitStyle style = dsBronze;
  };
  Shown& At(TCellPos pos) { return shown[9 * (pos.X - 1) + pos.Y - 1]; }

  std::array<Shown, 81> shown{};
  unsigned open = 0;  // bit p: panel p stands open
  bool startPicture = false;
};

TScreen screen;
int dealsLeft = 0;  // deals the current input may still make
int64_t now = 0;    // the play clock, a second a step

std::string BrokenScreenFact() {
  if (PaletteOpen != screen.Open(pnPalette)) return "palette open differs from the screen";
  if (BookmarkListOpen != screen.Open(pnBookmarks))
    return "bookmark list open differs from the screen";
  if (screen.Open(pnRequest) || screen.Open(pnCongratulation)) return "a timed picture stays up";
  // A paused board shows the start picture and none of its cells.
  if (Paused != screen.startPicture) return "the pause differs from the screen";
  if (!BoardShown || Paused) return {};
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) {
      const TCell& c = Board(x, y);
      const TScreen::Shown s = screen.At({x, y});
      if (c.Filled) {
        if (s.digit != c.Value || s.style != (c.Given ? dsRed : dsBronze))
          return invariants::At("cell does not show its digit", x, y);
      } else if (s.digit != 0 && s.style != dsGrey) {
        // The overlay's grey digits may stay in empty cells: a lock ends the
        // overlay without wiping them, as it always did.
        return invariants::At("empty cell shows a player's or a given digit", x, y);
      }
    }
  return {};
}

// The input, read a byte at a time; zeros once it runs out.
struct Input {
  const uint8_t* data;
  size_t size;
  uint8_t Next() {
    if (!size) return 0;
    --size;
    return *data++;
  }
};

// A valid puzzle: base grid g with the cells the input's bits clear left open.
QString PuzzleFrom(Input& in) {
  const int g = in.Next() % 3;
  QString text;
  uint8_t bits = 0;
  for (int i = 0; i < 81; ++i) {
    if (i % 8 == 0) bits = in.Next();
    const bool open = !(bits >> (i % 8) & 1);
    text += open ? QChar('.') : QChar(BaseGrids[g][i / 9][i % 9]);
  }
  return text;
}

bool GameMenu() {
  return MenuMode == mmGame || MenuMode == mmGameFile;
}

// One step: a command whose label could take a click, or other input.
void Step(Input& in) {
  const uint8_t op = in.Next();
  switch (op % 16) {
    case 0:
      // A deal is the dearest step (a new solution, a mask, three reseeds),
      // and the zero byte that asks for one is the byte mutation writes most:
      // grown corpora dealt eight times an input. Two deals an input reach a
      // deal after a deal; past them, and in three in sixteen of these bytes,
      // the step restarts. Each deal is the one of the millisecond the next
      // byte gives.
      if (GameMenu() && op / 16 < 3 && dealsLeft > 0) {
        --dealsLeft;
        Level = 1 + op / 16;
        SetTimeOfDay(in.Next() * 338'000);
        StartLevelGame();
      } else if (GameMenu() && RestartEnabled) {
        RestartCommand();
      }
      break;
    case 1:
      if (GameMenu() && RestartEnabled) RestartCommand();
      break;
    case 2:
      if (!GameMenu()) NewEmptyBoard();
      break;
    case 3:
      if (!GameMenu() && LockEnabled) LockEntered();
      break;
    case 4:
      if (!GameMenu() && SolveEnabled) SolveStep();
      break;
    case 5:
      if (!GameMenu() && BookmarkEnabled) InsertBookmarkCommand();
      break;
    case 6:
      if (!GameMenu() && ShowBookmarksEnabled) OpenBookmarkList();
      break;
    case 7:
      if (BookmarkListOpen && op / 16 % 6 <= BookmarkCount) ChooseBookmark(op / 16 % 6);
      break;
    case 8:
      if (op & 16) {
        if (!GameMenu()) SelectGameMenu();
      } else if (op & 32) {
        if (GameMenu()) SelectAssistMenu();
      } else {
        ToggleFileMenu();
      }
      break;
    case 9: {
      static const uint16_t codes[] = {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_DELETE, 0, 0, 0};
      uint16_t code = codes[op / 16 % 8];
      FormKeyDown(code, 0);
      break;
    }
    case 10: {
      char digit = char('0' + op / 16 % 10);
      FormKeyPress(digit);
      break;
    }
    case 11: {
      static const int shifts[] = {
          ssLeft,   ssRight,           ssLeft | ssShift,         ssRight | ssCtrl,
          ssMiddle, ssLeft | ssDouble, ssShift | ssAlt | ssLeft, 0};
      const uint8_t at = in.Next();
      BoardPress(shifts[op / 16 % 8], {at % 9 + 1, at / 9 % 9 + 1});
      break;
    }
    case 12:
      if (PaletteOpen) PickPaletteDigit(op / 16 % 10);
      break;
    case 13: {
      static const int shifts[] = {ssLeft, ssShift | ssAlt | ssLeft, ssRight, ssLeft | ssCtrl};
      LPodpowiedzMouseDown(shifts[op / 16 % 4]);
      break;
    }
    case 14:
      if (op & 16) {
        TakePuzzleText(PuzzleFrom(in));
      } else {
        const size_t n = std::min<size_t>(in.Next(), in.size);
        TakePuzzleText(QString::fromUtf8(reinterpret_cast<const char*>(in.data), qsizetype(n)));
        in.data += n;
        in.size -= n;
      }
      break;
    default:
      if (op == 0xFF && in.Next() == 0xA5) {
        // The game kept and brought back: what the writer wrote, the reader
        // takes, and a resumed game is the same game to the byte.
        const std::string kept = KeptBytes();
        const TKeptRead read = ReadKeptGame(kept);
        FUZZ_CHECK(read.Verdict == kvRead);
        if (WorthResuming(read.Game)) {
          ResumeGame(read.Game);
          FUZZ_CHECK(KeptBytes() == kept);
        }
      } else if (op / 16 % 4 == 1) {
        // H steps through a hint's stages and places its digit; in note mode
        // its eliminations leave the notes.
        HintCommand();
      } else if (op / 16 % 4 == 2) {
        ToggleNoteMode();
      } else {
        // The aids around the board, and note mode with them.
        switch (op / 16) {
          case 1: FillNotes(); break;
          case 2: TogglePause(); break;
          case 3: LightNextDigit(); break;
          case 4: PutOutLight(); break;
          case 5: ToggleNoteMode(); break;
          case 6: SayDigitsLeft(); break;
          default: HidePopups(); break;
        }
      }
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // An input's deals read the time of day its bytes give: 256 milliseconds
  // and three levels. Each of those deals is made once, in full, and given
  // back from memory after, so a deal costs what the grading of its draws
  // costs once a run, however dear the techniques behind the grade become.
  RememberDeals(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ResetBoardModel();
  ResetPlayState();
  screen = TScreen();
  SetView(&screen);
  Input in{data, size};
  // The deals and sweeps draw from a source the input seeds, and every
  // reseed reads a time of day the input gives, never the clock: an input
  // plays the same game each time it runs.
  const uint8_t seed = in.Next();
  SeedRandom(seed);
  SetTimeOfDay(seed * 338'000);
  ScriptRandom({});
  dealsLeft = 2;
  // The play clock, like the time of day, is the input's own.
  now = 0;
  ClockNowMs = [] { return now; };
  // Bounded, so every input costs about the same: 64 steps reach five
  // bookmarks, a finished game and a long history alike.
  for (int steps = 0; in.size && steps < 64; ++steps, now += 1000) {
    Step(in);
    FUZZ_HOLDS(invariants::BrokenBoardFact());
    FUZZ_HOLDS(invariants::BrokenFlagFact());
    FUZZ_HOLDS(BrokenScreenFact());
  }
  // What the input built goes with it. An input that left more blocks than
  // it freed was run again for libFuzzer's leak check, a tenth of the time.
  ResetBoardModel();
  ResetPlayState();
  return 0;
}
