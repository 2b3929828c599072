// Sound through one preloaded QSoundEffect per cue. No sound device is no
// failure: the game goes on in silence, and says nothing of it, where Qt
// Multimedia writes a line on standard error for the sound server it could
// not reach and one for every effect that found no device.
#include "platform/cues.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <utility>

namespace {

bool filtering = false;
QtMessageHandler passOn = nullptr;  // the handler before ours; null: Qt's own

// Qt Multimedia's words for a machine without sound, as Qt 6.4 writes them.
void DropNoSoundLines(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const bool noSound = type == QtWarningMsg && (text.startsWith("PulseAudioService: ") ||
                                                text == "No audio device detected");
  if (noSound) return;
  if (passOn)
    passOn(type, context, text);
  else
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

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
  if (!std::exchange(filtering, true)) passOn = qInstallMessageHandler(DropNoSoundLines);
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
