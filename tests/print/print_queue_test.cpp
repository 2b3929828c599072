// "Drukuj" to a printer: under print_queue.sh a CUPS server offers its PDF
// queue as the default printer, so Ctrl+P, Return, Return sends the board
// through the queue, its filters and the cups-pdf backend, which writes it
// into the PDF folder of the user who printed. The game's side is the same
// as for any printer the server has.
#include <pwd.h>
#include <unistd.h>

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <cstring>

#include "../window_fixture.h"
#include "play/print.h"
#include "play/view.h"

namespace {

// Where cups-pdf puts a job: the printing user's home (from the password
// file, as the backend looks it up) and PDF/ under it.
QDir Landing() {
  const passwd* me = getpwuid(getuid());
  return QDir(QString::fromLocal8Bit(me ? me->pw_dir : "/root") + "/PDF");
}

class PrintQueue : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    AskPrintChoice = [](TPrintChoice& choice) { return View->AskPrintChoice(choice); };
  }
};

TEST_F(PrintQueue, TheBoardGoesThroughTheDefaultQueueAndLandsAsAPdf) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("CUPS_SERVER")) << "run under print_queue.sh";
  const QStringList before = Landing().entryList({"*.pdf"}, QDir::Files);
  Click(window->LLatwo);
  QString printer;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* print = qobject_cast<QPrintDialog*>(modal)) {
      if (auto* printers = print->findChild<QComboBox*>("printers"))
        printer = printers->currentText();
      QTest::keyClick(print->focusWidget() ? print->focusWidget() : print, Qt::Key_Return);
    } else if (auto* ours = qobject_cast<QDialog*>(modal);
               ours && ours->objectName() == "PrintChoice") {
      QTest::keyClick(ours->focusWidget() ? ours->focusWidget() : ours, Qt::Key_Return);
    }
  });
  poll.start(5);
  QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
  Settle();
  poll.stop();
  EXPECT_EQ(printer, "PDF") << "the server's default queue is not the dialog's default";
  EXPECT_EQ(window->LStatus->text(), "Wydrukowano planszę");

  // The job runs on in the server; wait for its file, at most half a minute.
  QStringList landed;
  for (QDeadlineTimer limit(30000); landed.isEmpty() && !limit.hasExpired();) {
    for (const QString& f : Landing().entryList({"*.pdf"}, QDir::Files))
      if (!before.contains(f)) landed << f;
    QTest::qWait(100);
  }
  ASSERT_EQ(landed.size(), 1) << "nothing landed in " << Landing().path().toStdString();
  const QString pdf = Landing().filePath(landed[0]);
  QTest::qWait(500);  // the backend may still be writing it
  QProcess info;
  info.start("pdfinfo", {pdf});
  info.waitForFinished(30000);
  EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                  .contains(QRegularExpression("Pages:\\s+1\\b")));
  QFile::remove(pdf);
}

}  // namespace
