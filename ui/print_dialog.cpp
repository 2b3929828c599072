// Two dialogs, one after the other, each part of the command that opened it
// (the window's input waits for both). Ours opens on the board shown with
// "Drukuj" as its default button, and Qt's on the default printer with its
// own, so Ctrl+P, Return, Return prints the board. Qt's dialog speaks Polish
// through Qt's translation, as the file dialogs do; with no printer it offers
// printing to a PDF file.
#include "ui/print_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <memory>

#include "platform/gate.h"
#include "platform/off_thread.h"
#include "render/print_page.h"
#include "ui/UGlowny.h"

namespace {

// Printing a hundred puzzles takes well under a second; a printer stack that
// hangs for this long is given up on.
constexpr int kPrintLimitMs = 120'000;

}  // namespace

bool AskPrintChoiceWithDialog(TPrintChoice& choice) {
  QDialog dialog(FGlowny);
  dialog.setObjectName("PrintChoice");
  dialog.setWindowTitle("Drukuj");

  auto* board = new QRadioButton("Plansza widoczna na ekranie", &dialog);
  auto* players = new QCheckBox("Cyfry gracza (szare)", &dialog);
  auto* fresh = new QRadioButton("Nowe łamigłówki", &dialog);
  auto* count = new QSpinBox(&dialog);
  count->setRange(1, kMostPrintedPuzzles);
  count->setValue(choice.Count);
  auto* level = new QComboBox(&dialog);
  for (TLevel l : {lvEasy, lvMedium, lvHard}) level->addItem(LevelName(l), l);
  level->setCurrentIndex(level->findData(choice.Level));
  auto* grids = new QComboBox(&dialog);
  for (const TPageLayout& l : kPageLayouts)
    grids->addItem(QString::number(l.GridsPerPage), l.GridsPerPage);
  grids->setCurrentIndex(std::max(0, grids->findData(choice.GridsPerPage)));
  auto* solutions = new QCheckBox("Rozwiązania na kolejnych stronach", &dialog);
  solutions->setChecked(choice.Solutions);
  players->setChecked(choice.PlayersDigits);

  QButtonGroup what(&dialog);
  what.addButton(board);
  what.addButton(fresh);
  board->setEnabled(choice.CanPrintBoard);
  (choice.BoardShown && choice.CanPrintBoard ? board : fresh)->setChecked(true);
  const auto follow = [&] {
    players->setEnabled(board->isChecked());
    count->setEnabled(fresh->isChecked());
    level->setEnabled(fresh->isChecked());
  };
  QObject::connect(board, &QRadioButton::toggled, &dialog, follow);
  follow();

  auto* freshForm = new QFormLayout;
  freshForm->addRow("Liczba łamigłówek:", count);
  freshForm->addRow("Poziom:", level);
  auto* pageForm = new QFormLayout;
  pageForm->addRow("Plansz na stronie:", grids);
  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* print = buttons->addButton("Drukuj…", QDialogButtonBox::AcceptRole);
  buttons->addButton("Anuluj", QDialogButtonBox::RejectRole);
  print->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

  auto* column = new QVBoxLayout(&dialog);
  column->addWidget(board);
  auto* playersRow = new QVBoxLayout;
  playersRow->setContentsMargins(24, 0, 0, 0);
  playersRow->addWidget(players);
  column->addLayout(playersRow);
  column->addWidget(fresh);
  freshForm->setContentsMargins(24, 0, 0, 0);
  column->addLayout(freshForm);
  column->addSpacing(8);
  column->addLayout(pageForm);
  column->addWidget(solutions);
  column->addWidget(buttons);
  (board->isChecked() ? board : fresh)->setFocus();

  InnerLoop modal;
  if (dialog.exec() != QDialog::Accepted) return false;
  choice.BoardShown = board->isChecked();
  choice.PlayersDigits = players->isChecked();
  choice.Count = count->value();
  choice.Level = level->currentData().toInt();
  choice.GridsPerPage = grids->currentData().toInt();
  choice.Solutions = solutions->isChecked();
  return true;
}

TPrintResult PrintWithDialog(const TBooklet& booklet) {
  auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
  printer->setDocName("Lomiza v");
  printer->setPageMargins(QMarginsF(kPrintMarginMm, kPrintMarginMm, kPrintMarginMm, kPrintMarginMm),
                          QPageLayout::Millimeter);
  {
    QPrintDialog dialog(printer.get(), FGlowny);
    dialog.setWindowTitle("Drukuj");
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);
    InnerLoop modal;
    if (dialog.exec() != QDialog::Accepted) return {poCancelled, {}};
  }
  // The pages are drawn off the window's thread; the work owns its printer
  // and its copy of the booklet, as it may outlive the wait.
  auto pages = std::make_shared<TBooklet>(booklet);
  auto error = std::make_shared<QString>();
  const bool done = RunOffThread(
      [printer, pages, error] { *error = PaintBooklet(*printer, *pages); }, kPrintLimitMs);
  if (!done) return {poFailed, "drukarka nie odpowiada"};
  if (!error->isEmpty()) return {poFailed, *error};
  return {poPrinted, {}};
}
