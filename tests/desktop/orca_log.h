// Debian's screen reader, Orca, run for a test on the test's own desktop
// (run_orca.py): what it says is read back from its log, utterance by
// utterance, as it says it. No audio is needed and none is made.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

class OrcaLog {
 public:
  OrcaLog();
  ~OrcaLog();
  OrcaLog(const OrcaLog&) = delete;
  OrcaLog& operator=(const OrcaLog&) = delete;

  // Starts Orca on the X display; false if it has not started listening
  // within patience.
  bool Start(const std::string& display, std::chrono::milliseconds patience);

  // Every utterance since the start, in order.
  std::vector<std::string> Said() const;

  // Waits until an utterance that matches has been said after the first
  // `after` utterances; its index, or -1 if none comes within patience.
  int WaitFor(const std::function<bool(const std::string&)>& matches, size_t after,
              std::chrono::milliseconds patience) const;

 private:
  std::string folder;  // the log and Orca's preferences
  pid_t pid = -1;
};
