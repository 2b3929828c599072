// "Drukuj" through the real window: Ctrl+P opens the game's dialog, Return
// takes its default, Qt's print dialog comes up in Polish with printing to a
// file as its one choice where there is no CUPS, and Return there writes the
// PDF. A cancel
// in either dialog writes nothing; the window keeps running its loop while the
// pages are drawn; the screen reader finds every control by its name. The
// same tests run offscreen (ui_tests) and on Xvfb with the accessibility
// bridge on (tests/desktop, print_desktop_tests).
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <cstring>

#include "../window_fixture.h"
#include "platform/gate.h"
#include "play/clipboard.h"
#include "play/print.h"
#include "play/view.h"

namespace {

class PrintWindow : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    AskPrintChoice = [](TPrintChoice& choice) { return View->AskPrintChoice(choice); };
    pdf = dir.filePath("plansza.pdf");
    // No CUPS at all: a server that is not there, whatever the machine runs
    // (tests/print has one with a printer).
    qputenv("CUPS_SERVER", dir.filePath("no-cups.sock").toLocal8Bit());
  }

  // Presses Ctrl+P and answers each dialog as it comes up: ours with
  // choose (then Return, or Escape when choose says so), Qt's by pointing it
  // at the PDF file and pressing Return (or Escape).
  void CtrlP(const std::function<bool(QDialog*)>& choose, bool printDialogAccepts) {
    seenPrintDialog = false;
    QTimer poll;
    int handled = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal) {
        if (handled == 2 && CommandRunning()) ++turnsWhilePrinting;
        return;
      }
      if (auto* print = qobject_cast<QPrintDialog*>(modal)) {
        if (handled != 1) return;
        ++handled;
        seenPrintDialog = true;
        printerNames.clear();
        auto* printers = print->findChild<QComboBox*>("printers");
        if (printers) {
          for (int i = 0; i < printers->count(); ++i) printerNames << printers->itemText(i);
          // The last entry prints to a file; End picks it by key.
          printers->setFocus();
          QTest::keyClick(printers, Qt::Key_End);
        }
        auto* file = print->findChild<QLineEdit*>("filename");
        if (file) {
          file->setFocus();
          file->selectAll();
          QTest::keyClicks(file, pdf);
        }
        QTest::keyClick(file ? static_cast<QWidget*>(file) : print,
                        printDialogAccepts ? Qt::Key_Return : Qt::Key_Escape);
      } else if (auto* ours = qobject_cast<QDialog*>(modal);
                 ours && ours->objectName() == "PrintChoice" && handled == 0) {
        ++handled;
        const bool go = choose(ours);
        QTest::keyClick(ours->focusWidget() ? ours->focusWidget() : ours,
                        go ? Qt::Key_Return : Qt::Key_Escape);
      }
    });
    poll.start(5);
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    Settle();
    poll.stop();
  }

  static QString PdfText(const QString& file) {
    QProcess p;
    p.start("pdftotext", {file, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
  }

  QTemporaryDir dir;
  QString pdf;
  bool seenPrintDialog = false;
  QStringList printerNames;
  int turnsWhilePrinting = 0;
};

TEST_F(PrintWindow, CtrlPReturnReturnPrintsTheBoardShown) {
  Click(window->LLatwo);
  const TBoard board = Board;
  QStringList heard;
  CtrlP(
      [&](QDialog* d) {
        // What a screen reader reads of each control.
        for (QWidget* w : d->findChildren<QWidget*>()) {
          if (!w->isVisible() || !w->focusPolicy()) continue;
          QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
          if (!a) continue;
          // A combo box says its item; its label comes by the labelled-by relation.
          heard << a->text(QAccessible::Name);
          for (const auto& [label, relation] : a->relations(QAccessible::Label))
            heard << label->text(QAccessible::Name).remove(':');
        }
        EXPECT_TRUE(d->findChild<QRadioButton*>()->isChecked()) << "opens on the board shown";
        return true;
      },
      true);
  for (const char* name : {"Plansza widoczna na ekranie", "Cyfry gracza (szare)", "Nowe łamigłówki",
                           "Liczba łamigłówek", "Poziom", "Plansz na stronie",
                           "Rozwiązania na kolejnych stronach", "Drukuj…", "Anuluj"})
    EXPECT_TRUE(heard.contains(name)) << name << " not heard in " << heard.join(", ").toStdString();
  ASSERT_TRUE(seenPrintDialog);
  EXPECT_EQ(printerNames, QStringList{"Drukuj do pliku (PDF)"}) << "with no CUPS, only a file";
  ASSERT_TRUE(QFile::exists(pdf));
  // Ctrl+C's line, in nine groups of nine on one row at one grid a page.
  QString grouped = CopyText(lcGivens).trimmed();
  for (int at = 72; at > 0; at -= 9) grouped.insert(at, ' ');
  EXPECT_TRUE(PdfText(pdf).split('\n').contains(grouped)) << PdfText(pdf).toStdString();
  EXPECT_EQ(window->LStatus->text(), "Wydrukowano planszę");
  EXPECT_EQ(std::memcmp(&Board, &board, sizeof board), 0);
}

// Ctrl+P pressed during a deal's sweep waits, as a click would, and asks
// once the board stands.
TEST_F(PrintWindow, CtrlPDuringADealWaitsForItToEnd) {
  int asked = 0;
  bool boardStood = false;
  AskPrintChoice = [&](TPrintChoice& choice) {
    ++asked;
    boardStood = InputEnabled && choice.CanPrintBoard;
    return false;
  };
  QTimer::singleShot(0, [&] {
    ASSERT_TRUE(CommandRunning());
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(asked, 0) << "asked inside the deal";
  });
  Click(window->LLatwo);
  Settle();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(boardStood);
}

TEST_F(PrintWindow, CancelInEitherDialogWritesNothing) {
  Click(window->LLatwo);
  const TBoard board = Board;
  const QString status = window->LStatus->text();
  CtrlP([](QDialog*) { return false; }, true);
  EXPECT_FALSE(seenPrintDialog);
  CtrlP([](QDialog*) { return true; }, false);
  EXPECT_TRUE(seenPrintDialog);
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_EQ(window->LStatus->text(), status);
  EXPECT_EQ(std::memcmp(&Board, &board, sizeof board), 0);
  EXPECT_EQ(PlayMode, pmGame);
}

TEST_F(PrintWindow, AHundredNewPuzzlesPrintWhileTheWindowKeepsItsLoop) {
  CtrlP(
      [](QDialog* d) {
        for (QRadioButton* r : d->findChildren<QRadioButton*>())
          if (r->text() == "Nowe łamigłówki") r->setChecked(true);
        d->findChild<QSpinBox*>()->setValue(kMostPrintedPuzzles);
        for (QCheckBox* c : d->findChildren<QCheckBox*>())
          if (c->text().startsWith("Rozwiązania")) c->setChecked(true);
        return true;
      },
      true);
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_GT(turnsWhilePrinting, 0) << "the window's loop stood still while the pages were drawn";
  // 100 puzzles at one a page, then 100 solutions at twelve a page.
  QProcess info;
  info.start("pdfinfo", {pdf});
  info.waitForFinished(30000);
  EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                  .contains(QRegularExpression("Pages:\\s+109\\b")));
}

}  // namespace
