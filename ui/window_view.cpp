// Meanings into pixels and widgets. Every meaning reaches the screen reader's
// view after the window has shown it.
#include "ui/window_view.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "platform/cues.h"
#include "platform/gate.h"
#include "platform/glyphs.h"
#include "platform/off_thread.h"
#include "platform/waits.h"
#include "render/notes.h"
#include "render/painter.h"
#include "render/palette.h"
#include "render/sweeps.h"
#include "ui/UGlowny.h"
#include "ui/access.h"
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

void TWindowView::StartPicture() {
  DrawStartPicture(*FGlowny->ImPlansza);
  AccessView().StartPicture();
}

void TWindowView::Sweep(int kind) {
  PlaySweep(*FGlowny->ImPlansza, kind);
  AccessView().Sweep(kind);
}

void TWindowView::BoardPicture() {
  DrawBoardPicture(*FGlowny->ImPlansza);
  AccessView().BoardPicture();
}

void TWindowView::Digit(TCellPos pos, TDigitStyle style, int digit) {
  KeepSoon();
  DrawDigit(*FGlowny->ImPlansza, pos, style, digit);
  AccessView().Digit(pos, style, digit);
}

void TWindowView::Empty(TCellPos pos) {
  KeepSoon();
  DrawEmptyCell(*FGlowny->ImPlansza, pos);
  AccessView().Empty(pos);
}

void TWindowView::Frame(TCellPos pos, TFrameKind kind) {
  KeepSoon();
  FrameCell(*FGlowny->ImPlansza, pos, FrameColour(kind));
  AccessView().Frame(pos, kind);
}

void TWindowView::HintMarks(const std::vector<TCellPos>& targets,
                            const std::vector<TCellPos>& reasons) {
  for (TCellPos pos : reasons) MarkCell(*FGlowny->ImPlansza, pos, HintReason);
  for (TCellPos pos : targets) MarkCell(*FGlowny->ImPlansza, pos, HintTarget);
  AccessView().HintMarks(targets, reasons);
}

void TWindowView::BoardStarted(TBoardStart kind) {
  KeepSoon();
  AccessView().BoardStarted(kind);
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
  DrawNotes(*FGlowny->ImPlansza, pos, notes);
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
