// The state file's store: where it lives, that the worker replaces it whole
// and ends a burst with the newest bytes, that a folder it cannot write is
// reported once while play goes on, and the start-up read and setting aside.
#include "platform/state_store.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <future>

#include "../player.h"

namespace {

const auto kAll = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                  QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                  QFileDevice::ExeOther;
const auto kReadOnly = kAll & ~QFileDevice::WriteOwner;

class StateStore : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"HOME", "XDG_STATE_HOME"})
      saved.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
    // Open to the stand-in player of the permission tests.
    QFile::setPermissions(root.path(), kAll);
    UseStateHome(root.path() + "/state");
  }
  void TearDown() override {
    WaitStateKept();
    StateWorkStarts = nullptr;
    ResetStateStore();
    for (const Saved& s : saved)
      if (s.set)
        qputenv(s.name, s.value);
      else
        qunsetenv(s.name);
  }

  void UseStateHome(const QString& path) {
    qputenv("XDG_STATE_HOME", path.toLocal8Bit());
    ResetStateStore();
  }

  static QByteArray Kept() {
    QFile file(StateFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
  }

  static void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  QTemporaryDir root;

 private:
  struct Saved {
    const char* name;
    QByteArray value;
    bool set;
  };
  std::vector<Saved> saved;
};

TEST_F(StateStore, FolderFollowsXdgStateHomeWhenItIsAnAbsolutePath) {
  qputenv("HOME", "/home/gracz");
  struct Case {
    const char* value;  // nullptr: unset
    const char* folder;
  };
  for (const Case c :
       {Case{"/var/tmp/st", "/var/tmp/st/lomiza"}, Case{"/var/tmp/st/", "/var/tmp/st/lomiza"},
        Case{nullptr, "/home/gracz/.local/state/lomiza"},
        Case{"", "/home/gracz/.local/state/lomiza"},
        Case{"st/rel", "/home/gracz/.local/state/lomiza"}}) {
    if (c.value)
      qputenv("XDG_STATE_HOME", c.value);
    else
      qunsetenv("XDG_STATE_HOME");
    ResetStateStore();
    EXPECT_EQ(StateFolder(), c.folder) << (c.value ? c.value : "unset");
    EXPECT_EQ(StateFilePath(), QString(c.folder) + "/state");
  }
}

TEST_F(StateStore, EachWriteReplacesTheFileWholeAndLeavesNothingElse) {
  std::string longer(100000, '\0');
  for (size_t i = 0; i < longer.size(); i += 7) longer[i] = char(i);
  KeepState(longer);
  WaitStateKept();
  EXPECT_EQ(Kept(), QByteArray::fromStdString(longer));
  struct stat info;
  ASSERT_EQ(stat(QFile::encodeName(StateFolder()).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  KeepState("short");
  WaitStateKept();
  EXPECT_EQ(Kept(), "short");
  EXPECT_EQ(QDir(StateFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"state"});
}

// The worker is held in its first write while a hundred handings come; once
// let go it writes the last of them alone.
TEST_F(StateStore, ABurstEndsInOneWriteOfTheNewest) {
  std::promise<void> entered, release;
  std::shared_future<void> released = release.get_future().share();
  int works = 0;
  StateWorkStarts = [&] {
    if (++works == 1) {
      entered.set_value();
      released.wait();
    }
  };
  KeepState("first");
  entered.get_future().wait();
  for (int i = 0; i < 100; ++i) KeepState("burst " + std::to_string(i));
  release.set_value();
  WaitStateKept();
  EXPECT_EQ(works, 2);
  EXPECT_EQ(Kept(), "burst 99");
}

TEST_F(StateStore, ForgetRemovesTheFileInItsTurn) {
  std::vector<QString> reports;
  SetStateErrorReport([&](const QString& reason) { reports.push_back(reason); });
  KeepState("game");
  ForgetState();
  WaitStateKept();
  EXPECT_FALSE(QFile::exists(StateFilePath()));
  ForgetState();  // nothing to remove is no failure
  KeepState("next game");
  WaitStateKept();
  EXPECT_EQ(Kept(), "next game");
  QCoreApplication::processEvents();
  EXPECT_TRUE(reports.empty());
}

// Run as an ordinary user: root's writes go through any permission.
TEST_F(StateStore, AFolderItCannotWriteIsReportedOnceAndPlayGoesOn) {
  struct Case {
    const char* what;
    bool folderMade;  // the game's own folder exists, read-only; else its parent is
  };
  for (const Case c :
       {Case{"the state home read-only", false}, Case{"the game's folder read-only", true}}) {
    SCOPED_TRACE(c.what);
    const QString home = root.path() + "/" + (c.folderMade ? "made" : "unmade");
    ASSERT_TRUE(QDir().mkpath(home + (c.folderMade ? "/lomiza" : "")));
    UseStateHome(home);
    QFile::setPermissions(c.folderMade ? StateFolder() : home, kReadOnly);
    std::vector<QString> reports;
    SetStateErrorReport([&](const QString& reason) { reports.push_back(reason); });
    {
      AsPlayer player;
      if (!player.Ready()) GTEST_SKIP() << "runs as root and there is no user \"nobody\" to be";
      KeepState("one");
      WaitStateKept();
      KeepState("two");
      WaitStateKept();
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0].isEmpty());
    EXPECT_FALSE(QFile::exists(StateFilePath()));

    // Writable again: the next handing is kept, and nothing more is said.
    QFile::setPermissions(c.folderMade ? StateFolder() : home, kAll);
    KeepState("three");
    WaitStateKept();
    QCoreApplication::processEvents();
    EXPECT_EQ(Kept(), "three");
    EXPECT_EQ(reports.size(), 1u);
  }
}

TEST_F(StateStore, StartUpReadTellsNoneReadTooLargeAndUnreadable) {
  EXPECT_EQ(ReadStateFile(100).Kind, TStateFile::sfNone);

  ASSERT_TRUE(QDir().mkpath(StateFolder()));
  const QByteArray bytes("kept\0game", 9);
  Put(StateFilePath(), bytes);
  TStateFile read = ReadStateFile(9);
  EXPECT_EQ(read.Kind, TStateFile::sfRead);
  EXPECT_EQ(QByteArray::fromStdString(read.Bytes), bytes);

  read = ReadStateFile(8);
  EXPECT_EQ(read.Kind, TStateFile::sfTooLarge);
  EXPECT_TRUE(read.Bytes.empty());

  // The player's own file, which the player may write but not read.
  ASSERT_EQ(::chown(QFile::encodeName(StateFilePath()).constData(), AsPlayer::Uid(), gid_t(-1)), 0);
  QFile::setPermissions(StateFilePath(), QFileDevice::WriteOwner);
  {
    AsPlayer player;
    if (player.Ready()) {
      read = ReadStateFile(100);
      EXPECT_EQ(read.Kind, TStateFile::sfUnreadable);
      EXPECT_FALSE(read.Reason.isEmpty());
    }
  }

  ASSERT_TRUE(QFile::remove(StateFilePath()));
  ASSERT_TRUE(QDir().mkdir(StateFilePath()));
  read = ReadStateFile(100);
  EXPECT_EQ(read.Kind, TStateFile::sfNotRegular);
}

// A kill -9 during a write leaves the temporary file of a process that is
// gone; a game running beside this one may be writing its own.
TEST_F(StateStore, StartUpReadRemovesTheTemporaryFilesOfGoneProcessesOnly) {
  ASSERT_TRUE(QDir().mkpath(StateFolder()));
  for (const char* name : {"state.2147483646.tmp", "state.1.tmp", "state.x.tmp", "other.tmp"})
    Put(StateFolder() + "/" + name, "half");
  OpenStateStore(100, 5000);
  ReleaseStateLock();
  EXPECT_EQ(QDir(StateFolder()).entryList(QDir::Files, QDir::Name),
            (QStringList{"other.tmp", "state.1.tmp", "state.x.tmp"}));
}

// Five files set aside in turn, beside a large one of an earlier build's
// naming: the newest three stay, numbered from the newest, and nothing else.
TEST_F(StateStore, DamagedFilesAreSetAsideAndTheThreeNewestKept) {
  EXPECT_TRUE(SetStateAside().isEmpty());
  ASSERT_TRUE(QDir().mkpath(StateFolder()));
  Put(StateFolder() + "/state.damaged-20270101-120000", QByteArray(1 << 20, 'x'));

  for (int n = 1; n <= 5; ++n) {
    KeepState("damaged " + std::to_string(n));
    EXPECT_EQ(SetStateAside(), StateFolder() + "/state.damaged-1") << n;
  }
  EXPECT_EQ(QDir(StateFolder())
                .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
            (QStringList{"state.damaged-1", "state.damaged-2", "state.damaged-3"}));
  for (int n = 1; n <= 3; ++n) {
    QFile file(StateFolder() + "/state.damaged-" + QString::number(n));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "damaged " + QByteArray::number(6 - n));
  }
}

// Whatever lies where the game is kept, start-up says what it is at once and
// opens nothing but a regular file: a FIFO would hold the read for good, a
// device may act on an open.
TEST_F(StateStore, StartUpTellsEveryKindOfPlaceWithoutOpeningIt) {
  const QString home = root.path() + "/state";
  const QString folder = home + "/lomiza", state = folder + "/state";
  const auto fifo = [](const QString& p) { ASSERT_EQ(mkfifo(QFile::encodeName(p), 0600), 0); };
  const auto socketAt = [](const QString& p) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(p);
    ASSERT_LT(size_t(path.size()), sizeof a.sun_path);
    std::memcpy(a.sun_path, path.constData(), size_t(path.size()));
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    close(fd);
  };
  const auto device = [](const QString& p) {
    // No right to make one: a link to one.
    if (mknod(QFile::encodeName(p), S_IFCHR | 0600, makedev(1, 3)) != 0) {
      ASSERT_TRUE(QFile::link("/dev/null", p));
    }
  };
  const auto linkTo = [&](std::function<void(const QString&)> make) {
    return [=](const QString& p) {
      make(p + ".target");
      ASSERT_TRUE(QFile::link(p + ".target", p));
    };
  };
  struct Case {
    const char* what;
    std::function<void(const QString&)> make;  // at the state file's place; null: nothing
    TStateFile::TKind kind;
  };
  const Case cases[] = {
      {"nothing, no folder either", nullptr, TStateFile::sfNone},
      {"a game", [](const QString& p) { Put(p, "kept"); }, TStateFile::sfRead},
      {"a damaged game", [](const QString& p) { Put(p, "LomizaK\nbroken"); }, TStateFile::sfRead},
      {"a link to a game elsewhere", linkTo([](const QString& p) { Put(p, "kept"); }),
       TStateFile::sfRead},
      {"a FIFO", fifo, TStateFile::sfNotRegular},
      {"a socket", socketAt, TStateFile::sfNotRegular},
      {"a device", device, TStateFile::sfNotRegular},
      {"a folder", [](const QString& p) { ASSERT_TRUE(QDir().mkdir(p)); },
       TStateFile::sfNotRegular},
      {"a link to a FIFO", linkTo(fifo), TStateFile::sfNotRegular},
      {"a link to a socket", linkTo(socketAt), TStateFile::sfNotRegular},
      {"a link to a device", [](const QString& p) { ASSERT_TRUE(QFile::link("/dev/zero", p)); },
       TStateFile::sfNotRegular},
      {"a link that loops", [](const QString& p) { ASSERT_TRUE(QFile::link(p, p)); },
       TStateFile::sfUnreadable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QDir(home).removeRecursively();
    ResetStateStore();
    if (c.make) {
      ASSERT_TRUE(QDir().mkpath(folder));
      c.make(state);
    }
    const TStateFile read = OpenStateStore(100, 5000);
    EXPECT_EQ(read.Kind, c.kind);
    EXPECT_EQ(read.Bytes.empty(), c.kind != TStateFile::sfRead);
    EXPECT_EQ(read.Reason.isEmpty(), c.kind != TStateFile::sfUnreadable);
    EXPECT_TRUE(QFileInfo(folder).isDir());
  }
}

// A folder that cannot be made is said with the system's reason, and nothing
// in it is read.
TEST_F(StateStore, AFolderThatCannotBeMadeSaysWhy) {
  struct Case {
    const char* what;
    const char* file;  // below the state home, a file in the way
  };
  for (const Case c : {Case{"a file where the folder should be", "lomiza"},
                       Case{"a file where the state home should be", ""}}) {
    SCOPED_TRACE(c.what);
    const QString home = root.path() + "/home-" + QString::number(qHash(QString(c.what)));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(home).path()));
    if (*c.file) {
      ASSERT_TRUE(QDir().mkpath(home));
    }
    Put(*c.file ? home + "/" + c.file : home, "not a folder");
    UseStateHome(home);
    const TStateFile read = OpenStateStore(100, 5000);
    EXPECT_EQ(read.Kind, TStateFile::sfNoFolder);
    EXPECT_EQ(read.Reason, QString::fromLocal8Bit(strerror(ENOTDIR)));
  }
  // As an ordinary user, a state home the player may not write in.
  const QString locked = root.path() + "/locked";
  ASSERT_TRUE(QDir().mkpath(locked));
  QFile::setPermissions(locked, kReadOnly);
  UseStateHome(locked);
  AsPlayer player;
  if (!player.Ready()) GTEST_SKIP() << "runs as root and there is no user \"nobody\" to be";
  const TStateFile read = OpenStateStore(100, 5000);
  EXPECT_EQ(read.Kind, TStateFile::sfNoFolder);
  EXPECT_EQ(read.Reason, QString::fromLocal8Bit(strerror(EACCES)));
}

// A full disk: what it holds is read at start-up, the lock that needs a
// byte of room is done without, and the first write says so, once.
TEST_F(StateStore, AFullDiskIsReadAndItsFirstWriteSaysSo) {
  const QString disk = root.path() + "/disk";
  ASSERT_TRUE(QDir().mkpath(disk + "/lomiza"));
  if (mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "no right to mount a small disk: " << strerror(errno);
  struct Unmount {
    QString at;
    ~Unmount() { umount2(QFile::encodeName(at).constData(), MNT_DETACH); }
  } unmount{disk};
  UseStateHome(disk);
  ASSERT_TRUE(QDir().mkpath(StateFolder()));
  Put(StateFilePath(), "kept");
  {
    QFile filler(disk + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
  }
  std::vector<QString> reports;
  SetStateErrorReport([&](const QString& reason) { reports.push_back(reason); });
  const TStateFile read = OpenStateStore(100, 5000);
  EXPECT_EQ(read.Kind, TStateFile::sfRead);
  EXPECT_EQ(read.Bytes, "kept");
  KeepState(std::string(100000, 'g'));
  WaitStateKept();
  KeepState(std::string(100000, 'h'));
  WaitStateKept();
  QCoreApplication::processEvents();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], QString::fromLocal8Bit(strerror(ENOSPC)));
  EXPECT_EQ(Kept(), "kept") << "the old file stays whole";
  EXPECT_EQ(QDir(StateFolder()).entryList(QDir::Files), QStringList{"state"});
  SetStateErrorReport(nullptr);
  ResetStateStore();
}

// One window keeps the game: while another holds the lock, start-up reads
// nothing and removes nothing; a lock whose process is gone is taken at once,
// and the lock goes when the window is done.
TEST_F(StateStore, TheLockSaysWhichWindowKeeps) {
  ASSERT_TRUE(QDir().mkpath(StateFolder()));
  Put(StateFilePath(), "kept");
  const QString lockPath = StateFolder() + "/state.lock";
  {
    QLockFile other(lockPath);
    ASSERT_TRUE(other.tryLock(0));
    const TStateFile read = OpenStateStore(100, 5000);
    EXPECT_EQ(read.Kind, TStateFile::sfHeld);
    EXPECT_TRUE(read.Bytes.empty());
  }
  // A window killed in play leaves its lock, naming a process that is gone.
  Put(lockPath, "2147483646\n" + QCoreApplication::applicationName().toUtf8() + "\n" +
                    QSysInfo::machineHostName().toUtf8() + "\n");
  QElapsedTimer took;
  took.start();
  const TStateFile read = OpenStateStore(100, 5000);
  EXPECT_EQ(read.Kind, TStateFile::sfRead);
  EXPECT_LT(took.elapsed(), 1000) << "a stale lock waited";
  QLockFile second(lockPath);
  EXPECT_FALSE(second.tryLock(0)) << "this window keeps now";
  ReleaseStateLock();
  EXPECT_TRUE(second.tryLock(0));
}

}  // namespace
