// The player's side of the file system for tests: a home folder of the
// test's choosing, and the rights of an ordinary user where tests run as
// root (root may write any file, so a test of permissions means nothing as
// root).
#pragma once

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <cstdlib>
#include <vector>

// HOME points at home for the lifetime of the object; the XDG folders that
// would override it are unset. Both come back afterwards.
class ScopedHome {
 public:
  explicit ScopedHome(const QString& home) {
    for (const char* name : kNames)
      saved.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
    qputenv("HOME", home.toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
  }
  ~ScopedHome() {
    for (const Saved& s : saved)
      if (s.set)
        qputenv(s.name, s.value);
      else
        qunsetenv(s.name);
  }
  ScopedHome(const ScopedHome&) = delete;
  ScopedHome& operator=(const ScopedHome&) = delete;

 private:
  static constexpr const char* kNames[] = {"HOME", "XDG_CONFIG_HOME"};
  struct Saved {
    const char* name;
    QByteArray value;
    bool set;
  };
  std::vector<Saved> saved;
};

// While it lives, the process acts as the user "nobody" when it runs as
// root; as any other user it changes nothing. Files a test hands the player
// must be readable (or writable) by that user.
class AsPlayer {
 public:
  AsPlayer() {
    if (geteuid() != 0) return;
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) return;
    if (setegid(nobody->pw_gid) != 0) return;
    if (seteuid(nobody->pw_uid) == 0)
      switched = true;
    else if (setegid(0) != 0)
      std::abort();
  }
  ~AsPlayer() {
    if (!switched) return;
    if (seteuid(0) != 0 || setegid(0) != 0) std::abort();
  }
  AsPlayer(const AsPlayer&) = delete;
  AsPlayer& operator=(const AsPlayer&) = delete;

  // False when the test runs as root and could not become another user.
  bool Ready() const { return switched || geteuid() != 0; }
  // The user's id, for files the test hands over.
  static uid_t Uid() {
    const passwd* nobody = geteuid() == 0 ? getpwnam("nobody") : nullptr;
    return nobody ? nobody->pw_uid : geteuid();
  }

 private:
  bool switched = false;
};
