// Names what the window takes from the system, as this machine resolves it,
// one tab-separated line each, for the packaging check that finds the Debian
// package behind every item among the game's dependencies:
//   font <family asked for> <family Qt resolved> <style Qt resolved>
//   file <Qt translation file the game loads>
// Only fonts the window sets itself count; the dialogs follow the desktop's.
#include <QApplication>
#include <QFontInfo>
#include <QSet>
#include <QTextStream>

#include "platform/translation.h"
#include "ui/UGlowny.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  TFGlowny window;
  QSet<QString> lines;
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->testAttribute(Qt::WA_SetFont)) continue;
    const QFontInfo resolved(w->font());
    lines.insert(
        QStringList{"font", w->font().family(), resolved.family(), resolved.styleName()}.join(
            '\t'));
  }
  lines.insert("file\t" + QtTranslationFile());
  QStringList sorted(lines.begin(), lines.end());
  sorted.sort();
  QTextStream(stdout) << sorted.join('\n') << '\n';
  return 0;
}
