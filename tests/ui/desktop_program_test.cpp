// The game as a desktop program: Qt's own texts in Polish, file dialogs that
// open where the player can work and take any name, keyboard shortcuts that
// act exactly where a click on their label would, captions that fit their
// labels in the fonts this machine resolves, and the help page found from
// wherever the game was started.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "../player.h"
#include "../window_fixture.h"
#include "platform/gate.h"
#include "platform/waits.h"
#include "play/boardfile.h"
#include "ui/help.h"

namespace {

class DesktopProgram : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    AskFileName = [this](const TFileQuestion& q) {
      questions.push_back({q.title, InputEnabled});
      return QString();
    };
  }
  void TearDown() override {
    AskFileName = AskWithDialog;
    WindowTest::TearDown();
  }

  // Clicks label with the real file dialog as the question, and hands the
  // dialog to act once it is up; any message box that comes up meanwhile is
  // recorded and closed, and the dialog is cancelled if act left it open.
  // Act must not block: what may raise a box is posted.
  void WithRealDialog(TLabel* label, const std::function<void(QFileDialog*)>& act) {
    AskFileName = AskWithDialog;
    dialogsSeen = 0;
    boxes.clear();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        boxes.push_back(box->text());
        box->reject();
      } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        if (dialogsSeen++ == 0)
          act(dialog);
        else
          dialog->reject();
      }
    });
    poll.start(20);
    Click(label);
    poll.stop();
  }

  struct Question {
    QString title;
    bool boardReady;  // the board start before it had ended
  };
  std::vector<Question> questions;
  int dialogsSeen = 0;
  QStringList boxes;
};

TEST_F(DesktopProgram, ShortcutsActOnlyWhereTheirLabelTakesAClick) {
  // The file commands are hidden until EDYCJA opens; F1's label always shows.
  SendKey(Qt::Key_S, {}, false, Qt::ControlModifier);
  SendKey(Qt::Key_O, {}, false, Qt::ControlModifier);
  EXPECT_TRUE(questions.empty());
  PutHelpPage();
  SendKey(Qt::Key_F1);
  SendKey(Qt::Key_F1, {}, true);  // a held key opens the page once
  ASSERT_EQ(openedDocuments.size(), 1u);
  EXPECT_TRUE(openedDocuments[0].endsWith("Help/LomizaH.htm"));

  Click(window->LEdycja);
  ASSERT_TRUE(window->LZapiszStanPlanszy->isVisible());
  ASSERT_FALSE(SaveEnabled);  // nothing to save before the first board
  SendKey(Qt::Key_S, {}, false, Qt::ControlModifier);
  EXPECT_TRUE(questions.empty());
  SendKey(Qt::Key_O, {}, false, Qt::ControlModifier);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0].title, "Otwórz planszę");

  Click(window->LLatwo);
  SendKey(Qt::Key_S, {}, false, Qt::ControlModifier);
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_EQ(questions[1].title, "Zapisz jako");
  SendKey(Qt::Key_S);
  SendKey(Qt::Key_S, {}, false, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(questions.size(), 2u);

  Click(window->LEdycja);  // the file commands hide again
  SendKey(Qt::Key_S, {}, false, Qt::ControlModifier);
  SendKey(Qt::Key_O, {}, false, Qt::ControlModifier);
  EXPECT_EQ(questions.size(), 2u);
}

TEST_F(DesktopProgram, ShortcutDuringABoardStartWaitsForItToEnd) {
  Click(window->LEdycja);
  QTimer::singleShot(0, [&] {
    ASSERT_TRUE(CommandRunning());
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
  });
  Click(window->LLatwo);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_TRUE(questions[0].boardReady);
}

// Three clicks during the first sweep: "Trudna", "Wczytaj planszę", "Łatwa".
// The level-3 board comes, then the open dialog; the held "Łatwa" waits until
// the dialog has closed, never dealing a board behind it.
TEST_F(DesktopProgram, InputHeldBeforeADialogWaitsUntilItCloses) {
  Click(window->LEdycja);
  QTimer::singleShot(0, [&] {
    for (TLabel* l : {window->LTrudno, window->LWczytajPlansze, window->LLatwo})
      QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(2, 2));
  });
  TLevel levelAsked = 0;
  bool heldAsked = false;
  WithRealDialog(window->LLatwo, [&](QFileDialog* d) {
    levelAsked = Level;
    heldAsked = HoldsInput();
    d->reject();
  });
  for (int i = 0; i < 10; ++i) Settle();
  EXPECT_EQ(dialogsSeen, 1);
  EXPECT_EQ(levelAsked, lvHard);
  EXPECT_TRUE(heldAsked);
  EXPECT_EQ(Level, lvEasy);  // dealt once the dialog had closed
  EXPECT_FALSE(HoldsInput());
}

// A command greyed when it is clicked takes nothing, even when the board start
// that holds the click has enabled it by the time the click's turn comes.
TEST_F(DesktopProgram, GreyedCommandsClickedDuringTheFirstDealTakeNothing) {
  Click(window->LEdycja);
  ASSERT_FALSE(window->LrozdajPonownie->isEnabled());
  ASSERT_FALSE(window->LZapiszStanPlanszy->isEnabled());
  const int commands = CommandsRun();
  QTimer::singleShot(0, [&] {
    QTest::mouseClick(window->LrozdajPonownie, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(window->LZapiszStanPlanszy, Qt::LeftButton, {}, QPoint(2, 2));
  });
  Click(window->LLatwo);
  for (int i = 0; i < 10; ++i) Settle();
  ASSERT_TRUE(window->LrozdajPonownie->isEnabled());
  ASSERT_TRUE(window->LZapiszStanPlanszy->isEnabled());
  EXPECT_EQ(CommandsRun(), commands + 1) << "the board was started again";
  EXPECT_TRUE(questions.empty()) << "the save dialog came up";
}

TEST_F(DesktopProgram, SaveDialogSpeaksPolishAndOpensEmptyInTheDocuments) {
  QTemporaryDir start, home;
  ASSERT_TRUE(QDir(home.path()).mkdir("Documents"));
  ScopedHome scopedHome(home.path());
  StartDir = start.path();  // as from the menu entry: no Temp here
  Click(window->LLatwo);
  Click(window->LEdycja);
  QString folder, name, lookIn, fileName, fileType;
  QStringList buttons;
  WithRealDialog(window->LZapiszStanPlanszy, [&](QFileDialog* d) {
    folder = d->directory().absolutePath();
    name = d->findChild<QLineEdit*>("fileNameEdit")->text();
    lookIn = d->findChild<QLabel*>("lookInLabel")->text();
    fileName = d->findChild<QLabel*>("fileNameLabel")->text();
    fileType = d->findChild<QLabel*>("fileTypeLabel")->text();
    for (const QPushButton* b : d->findChild<QDialogButtonBox*>()->findChildren<QPushButton*>())
      buttons << b->text();
    d->reject();
  });
  ASSERT_EQ(dialogsSeen, 1);
  EXPECT_EQ(folder, home.path() + "/Documents");
  EXPECT_EQ(name, "");
  EXPECT_EQ(lookIn, "Szukaj w:");
  EXPECT_EQ(fileName, "Nazwa &pliku:");
  EXPECT_EQ(fileType, "Pliki rodzaju:");
  buttons.sort();
  EXPECT_EQ(buttons, (QStringList{"&Zachowaj", "Anuluj"}));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(DesktopProgram, OpenDialogTakesAMissingNameAndTheLoadFailsSilently) {
  QTemporaryDir start;
  ASSERT_TRUE(QDir(start.path()).mkdir("Temp"));
  StartDir = start.path();
  Click(window->LEdycja);
  const TBoard before = Board;
  QString folder;
  QStringList buttons;
  WithRealDialog(window->LWczytajPlansze, [&](QFileDialog* d) {
    folder = d->directory().absolutePath();
    for (const QPushButton* b : d->findChild<QDialogButtonBox*>()->findChildren<QPushButton*>())
      buttons << b->text();
    QLineEdit* edit = d->findChild<QLineEdit*>("fileNameEdit");
    edit->setText("brak.lmz");
    // Posted, so that a message box it might raise finds the poll running.
    QTimer::singleShot(0, edit, [edit] { QTest::keyClick(edit, Qt::Key_Return); });
  });
  EXPECT_EQ(dialogsSeen, 1);  // closed by the accepted name, never shown again
  EXPECT_EQ(folder, start.path() + "/Temp");
  buttons.sort();
  EXPECT_EQ(buttons, (QStringList{"&Otwórz", "Anuluj"}));
  EXPECT_TRUE(boxes.empty()) << boxes.join(" | ").toStdString();
  EXPECT_EQ(std::memcmp(&Board, &before, sizeof Board), 0);
  EXPECT_EQ(PlayMode, pmNone);
}

TEST_F(DesktopProgram, EveryCaptionFitsItsLabelInTheResolvedFont) {
  // A disabled caption is drawn with a white echo one pixel to the right.
  // The command labels keep their classic widths; the bookmark list's labels
  // fit themselves to their captions.
  int captions = 0;
  for (const TLabel* l : window->PMenu->findChildren<TLabel*>(Qt::FindDirectChildrenOnly)) {
    if (l->text().isEmpty()) continue;
    ++captions;
    const int wide = QFontMetrics(l->font()).horizontalAdvance(l->text()) + 1;
    EXPECT_LE(wide, l->width()) << l->text().toStdString() << " in "
                                << QFontInfo(l->font()).family().toStdString();
  }
  EXPECT_GE(captions, 12);
}

TEST(HelpPage, FoundWhereTheGameStartedElseBesideTheProgram) {
  QTemporaryDir start, prefix;
  const QString program = prefix.path() + "/bin";
  const QString installed = prefix.path() + "/share/lomiza/Help/LomizaH.htm";
  const QString local = start.path() + "/Help/LomizaH.htm";
  auto place = [](const QString& path, bool there) {
    if (!there) {
      QFile::remove(path);
      return;
    }
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  };
  struct Case {
    const char* name;
    bool localThere, installedThere;
    QString expected;
  };
  const Case cases[] = {
      {"both: the start folder's", true, true, local},
      {"installed only", false, true, installed},
      {"neither: the start folder's all the same", false, false, local},
  };
  QDir().mkpath(program);
  for (const Case& c : cases) {
    place(local, c.localThere);
    place(installed, c.installedThere);
    EXPECT_EQ(FindHelpPage(start.path(), program), c.expected) << c.name;
  }
}

}  // namespace
