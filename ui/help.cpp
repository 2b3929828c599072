// Where the help page lives, and handing it to the desktop. Qt's own opener
// starts xdg-open and forgets it, so a desktop with no browser failed with a
// line on standard error alone; the game runs xdg-open itself and hears its
// answer.
#include "ui/help.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "play/state.h"
#include "play/status.h"
#include "ui/UGlowny.h"

std::function<void(const QString&)> OpenDocument = OpenWithDesktop;

QString FindHelpPage(const QString& startDir, const QString& programDir) {
  const QString page = "Help/LomizaH.htm";
  const QString local = QDir(startDir).filePath(page);
  if (QFileInfo::exists(local)) return local;
  // The menu entry starts the game wherever the desktop likes, so an
  // installed game finds its page by its own place, under any prefix.
  const QString installed =
      QDir::cleanPath(QDir(programDir).filePath(LOMIZA_DATA_FROM_PROGRAM "/" + page));
  if (QFileInfo::exists(installed)) return installed;
  return local;
}

void OpenWithDesktop(const QString& path) {
  const auto notOpened = [path] { ShowStatus("Nie ma czym otworzyć pomocy: " + path); };
  // No parent: xdg-open may wait for the browser it started, which must not
  // end with the window; the window only hears the answer while it stands.
  auto* opener = new QProcess;
  opener->setProgram("xdg-open");
  opener->setArguments({path});
  opener->setStandardOutputFile(QProcess::nullDevice());
  opener->setStandardErrorFile(QProcess::nullDevice());
  QObject::connect(opener, &QProcess::finished, FGlowny,
                   [opener, notOpened](int code, QProcess::ExitStatus status) {
                     if (status != QProcess::NormalExit || code != 0) notOpened();
                     opener->deleteLater();
                   });
  QObject::connect(opener, &QProcess::errorOccurred, FGlowny,
                   [opener, notOpened](QProcess::ProcessError error) {
                     if (error != QProcess::FailedToStart) return;
                     notOpened();
                     opener->deleteLater();
                   });
  opener->start();
}

void OpenHelpPage() {
  const QString page = FindHelpPage(StartDir, QCoreApplication::applicationDirPath());
  if (!QFileInfo(page).isFile()) {
    ShowStatus("Nie ma strony pomocy „" + page + "”");
    return;
  }
  OpenDocument(page);
}
