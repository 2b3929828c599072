// Board files read with POSIX calls on the path's own bytes. stat() says what
// the path names before anything is opened; the open is non-blocking and the
// opened file is asked again, so a path swapped for a FIFO between the two
// looks is still refused unread.
#include "play/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "play/shown_name.h"
#include "play/view.h"

int FileReadLimit = 1000;
std::function<TFileRead(const QByteArray&)> BoardImageReader = ReadBoardImage;

namespace {

TFileVerdict FromErrno(int error) {
  return error == ENOENT || error == ENOTDIR ? fvMissing : fvUnreadable;
}

TFileVerdict FromMode(mode_t mode) {
  if (S_ISDIR(mode)) return fvFolder;
  return S_ISREG(mode) ? fvRead : fvNotRegular;
}

// Reads up to size bytes; the count read, or -1 on an error.
qint64 ReadUpTo(int fd, char* into, qint64 size) {
  qint64 got = 0;
  while (got < size) {
    const ssize_t n = ::read(fd, into + got, size_t(size - got));
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    got += n;
  }
  return got;
}

}  // namespace

TCellPos FirstBadCell(const char* image) {
  TBoard b;
  std::memcpy(&b, image, sizeof b);
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) {
      if (!ShowsADigitItCanDraw(b(x, y))) return {x, y};
    }
  return {0, 0};
}

TFileRead ReadBoardImage(const QByteArray& path) {
  TFileRead read;
  read.Path = path;
  struct stat info;
  if (::stat(path.constData(), &info) != 0) {
    read.Verdict = FromErrno(errno);
    return read;
  }
  if ((read.Verdict = FromMode(info.st_mode)) != fvRead) return read;
  const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    read.Verdict = FromErrno(errno);
    return read;
  }
  char image[sizeof(TBoard)];
  qint64 got = -1;
  if (::fstat(fd, &info) != 0)
    read.Verdict = fvUnreadable;
  else if ((read.Verdict = FromMode(info.st_mode)) == fvRead)
    got = ReadUpTo(fd, image, sizeof image);
  ::close(fd);
  if (read.Verdict != fvRead) return read;
  if (got < 0) {
    read.Verdict = fvUnreadable;
  } else if (got == 0) {
    read.Verdict = fvEmpty;
  } else if (got < qint64(sizeof image)) {
    read.Verdict = fvShort;
    read.Size = got;
  } else if (const TCellPos bad = FirstBadCell(image); bad.X != 0) {
    read.Verdict = fvBadValue;
    read.Cell = bad;
    TBoard b;
    std::memcpy(&b, image, sizeof b);
    read.Value = b(bad.X, bad.Y).Value;
  } else {
    read.Image = QByteArray(image, sizeof image);
  }
  return read;
}

TFileRead ReadBoardImageInTime(const QByteArray& path) {
  auto result = std::make_shared<TFileRead>();
  // The worker owns its result and its copy of the path: it may outlive this
  // call.
  if (View->RunBounded([result, path, read = BoardImageReader] { *result = read(path); },
                       FileReadLimit))
    return *result;
  TFileRead late;
  late.Path = path;
  late.Verdict = fvTooSlow;
  return late;
}

QString FileRefusalText(const TFileRead& read) {
  const QString name = ShownFileName(read.Path);
  switch (read.Verdict) {
    case fvMissing: return QString("Nie ma pliku „%1”").arg(name);
    case fvFolder: return QString("„%1” to folder, nie plik planszy").arg(name);
    case fvNotRegular: return QString("„%1” to nie zwykły plik, nie wczytano").arg(name);
    case fvUnreadable: return QString("Nie można odczytać pliku „%1”").arg(name);
    case fvEmpty: return QString("Plik „%1” jest pusty").arg(name);
    case fvShort:
      return QString("Plik „%1” jest za krótki: %2 z 648 bajtów").arg(name).arg(read.Size);
    case fvBadValue:
      return QString("Plik „%1”: w wierszu %2, kolumnie %3 wartość %4 spoza 1–9")
          .arg(name)
          .arg(read.Cell.Y)
          .arg(read.Cell.X)
          .arg(read.Value);
    case fvTooSlow: return QString("Czytanie pliku „%1” trwało za długo").arg(name);
    case fvRead: break;
  }
  return {};
}
