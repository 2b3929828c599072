// Qt's Polish translation, installed once for the whole program.
#include "platform/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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
