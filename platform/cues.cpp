// Sound through one preloaded QSoundEffect per cue. No sound device is no
// failure: the game goes on in silence.
#include "platform/cues.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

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
