// Sound through one preloaded QSoundEffect per cue; the help page through the
// desktop. Neither reports a failure: the game goes on either way.
#include "ui/cues.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include "play/state.h"

namespace {

int lastCue = 0;
QSoundEffect* effects[2] = {nullptr, nullptr};

QSoundEffect* Effect(int cue) {
  QSoundEffect*& e = effects[cue - 1];
  if (!e) {
    e = new QSoundEffect();
    e->setSource(QUrl(cue == 1 ? "qrc:/sounds/Blond.wav" : "qrc:/sounds/Koniec.wav"));
  }
  return e;
}

bool AnyCueLoading() {
  for (const QSoundEffect* e : effects)
    if (e && e->status() == QSoundEffect::Loading) return true;
  return false;
}

}  // namespace

std::function<void(const QString&)> OpenDocument = [](const QString& path) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
};

void PreloadCues() {
  Effect(1);
  Effect(2);
}

void FinishLoadingCues() {
  if (!AnyCueLoading()) return;
  QEventLoop loop;
  for (QSoundEffect* e : effects)
    if (e)
      QObject::connect(e, &QSoundEffect::statusChanged, &loop, [&loop] {
        if (!AnyCueLoading()) loop.quit();
      });
  // A sound system that never answers must not keep the program from ending.
  QTimer::singleShot(2000, &loop, &QEventLoop::quit);
  loop.exec();
}

void PlayCue(int cue) {
  if (cue != 1 && cue != 2) return;
  lastCue = cue;
  Effect(cue)->play();
}

int LastCue() {
  return lastCue;
}
void ResetLastCue() {
  lastCue = 0;
}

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
