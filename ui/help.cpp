// Where the help page lives, and handing it to the desktop.
#include "ui/help.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "play/state.h"

std::function<void(const QString&)> OpenDocument = [](const QString& path) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
};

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

void OpenHelpPage() {
  OpenDocument(FindHelpPage(StartDir, QCoreApplication::applicationDirPath()));
}
