// Meanings into pixels and widgets. Every meaning reaches the screen reader's
// view after the window has shown it.
#include "ui/window_view.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <utility>

#include "platform/cues.h"
#include "platform/gate.h"
#include "platform/glyphs.h"
#include "platform/off_thread.h"
#include "platform/waits.h"
#include "render/lit.h"
#include "render/notes.h"
#include "render/painter.h"
#include "render/palette.h"
#include "render/sweeps.h"
#include "ui/UGlowny.h"
#include "ui/access.h"
#include "ui/chain_layer.h"
#include "ui/keeping.h"
#include "ui/menu_layout.h"
#include "ui/print_dialog.h"

namespace {

QWidget* PanelOf(TPanel panel) {
  switch (panel) {
    case pnPalette: return FGlowny->PHelp;
    case pnBookmarks: return FGlowny->PZakladki;
    case pnRequest: return FGlowny->PProsba;
    default: return FGlowny->PGratulacje;
  }
}

}  // namespace

TWindowView::TCellShown& TWindowView::Shown(TCellPos pos) {
  return cells[size_t(9 * (pos.X - 1) + (pos.Y - 1))];
}

void TWindowView::ForgetCells() {
  cells.fill({});
}

bool TWindowView::ShowsLit(const TCellShown& cell, int digit) const {
  if (!IsDigit(digit)) return false;
  if (cell.digit) return cell.digit == digit && cell.style != dsGrey;
  return cell.notes >> digit & 1;
}

// The cell's digit or notes, lit when they are the lit digit's.
void TWindowView::DrawCell(TCellPos pos) {
  TImage& board = *FGlowny->ImPlansza;
  const TCellShown& cell = Shown(pos);
  if (cell.digit && ShowsLit(cell, lit))
    DrawLitDigit(board, pos, cell.style, cell.digit);
  else if (cell.digit)
    DrawDigit(board, pos, cell.style, cell.digit);
  else
    DrawNotes(board, pos, cell.notes);
  if (!cell.digit && ShowsLit(cell, lit)) DrawLitNote(board, pos, lit);
}

void TWindowView::StartPicture() {
  ForgetCells();
  DrawStartPicture(*FGlowny->ImPlansza);
  AccessView().StartPicture();
}

void TWindowView::Sweep(int kind) {
  PlaySweep(*FGlowny->ImPlansza, kind);
  AccessView().Sweep(kind);
}

void TWindowView::BoardPicture() {
  ForgetCells();
  DrawBoardPicture(*FGlowny->ImPlansza);
  AccessView().BoardPicture();
}

void TWindowView::Digit(TCellPos pos, TDigitStyle style, int digit) {
  KeepSoon();
  if (IsDigit(pos.X) && IsDigit(pos.Y) && IsDigit(digit)) {
    Shown(pos) = {digit, style, 0, -1, 0};
    DrawCell(pos);
  }
  AccessView().Digit(pos, style, digit);
}

void TWindowView::Empty(TCellPos pos) {
  KeepSoon();
  if (IsDigit(pos.X) && IsDigit(pos.Y)) Shown(pos) = {};
  DrawEmptyCell(*FGlowny->ImPlansza, pos);
  AccessView().Empty(pos);
}

void TWindowView::Frame(TCellPos pos, TFrameKind kind) {
  KeepSoon();
  if (IsDigit(pos.X) && IsDigit(pos.Y)) Shown(pos).frame = kind;
  FrameCell(*FGlowny->ImPlansza, pos, FrameColour(kind));
  AccessView().Frame(pos, kind);
}

void TWindowView::HintMarks(const std::vector<TCellPos>& targets,
                            const std::vector<TCellPos>& reasons) {
  for (TCellShown& cell : cells) cell.mark = 0;
  for (TCellPos pos : reasons) {
    MarkCell(*FGlowny->ImPlansza, pos, HintReason);
    Shown(pos).mark = 2;
  }
  for (TCellPos pos : targets) {
    MarkCell(*FGlowny->ImPlansza, pos, HintTarget);
    Shown(pos).mark = 1;
  }
  AccessView().HintMarks(targets, reasons);
}

void TWindowView::HintChain(const TChain& chain, const std::vector<TChain>& branches) {
  ShowHintChain(chain, branches);
  AccessView().HintChain(chain, branches);
}

void TWindowView::Lit(int digit) {
  const int was = std::exchange(lit, digit);
  for (int x = 1; x <= 9 && was != lit; ++x)
    for (int y = 1; y <= 9; ++y) {
      const TCellPos pos{x, y};
      const TCellShown& cell = Shown(pos);
      if (!ShowsLit(cell, was) && !ShowsLit(cell, lit)) continue;
      // The light goes under the ring and the hint's mark the cell wore.
      DrawCell(pos);
      if (cell.mark) MarkCell(*FGlowny->ImPlansza, pos, cell.mark == 1 ? HintTarget : HintReason);
      if (cell.frame >= 0) FrameCell(*FGlowny->ImPlansza, pos, FrameColour(TFrameKind(cell.frame)));
    }
  KeepSoon();
  AccessView().Lit(digit);
}

void TWindowView::BoardStarted(TBoardStart kind) {
  KeepSoon();
  AccessView().BoardStarted(kind);
}

void TWindowView::GameEnded() {
  KeepAtOnce();
}

void TWindowView::PanelOpened(TPanel panel) {
  TFGlowny& f = *FGlowny;
  QWidget* widget = PanelOf(panel);
  if (panel == pnPalette) {
    DrawPalette(*f.ImHelp);
    widget->move(PalettePlace(palettePress.x(), palettePress.y(), f.PPlansza->pos()));
  } else if (panel == pnBookmarks) {
    UpdateBookmarkLabels();
  }
  widget->show();
  if (panel == pnBookmarks) widget->raise();
  AccessView().PanelOpened(panel);
}

void TWindowView::PanelClosed(TPanel panel) {
  PanelOf(panel)->hide();
  AccessView().PanelClosed(panel);
}

void TWindowView::Status(const QString& text) {
  StatusSaying(text, text);
}

void TWindowView::StatusSaying(const QString& text, const QString& spoken) {
  FGlowny->LStatus->setText(text);
  // The tree keeps the longer wording while the text stands.
  FGlowny->LStatus->setAccessibleDescription(spoken == text ? QString() : spoken);
  // A running countdown is not restarted: the text goes when the first one ends.
  if (!FGlowny->TZegar->isActive()) FGlowny->TZegar->start();
  AccessView().Status(spoken);
}

void TWindowView::StandingStatus(const QString& text) {
  // It shows note mode, which a resumed game brings back.
  KeepSoon();
  standing = text;
  if (!FGlowny->TZegar->isActive()) FGlowny->LStatus->setText(text);
  AccessView().StandingStatus(text);
}

void TWindowView::Told(const QString& text) {
  AccessView().Told(text);
}

void TWindowView::Notes(TCellPos pos, uint16_t notes) {
  KeepSoon();
  if (IsDigit(pos.X) && IsDigit(pos.Y)) {
    Shown(pos) = {0, dsBronze, notes, -1, 0};
    DrawCell(pos);
  }
  AccessView().Notes(pos, notes);
}

void TWindowView::Menu(TMenuMode mode, bool repaint) {
  KeepSoon();
  ShowMenu(mode, repaint);
  AccessView().Menu(mode, repaint);
}

QString TWindowView::AskFileName(const TFileQuestion& question) {
  return AskWithDialog(question);
}

bool TWindowView::AskPrintChoice(TPrintChoice& choice) {
  return AskPrintChoiceWithDialog(choice);
}

TPrintResult TWindowView::Print(const TBooklet& booklet) {
  return PrintWithDialog(booklet);
}

void TWindowView::Message(const QString& text) {
  AccessView().Message(text);
  // The message box is part of the command that failed: the window's input waits.
  InnerLoop modal;
  QMessageBox::critical(FGlowny, "Lomiza v", text);
}

void TWindowView::Cue(TCue cue) {
  PlayCue(cue);
}

bool TWindowView::RunBounded(const std::function<void()>& work, int ms) {
  return RunOffThread(work, ms);
}

bool TWindowView::FitsStatusLine(const QString& text) {
  const QLabel& line = *FGlowny->LStatus;
  return line.fontMetrics().horizontalAdvance(text) <= line.width();
}

bool TWindowView::CanShow(char32_t code) {
  return SomeFontDraws(code);
}

void TWindowView::Pause(int ms) {
  ProcessMessages();
  Wait(ms);
}

QString AskWithDialog(const TFileQuestion& q) {
  QFileDialog dialog(FGlowny, q.title, QString(), q.filter);
  // Qt's own dialog speaks the game's Polish; a desktop's native one would
  // speak the desktop's language.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setDirectory(q.directory);
  dialog.setAcceptMode(q.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Any name is taken as typed: a missing file fails to load like any other.
  dialog.setFileMode(QFileDialog::AnyFile);
  // Replacing a board file needs no question, as saving over a game always did.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (!q.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(q.defaultSuffix);
  // Qt's list of matching names pops up whenever a background thread has
  // read the folder typed so far, and while up it holds the keyboard: Return
  // then only picks a name, keys that reach it as it closes are lost, and the
  // dialog may step into the folder instead of opening the name. The name is
  // taken as typed, whatever the speed of the fingers or of the disk.
  if (auto* name = dialog.findChild<QLineEdit*>("fileNameEdit")) name->setCompleter(nullptr);
  // The dialog is part of the command that asked: the window's input waits.
  InnerLoop modal;
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

void TZegarTimer() {
  FGlowny->LStatus->setText(FGlowny->WindowView.standing);
  FGlowny->LStatus->setAccessibleDescription({});
  FGlowny->TZegar->stop();
}

void UpdateBookmarkLabels() {
  TFGlowny& f = *FGlowny;
  TLabel* labels[] = {f.LZakladka1, f.LZakladka2, f.LZakladka3, f.LZakladka4, f.LZakladka5};
  for (TLabel* l : labels) l->hide();
  for (int k = 1; k <= 5; ++k)
    if (k <= BookmarkCount) labels[k - 1]->show();
  f.LResetuj->show();
}
