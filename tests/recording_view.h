// A view with no window: it keeps what a player would see (each cell's digit
// and style, the frame on each cell, the picture, the open panels, the status
// line, the menu) and the order of the meanings it was told, so the play
// rules can be checked at full speed against what they showed.
#pragma once

#include <QString>
#include <array>
#include <deque>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "play/view.h"

// Test failures show the game's words as text.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

class TRecordingView : public TView {
 public:
  struct TShown {
    int digit = 0;  // 0: the cell shows empty (or the picture's own cell)
    TDigitStyle style = dsBronze;
    bool operator==(const TShown&) const = default;
  };
  enum TPicture { ptNone, ptStart, ptBoard };

  void StartPicture() override {
    picture = ptStart;
    Clear();
    Log("start picture");
  }
  void Sweep(int kind) override { Log("sweep " + std::to_string(kind)); }
  void BoardPicture() override {
    picture = ptBoard;
    Clear();
    Log("board picture");
  }
  void Digit(TCellPos pos, TDigitStyle style, int digit) override {
    if (!OnBoard(pos) || !IsDigit(digit)) return;
    At(pos) = {digit, style};
    notesShown[Index(pos)] = 0;
    FrameAt(pos) = -1;  // the sprite covers the ring
    Log("digit " + Cell(pos) + " " + std::to_string(digit) + " " + StyleName(style));
  }
  void Empty(TCellPos pos) override {
    if (!OnBoard(pos)) return;
    At(pos) = {};
    notesShown[Index(pos)] = 0;
    FrameAt(pos) = -1;
    Log("empty " + Cell(pos));
  }
  void Notes(TCellPos pos, uint16_t notes) override {
    if (!OnBoard(pos)) return;
    notesShown[Index(pos)] = notes;
    Log("notes " + Cell(pos) + " " + std::to_string(notes));
  }
  void StandingStatus(const QString& text) override {
    standing = text;
    Log("standing " + text.toStdString());
  }
  void Frame(TCellPos pos, TFrameKind kind) override {
    if (!OnBoard(pos)) return;
    FrameAt(pos) = kind;
    static const char* names[] = {"cursor", "clash", "erase"};
    Log(std::string("frame ") + Cell(pos) + " " + names[kind]);
  }
  void HintMarks(const std::vector<TCellPos>& targets,
                 const std::vector<TCellPos>& reasons) override {
    hintTargets = targets;
    hintReasons = reasons;
    Log("hint marks " + std::to_string(targets.size()) + " " + std::to_string(reasons.size()));
  }
  void Told(const QString& text) override {
    told.push_back(text);
    Log("told " + text.toStdString());
  }
  void Lit(int digit) override {
    lit = digit;
    Log("lit " + std::to_string(digit));
  }
  void BoardStarted(TBoardStart kind) override {
    starts.push_back(kind);
    Log("started " + std::to_string(kind));
  }
  void PanelOpened(TPanel panel) override {
    open.insert(panel);
    Log("open " + std::to_string(panel));
  }
  void PanelClosed(TPanel panel) override {
    open.erase(panel);
    Log("close " + std::to_string(panel));
  }
  void Status(const QString& text) override {
    status = text;
    Log("status " + text.toStdString());
  }
  void Menu(TMenuMode mode, bool repaint) override {
    menu = mode;
    menuInput = InputAllowed();
    Log("menu " + std::to_string(mode) + (repaint ? " painted" : ""));
  }
  QString AskFileName(const TFileQuestion& question) override {
    questions.push_back(question);
    if (answers.empty()) return {};
    const QString answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void Message(const QString& text) override {
    messages.push_back(text);
    Log("message " + text.toStdString());
  }
  void Cue(TCue cue) override {
    cues.push_back(cue);
    Log("cue " + std::to_string(cue));
  }
  void Pause(int ms) override {
    // What stands during a pause is what the player sees for that long.
    pauses.push_back(open);
    Log("pause " + std::to_string(ms));
  }

  // What a cell shows now; the frame on it (-1: none).
  TShown Shown(TCellPos pos) const { return shown[Index(pos)]; }
  // The notes an empty cell shows now.
  uint16_t NotesShown(TCellPos pos) const { return notesShown[Index(pos)]; }
  int FrameOn(TCellPos pos) const { return frames[Index(pos)]; }
  // The one cell whose ring is of kind, or (0, 0); (-1, -1) when several.
  TCellPos Framed(TFrameKind kind) const {
    TCellPos found{0, 0};
    for (int i = 0; i < 81; ++i)
      if (frames[i] == kind) found = found == TCellPos{0, 0} ? Pos(i) : TCellPos{-1, -1};
    return found;
  }
  bool Logged(const std::string& line) const {
    for (const std::string& l : log)
      if (l == line) return true;
    return false;
  }

  TPicture picture = ptNone;
  int lit = 0;  // the digit lit
  std::array<TShown, 81> shown{};
  std::array<uint16_t, 81> notesShown{};
  QString standing;
  std::array<int, 81> frames = Unframed();
  std::set<TPanel> open;
  std::vector<TBoardStart> starts;
  QString status;
  std::vector<QString> told;
  std::vector<TCellPos> hintTargets, hintReasons;  // the marks that stand
  TMenuMode menu = 0;
  bool menuInput = false;  // whether input was allowed when the menu was last laid out
  std::vector<TFileQuestion> questions;
  std::deque<QString> answers;  // the player's next file names
  std::vector<QString> messages;
  std::vector<TCue> cues;
  std::vector<std::set<TPanel>> pauses;
  std::vector<std::string> log;

 private:
  static std::array<int, 81> Unframed() {
    std::array<int, 81> a;
    a.fill(-1);
    return a;
  }
  static bool OnBoard(TCellPos pos) { return IsDigit(pos.X) && IsDigit(pos.Y); }
  static int Index(TCellPos pos) { return 9 * (pos.X - 1) + (pos.Y - 1); }
  static TCellPos Pos(int i) { return {i / 9 + 1, i % 9 + 1}; }
  static std::string Cell(TCellPos pos) {
    return std::to_string(pos.X) + "," + std::to_string(pos.Y);
  }
  static const char* StyleName(TDigitStyle style) {
    return style == dsBronze ? "bronze" : style == dsRed ? "red" : "grey";
  }
  TShown& At(TCellPos pos) { return shown[Index(pos)]; }
  int& FrameAt(TCellPos pos) { return frames[Index(pos)]; }
  void Clear() {
    shown.fill({});
    notesShown.fill(0);
    frames = Unframed();
  }
  void Log(std::string line) { log.push_back(std::move(line)); }
};
