// Board file dialogs and I/O.
#include "play/boardfile.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QSaveFile>
#include <cstring>

#include "board.h"
#include "play/starts.h"
#include "play/state.h"
#include "ui/UGlowny.h"

namespace {

const QString kFilter = "Plik planszy Lomiza v (*.lmz)";

QString AskWithDialog(const TFileQuestion& q) {
  QFileDialog dialog(FGlowny, q.title, q.directory, q.filter);
  dialog.setAcceptMode(q.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(q.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Replacing a board file needs no question, as saving over a game always did.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (!q.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(q.defaultSuffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

QString TempDir() {
  return QDir(StartDir).filePath("Temp");
}

}  // namespace

std::function<QString(const TFileQuestion&)> AskFileName = AskWithDialog;

std::function<void(const QString&)> ReportSaveError = [](const QString& text) {
  QMessageBox::critical(FGlowny, "Lomiza v", text);
};

std::function<qint64(QIODevice&, const char*, qint64)> WriteBoardBytes =
    [](QIODevice& file, const char* data, qint64 size) { return file.write(data, size); };

void SaveBoardFile() {
  const QString name = AskFileName({true, "Zapisz jako", kFilter, "lmz", TempDir()});
  if (name.isEmpty()) return;
  QSaveFile file(name);
  const char* image = reinterpret_cast<const char*>(&Board);
  const bool written = file.open(QIODevice::WriteOnly) &&
                       WriteBoardBytes(file, image, sizeof Board) == qint64(sizeof Board) &&
                       file.commit();
  if (written) return;
  const QString reason = file.errorString();
  file.cancelWriting();
  ReportSaveError(reason + ".");
}

bool IsPlayableImage(const char* image) {
  TBoard b;
  std::memcpy(&b, image, sizeof b);
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) {
      const TCell& c = b(x, y);
      if ((c.Given || c.Filled) && !IsDigit(c.Value)) return false;
    }
  return true;
}

bool LoadBoardFile() {
  const QString name = AskFileName({false, "Otwórz planszę", kFilter, QString(), TempDir()});
  if (name.isEmpty()) return false;
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return false;
  char image[sizeof(TBoard)];
  if (file.read(image, sizeof image) != qint64(sizeof image)) return false;
  if (!IsPlayableImage(image)) return false;
  std::memcpy(&Board, image, sizeof image);
  return true;
}

void SaveCommand() {
  HidePopups();
  SaveBoardFile();
}

void LoadCommand() {
  HidePopups();
  if (LoadBoardFile()) StartLoadedBoard();
}
