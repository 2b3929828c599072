// The state file's place, its worker thread and its start-up read.
//
// The worker speaks to the system through plain POSIX calls and touches no Qt
// object, so it may finish its last write after the application object has
// gone (the store's own destructor, at exit, waits for it). Its one word back
// to the game, the first failure, is posted to the application's event loop.
#include "platform/state_store.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

std::function<void()> StateWorkStarts;

namespace {

constexpr char kFileName[] = "state";

QString Reason(int error) {
  char buf[256];
  return QString::fromLocal8Bit(strerror_r(error, buf, sizeof buf));
}

QString FolderFromEnvironment() {
  const QString home = qEnvironmentVariable("XDG_STATE_HOME");
  // XDG's base directory rules count a relative path as unset.
  const QString base =
      QDir::isAbsolutePath(home) ? home : QDir::homePath() + QStringLiteral("/.local/state");
  return QDir::cleanPath(base + QStringLiteral("/lomiza"));
}

// A temporary file of this process; its pid tells a leftover from another
// game's write in progress.
std::string TempPath(const std::string& folder) {
  return folder + "/" + kFileName + "." + std::to_string(getpid()) + ".tmp";
}

struct TJob {
  bool Remove = false;
  std::string Folder;
  std::string Bytes;
};

// The folder, made 0700 as XDG's base directory rules ask when
// missing; returns 0 or the errno of the failure.
int MakeFolder(const std::string& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(folder).parent_path(), ignored);
  if (mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) return 0;
  return errno;
}

int WriteAll(int fd, const std::string& bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : EIO;
    p += n;
    left -= size_t(n);
  }
  return 0;
}

// Replaces the file whole: the rename is atomic, and the fsyncs before and
// after it make the new bytes and the new name survive a power cut.
int WriteWhole(const TJob& job) {
  if (const int e = MakeFolder(job.Folder)) return e;
  const std::string temp = TempPath(job.Folder);
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  int e = WriteAll(fd, job.Bytes);
  if (!e && fsync(fd) != 0) e = errno;
  if (close(fd) != 0 && !e) e = errno;
  const std::string path = job.Folder + "/" + kFileName;
  if (!e && rename(temp.c_str(), path.c_str()) != 0) e = errno;
  if (e) {
    unlink(temp.c_str());
    return e;
  }
  // Some file systems cannot sync a folder; the file itself is safe by now.
  if (const int dir = open(job.Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return 0;
}

int RemoveFile(const TJob& job) {
  const std::string path = job.Folder + "/" + kFileName;
  return unlink(path.c_str()) == 0 || errno == ENOENT ? 0 : errno;
}

constexpr std::chrono::milliseconds kWriteSpacing{100};

class TStore {
 public:
  ~TStore() {
    {
      std::lock_guard lock(m);
      stop = true;
    }
    wake.notify_one();
    if (worker.joinable()) worker.join();
  }

  void Hand(TJob job) {
    bool idleWorker;
    {
      std::lock_guard lock(m);
      pending = std::move(job);
      if (!worker.joinable()) worker = std::thread([this] { Run(); });
      idleWorker = waiting;
    }
    // Waking a thread is a system call and, on a virtual machine, dearer than
    // the rest of a keystroke: a worker that writes or pauses finds the bytes
    // when it next looks.
    if (idleWorker) wake.notify_one();
  }

  void WaitIdle() {
    std::unique_lock lock(m);
    hurry = true;
    wake.notify_one();
    idle.wait(lock, [this] { return !pending && !busy; });
    hurry = false;
  }

  bool Occupied() {
    std::lock_guard lock(m);
    return pending || busy || pausing;
  }

  void SetReport(std::function<void(const QString&)> r) {
    std::lock_guard lock(m);
    report = std::move(r);
  }

  void Reset() {
    WaitIdle();
    std::lock_guard lock(m);
    report = nullptr;
    reported = false;
    folder.clear();
    folderBytes.clear();
  }

  // The folder as the game's thread knows it, and in the system's encoding.
  QString folder;
  std::string folderBytes;

 private:
  void Run() {
    std::unique_lock lock(m);
    for (;;) {
      waiting = true;
      wake.wait(lock, [this] { return pending || stop; });
      waiting = false;
      if (!pending) return;
      TJob job = std::move(*pending);
      pending.reset();
      busy = true;
      lock.unlock();
      if (StateWorkStarts) StateWorkStarts();
      const int error = job.Remove ? RemoveFile(job) : WriteWhole(job);
      lock.lock();
      busy = false;
      if (error && !reported) {
        reported = true;
        Post(Reason(error));
      }
      if (!pending) idle.notify_all();
      // A burst of changes (a held key, the assistant's passes) is written a
      // few times a second, not once a change: the disk and its interrupts
      // stay off the game's back, and what waits is the newest state, a tenth
      // of a second at most. Anyone waiting for the file cuts the pause.
      pausing = true;
      wake.wait_for(lock, kWriteSpacing, [this] { return stop || hurry; });
      pausing = false;
    }
  }

  void Post(const QString& reason) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!report || !app) return;
    QMetaObject::invokeMethod(
        app, [r = report, reason] { r(reason); }, Qt::QueuedConnection);
  }

  std::mutex m;
  std::condition_variable wake, idle;
  std::optional<TJob> pending;
  bool busy = false;
  bool stop = false;
  bool reported = false;
  bool hurry = false;    // someone waits for the file: no pause between writes
  bool waiting = false;  // the worker sleeps until bytes come
  bool pausing = false;  // the worker rests after a write
  std::function<void(const QString&)> report;
  std::thread worker;
};

TStore& Store() {
  static TStore store;
  return store;
}

// Made once: every change of the game hands it over.
const std::string& FolderBytes() {
  std::string& bytes = Store().folderBytes;
  if (bytes.empty()) bytes = QFile::encodeName(StateFolder()).toStdString();
  return bytes;
}

// Removes temporary files whose process is gone: a kill -9 during a write.
void RemoveLeftovers() {
  QDir dir(StateFolder());
  const QString prefix = QString::fromLatin1(kFileName) + '.';
  for (const QString& name : dir.entryList({prefix + "*.tmp"}, QDir::Files)) {
    bool number = false;
    const qint64 pid = name.mid(prefix.size(), name.size() - prefix.size() - 4).toLongLong(&number);
    if (number && pid > 0 && pid <= INT32_MAX && kill(pid_t(pid), 0) != 0 && errno == ESRCH)
      dir.remove(name);
  }
}

}  // namespace

QString StateFolder() {
  QString& folder = Store().folder;
  if (folder.isEmpty()) folder = FolderFromEnvironment();
  return folder;
}

QString StateFilePath() {
  return StateFolder() + '/' + QLatin1String(kFileName);
}

void KeepState(std::string bytes) {
  Store().Hand({false, FolderBytes(), std::move(bytes)});
}

void ForgetState() {
  Store().Hand({true, FolderBytes(), {}});
}

bool StateStoreOccupied() {
  return Store().Occupied();
}

void WaitStateKept() {
  Store().WaitIdle();
}

void SetStateErrorReport(std::function<void(const QString&)> report) {
  Store().SetReport(std::move(report));
}

TStateFile ReadStateFile(size_t limit) {
  RemoveLeftovers();
  TStateFile read;
  const std::string path = QFile::encodeName(StateFilePath()).toStdString();
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) read = {TStateFile::sfUnreadable, {}, Reason(errno)};
    return read;
  }
  struct stat info;
  if (fstat(fd, &info) != 0) {
    read = {TStateFile::sfUnreadable, {}, Reason(errno)};
  } else if (!S_ISREG(info.st_mode)) {
    read = {TStateFile::sfUnreadable, {}, Reason(S_ISDIR(info.st_mode) ? EISDIR : EINVAL)};
  } else if (size_t(info.st_size) > limit) {
    read.Kind = TStateFile::sfTooLarge;
  } else {
    // Read to the end whatever the size said: the file may change under us.
    read.Kind = TStateFile::sfRead;
    char buf[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) read = {TStateFile::sfUnreadable, {}, Reason(errno)};
      if (n <= 0) break;
      read.Bytes.append(buf, size_t(n));
      if (read.Bytes.size() > limit) {
        read = {TStateFile::sfTooLarge, {}, {}};
        break;
      }
    }
  }
  close(fd);
  return read;
}

QString SetStateAside() {
  WaitStateKept();
  const QString stamp = QDateTime::currentDateTimeUtc().toString("yyyyMMdd-HHmmss");
  QString aside = StateFilePath() + ".damaged-" + stamp;
  for (int n = 2; QFile::exists(aside); ++n)
    aside = StateFilePath() + ".damaged-" + stamp + '-' + QString::number(n);
  return QFile::rename(StateFilePath(), aside) ? aside : QString();
}

void ResetStateStore() {
  Store().Reset();
}
