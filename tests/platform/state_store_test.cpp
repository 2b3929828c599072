// The state file's store: where it lives, that the worker replaces it whole
// and ends a burst with the newest bytes, that a folder it cannot write is
// reported once while play goes on, and the start-up read and setting aside.
#include "platform/state_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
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
  EXPECT_EQ(read.Kind, TStateFile::sfUnreadable);
  EXPECT_FALSE(read.Reason.isEmpty());
}

// A kill -9 during a write leaves the temporary file of a process that is
// gone; a game running beside this one may be writing its own.
TEST_F(StateStore, StartUpReadRemovesTheTemporaryFilesOfGoneProcessesOnly) {
  ASSERT_TRUE(QDir().mkpath(StateFolder()));
  for (const char* name : {"state.2147483646.tmp", "state.1.tmp", "state.x.tmp", "other.tmp"})
    Put(StateFolder() + "/" + name, "half");
  ReadStateFile(100);
  EXPECT_EQ(QDir(StateFolder()).entryList(QDir::Files, QDir::Name),
            (QStringList{"other.tmp", "state.1.tmp", "state.x.tmp"}));
}

TEST_F(StateStore, ADamagedFileIsSetAsideUnderAStampedName) {
  EXPECT_TRUE(SetStateAside().isEmpty());

  KeepState("damaged 1");
  const QString first = SetStateAside();
  KeepState("damaged 2");
  const QString second = SetStateAside();

  const QRegularExpression stamped("/state\\.damaged-\\d{8}-\\d{6}(-\\d+)?$");
  EXPECT_TRUE(stamped.match(first).hasMatch()) << first.toStdString();
  EXPECT_TRUE(stamped.match(second).hasMatch()) << second.toStdString();
  EXPECT_NE(first, second);
  EXPECT_EQ(QFileInfo(first).path(), StateFolder());
  QFile one(first), two(second);
  ASSERT_TRUE(one.open(QIODevice::ReadOnly) && two.open(QIODevice::ReadOnly));
  EXPECT_EQ(one.readAll(), "damaged 1");
  EXPECT_EQ(two.readAll(), "damaged 2");
  EXPECT_FALSE(QFile::exists(StateFilePath()));
}

}  // namespace
