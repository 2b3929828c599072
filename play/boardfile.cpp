// Board file dialogs and I/O.
#include "play/boardfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstring>

#include "board.h"
#include "play/bookmarks.h"
#include "play/hint.h"
#include "play/starts.h"
#include "play/state.h"
#include "play/view.h"

namespace {

const QString kFilter = "Plik planszy Lomiza v (*.lmz)";

// StartDir/Temp when the player keeps boards there; otherwise the player's
// own documents, never a folder the game was merely installed in.
QString DialogFolder() {
  const QString temp = QDir(StartDir).filePath("Temp");
  if (QFileInfo(temp).isDir()) return temp;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

}  // namespace

std::function<QString(const TFileQuestion&)> AskFileName = [](const TFileQuestion& q) {
  return View->AskFileName(q);
};

std::function<void(const QString&)> ReportSaveError = [](const QString& text) {
  View->Message(text);
};

std::function<qint64(QIODevice&, const char*, qint64)> WriteBoardBytes =
    [](QIODevice& file, const char* data, qint64 size) { return file.write(data, size); };

void SaveBoardFile() {
  const QString name = AskFileName({true, "Zapisz jako", kFilter, "lmz", DialogFolder()});
  if (name.isEmpty()) return;
  QSaveFile file(name);
  // A file the player may write in a folder the player may not is written in
  // place, as the classic save did; everywhere else the new file replaces the
  // old one whole or not at all.
  file.setDirectWriteFallback(true);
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
  return FirstBadCell(image).X == 0;
}

std::optional<TFileRead> LoadBoardFile() {
  const QString name = AskFileName({false, "Otwórz planszę", kFilter, QString(), DialogFolder()});
  if (name.isEmpty()) return std::nullopt;
  return LoadBoardFrom(QFile::encodeName(name));
}

TFileRead LoadBoardFrom(const QByteArray& path) {
  TFileRead read = ReadBoardImageInTime(path);
  if (read.Verdict == fvRead) std::memcpy(&Board, read.Image.constData(), sizeof Board);
  return read;
}

void SaveCommand() {
  HidePopups();
  SaveBoardFile();
}

namespace {

void StartOrSayWhy(const TFileRead& read) {
  if (read.Verdict == fvRead) {
    StartLoadedBoard();
    if (PlayMode == pmAssist) SayPuzzleCheck();
  } else
    ShowStatus(FileRefusalText(read));
}

}  // namespace

void LoadCommand() {
  HidePopups();
  if (const std::optional<TFileRead> read = LoadBoardFile()) StartOrSayWhy(*read);
}

void OpenBoardFile(const QByteArray& path) {
  HidePopups();
  StartOrSayWhy(LoadBoardFrom(path));
}
