// Waits and message processing on Qt; Qt's Polish translation.
#include "ui/platform.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

namespace {
double scale = 1.0;
int commandDepth = 0;
void (*commandsDone)() = nullptr;
}  // namespace

void SetWaitScale(double s) {
  scale = s;
}
double WaitScale() {
  return scale;
}

void ProcessMessages() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Wait(int ms) {
  const int scaled = static_cast<int>(ms * scale);
  if (scaled <= 0) {
    ProcessMessages();
    return;
  }
  QEventLoop loop;
  QTimer::singleShot(scaled, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

bool CommandRunning() {
  return commandDepth > 0;
}

void SetCommandsDoneHandler(void (*handler)()) {
  commandsDone = handler;
}

CommandScope::CommandScope() {
  ++commandDepth;
}

CommandScope::~CommandScope() {
  // Held input runs after the command has fully returned, never nested in it.
  if (--commandDepth == 0 && commandsDone) QTimer::singleShot(0, commandsDone);
}

QString QtTranslationFile() {
  return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_pl.qm";
}

void LoadQtTranslation() {
  if (qApp->findChild<QTranslator*>("qtbase_pl", Qt::FindDirectChildrenOnly)) return;
  // Dates and sizes in the file dialog follow the language of its words.
  QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
  auto* translator = new QTranslator(qApp);
  translator->setObjectName("qtbase_pl");
  if (translator->load(QtTranslationFile())) QCoreApplication::installTranslator(translator);
}
