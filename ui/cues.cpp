// Sound through one preloaded QSoundEffect per cue; the help page through the
// desktop. Neither reports a failure: the game goes on either way.
#include "ui/cues.h"

#include <QDesktopServices>
#include <QDir>
#include <QSoundEffect>
#include <QUrl>

#include "play/state.h"

namespace {

int lastCue = 0;

QSoundEffect* Effect(int cue) {
  static QSoundEffect* effects[2] = {nullptr, nullptr};
  QSoundEffect*& e = effects[cue - 1];
  if (!e) {
    e = new QSoundEffect();
    e->setSource(QUrl(cue == 1 ? "qrc:/sounds/Blond.wav" : "qrc:/sounds/Koniec.wav"));
  }
  return e;
}

}  // namespace

std::function<void(const QString&)> OpenDocument = [](const QString& path) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
};

void PreloadCues() {
  Effect(1);
  Effect(2);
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

void OpenHelpPage() {
  OpenDocument(QDir(StartDir).filePath("Help/LomizaH.htm"));
}
