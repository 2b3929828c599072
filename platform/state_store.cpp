// The state file's place, its worker thread and its start-up read.
//
// The worker speaks to the system through plain POSIX calls and touches no Qt
// object, so it may finish its last write after the application object has
// gone (the store's own destructor, at exit, waits for it). Its one word back
// to the game, the first failure, is posted to the application's event loop.
//
// The start-up read runs on a thread of its own as well, bounded in time,
// and asks what the path names before it opens anything.
#include "platform/state_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/off_thread.h"

std::function<void()> StateWorkStarts;

namespace {

constexpr char kFileName[] = "state";
// Which window keeps the game: the one holding this lock.
constexpr char kLockName[] = "state.lock";
// Damaged files are set aside as state.damaged-1 (the newest) to -3.
constexpr char kAsidePrefix[] = "state.damaged-";
constexpr int kAsideKept = 3;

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
// missing; returns 0 or the errno of the failure. A file in its place is no
// folder, whatever mkdir says of it.
int MakeFolder(const std::string& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(folder).parent_path(), ignored);
  if (mkdir(folder.c_str(), 0700) == 0) return 0;
  if (errno != EEXIST) return errno;
  struct stat info;
  if (stat(folder.c_str(), &info) != 0) return errno;
  return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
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
// Read with the system's own calls: Qt's name filter built a regular
// expression at every start-up read, which was a third of the read's time.
void RemoveLeftovers(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  const std::string prefix = std::string(kFileName) + ".";
  const std::string_view suffix = ".tmp";
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(suffix))
      continue;
    const std::string_view digits =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    int64_t pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (error != std::errc() || end != digits.data() + digits.size() || pid <= 0 || pid > INT32_MAX)
      continue;
    const std::string path = folder + "/" + std::string(name);
    struct stat info;
    if (kill(pid_t(pid), 0) != 0 && errno == ESRCH && stat(path.c_str(), &info) == 0 &&
        S_ISREG(info.st_mode))
      unlink(path.c_str());
  }
  closedir(dir);
}

// The lock of this window, while it keeps the game.
std::shared_ptr<QLockFile>& HeldLock() {
  static std::shared_ptr<QLockFile> lock;
  return lock;
}

// Asks what the path names before opening it: opening a FIFO waits for a
// writer, and a device may act on an open. The open is non-blocking and the
// opened file asked again, so a path swapped between the two looks is still
// refused unread.
TStateFile ReadStateAt(const std::string& path, size_t limit) {
  TStateFile read;
  struct stat info;
  if (stat(path.c_str(), &info) != 0) {
    if (errno != ENOENT) read = {TStateFile::sfUnreadable, {}, Reason(errno)};
    return read;
  }
  if (!S_ISREG(info.st_mode)) return {TStateFile::sfNotRegular, {}, {}};
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return {TStateFile::sfUnreadable, {}, Reason(errno)};
  if (fstat(fd, &info) != 0) {
    read = {TStateFile::sfUnreadable, {}, Reason(errno)};
  } else if (!S_ISREG(info.st_mode)) {
    read.Kind = TStateFile::sfNotRegular;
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
  return ReadStateAt(QFile::encodeName(StateFilePath()).toStdString(), limit);
}

TStateFile OpenStateStore(size_t limit, int ms) {
  struct TOpened {
    TStateFile file;
    std::shared_ptr<QLockFile> lock;
  };
  const std::string folder = FolderBytes();
  const QString folderName = StateFolder();
  auto opened = std::make_shared<TOpened>();
  // The work owns its copies: past the limit it finishes on its own, and a
  // lock it takes then goes with it.
  const bool inTime = RunOffThread(
      [opened, folder, folderName, limit] {
        if (const int e = MakeFolder(folder)) {
          opened->file = {TStateFile::sfNoFolder, {}, Reason(e)};
          return;
        }
        auto lock = std::make_shared<QLockFile>(folderName + '/' + QLatin1String(kLockName));
        // A running window's lock never ages out; a dead one's is stale at once.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
          opened->lock = std::move(lock);
        } else if (lock->error() == QLockFile::LockFailedError) {
          opened->file.Kind = TStateFile::sfHeld;
          return;
        }
        // A folder this window may not write takes no lock; nor can any other
        // window write there, and the first write says why.
        RemoveLeftovers(folder);
        opened->file = ReadStateAt(folder + "/" + kFileName, limit);
      },
      ms);
  if (!inTime) return {TStateFile::sfTooSlow, {}, {}};
  if (opened->lock) HeldLock() = std::move(opened->lock);
  return opened->file;
}

void ReleaseStateLock() {
  HeldLock().reset();
}

QString SetStateAside() {
  WaitStateKept();
  const std::string state = QFile::encodeName(StateFilePath()).toStdString();
  struct stat info;
  if (lstat(state.c_str(), &info) != 0) return {};
  const QDir dir(StateFolder());
  const QString prefix = QLatin1String(kAsidePrefix);
  const auto aside = [&](int n) {
    return QFile::encodeName(dir.filePath(prefix + QString::number(n))).toStdString();
  };
  // Room for the newest: every other name of the kind goes, the oldest kept
  // one and those of earlier builds too. They are the game's own, in its own
  // folder, whatever they are.
  QStringList keep;
  for (int n = 1; n < kAsideKept; ++n) keep << prefix + QString::number(n);
  const auto all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
  for (const QString& name : dir.entryList({prefix + '*'}, all)) {
    std::error_code ignored;
    if (!keep.contains(name))
      std::filesystem::remove_all(QFile::encodeName(dir.filePath(name)).toStdString(), ignored);
  }
  for (int n = kAsideKept - 1; n >= 1; --n) rename(aside(n).c_str(), aside(n + 1).c_str());
  if (rename(state.c_str(), aside(1).c_str()) != 0) return {};
  return dir.filePath(prefix + '1');
}

void ResetStateStore() {
  Store().Reset();
  ReleaseStateLock();
}
