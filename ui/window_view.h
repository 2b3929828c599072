// The window's view of the game: each meaning the state of play tells is
// painted on the window's surfaces and panels, then handed to the screen
// reader's view (AccessView), which hears the same meanings.
#pragma once

#include <QPoint>
#include <array>

#include "play/view.h"

class TWindowView : public TView {
 public:
  void StartPicture() override;
  void Sweep(int kind) override;
  void BoardPicture() override;
  void Digit(TCellPos pos, TDigitStyle style, int digit) override;
  void Empty(TCellPos pos) override;
  void Frame(TCellPos pos, TFrameKind kind) override;
  void HintMarks(const std::vector<TCellPos>& targets,
                 const std::vector<TCellPos>& reasons) override;
  void HintChain(const TChain& chain, const std::vector<TChain>& branches) override;
  void Lit(int digit) override;
  void BoardStarted(TBoardStart kind) override;
  void GameEnded() override;
  void PanelOpened(TPanel panel) override;
  void PanelClosed(TPanel panel) override;
  void Status(const QString& text) override;
  void StandingStatus(const QString& text) override;
  void Told(const QString& text) override;
  void Notes(TCellPos pos, uint16_t notes) override;
  void Menu(TMenuMode mode, bool repaint) override;
  QString AskFileName(const TFileQuestion& question) override;
  bool AskPrintChoice(TPrintChoice& choice) override;
  TPrintResult Print(const TBooklet& booklet) override;
  void Message(const QString& text) override;
  void Cue(TCue cue) override;
  bool RunBounded(const std::function<void()>& work, int ms) override;
  bool FitsStatusLine(const QString& text) override;
  bool CanShow(char32_t code) override;
  void Pause(int ms) override;

  // A status text as Status shows it, which the screen reader hears in
  // another wording: a file named in full where the line has room for its
  // name alone.
  void StatusSaying(const QString& text, const QString& spoken);

  // Where the press that opens the palette was made, in pixels of the board
  // surface: the palette opens beside it.
  QPoint palettePress;
  // What the status line says between messages.
  QString standing;

 private:
  // What each cell of the board shows, so the light can be laid on a cell
  // and taken off it again with its ring and the hint's mark on top.
  struct TCellShown {
    int digit = 0;  // 0: empty, showing notes
    TDigitStyle style = dsBronze;
    uint16_t notes = 0;
    int frame = -1;  // the ring on it, a TFrameKind, or -1
    int mark = 0;    // the hint's mark: 1 a target, 2 a reason
  };
  void ForgetCells();
  TCellShown& Shown(TCellPos pos);
  bool ShowsLit(const TCellShown& cell, int digit) const;
  void DrawCell(TCellPos pos);
  std::array<TCellShown, 81> cells{};
  int lit = 0;
};

// The game's answer to a file question: Qt's file dialog, in Polish, starting
// in the question's folder with no name filled in.
QString AskWithDialog(const TFileQuestion& q);
// The status line's two seconds are up: it empties.
void TZegarTimer();
// Shows exactly the list entries of the bookmarks that exist.
void UpdateBookmarkLabels();
