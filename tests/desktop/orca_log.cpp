// Orca started from run_orca.py with a log and preferences of its own in a
// fresh folder, and its log read for "SPEECH OUTPUT: '…'" lines. A line
// holds the text between quotes, then the voice Orca would use, which has
// quotes of its own.
#include "orca_log.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

std::string Utterance(const std::string& line) {
  const std::string head = "SPEECH OUTPUT: '";
  const size_t start = line.find(head);
  if (start == std::string::npos) return {};
  const size_t from = start + head.size();
  size_t end = std::string::npos;
  for (const char* tail : {"'{", "' {", "' voice="}) end = std::min(end, line.find(tail, from));
  if (end == std::string::npos) end = line.rfind('\'');
  return end > from ? line.substr(from, end - from) : std::string();
}

}  // namespace

OrcaLog::OrcaLog() {
  char name[] = "/tmp/lomiza-orca-XXXXXX";
  if (mkdtemp(name)) folder = name;
}

OrcaLog::~OrcaLog() {
  if (pid > 0) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 100 && waitpid(pid, nullptr, WNOHANG) == 0; ++i)
      std::this_thread::sleep_for(20ms);
    if (waitpid(pid, nullptr, WNOHANG) == 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
  if (!folder.empty()) std::filesystem::remove_all(folder);
}

bool OrcaLog::Start(const std::string& display, std::chrono::milliseconds patience) {
  if (folder.empty()) return false;
  const std::string log = folder + "/orca.log";
  pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    setenv("DISPLAY", display.c_str(), 1);
    // Orca's settings stay in this run: none is read from or written to the
    // player's desktop.
    setenv("GSETTINGS_BACKEND", "memory", 1);
    // The sanitizers' runtime is the test's, not Orca's.
    unsetenv("LD_PRELOAD");
    const std::string prefs = folder + "/prefs";
    execl("/usr/bin/python3", "python3", LOMIZA_RUN_ORCA, log.c_str(), prefs.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  for (const auto end = Clock::now() + patience; Clock::now() < end;) {
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);)
      if (line.find("ORCA: Starting ATSPI registry") != std::string::npos) return true;
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      pid = -1;
      return false;
    }
    std::this_thread::sleep_for(50ms);
  }
  return false;
}

std::vector<std::string> OrcaLog::Said() const {
  std::vector<std::string> said;
  std::ifstream in(folder + "/orca.log");
  for (std::string line; std::getline(in, line);)
    if (line.find("SPEECH OUTPUT: '") != std::string::npos) said.push_back(Utterance(line));
  return said;
}

int OrcaLog::WaitFor(const std::function<bool(const std::string&)>& matches, size_t after,
                     std::chrono::milliseconds patience) const {
  for (const auto end = Clock::now() + patience;;) {
    const auto said = Said();
    for (size_t i = after; i < said.size(); ++i)
      if (matches(said[i])) return static_cast<int>(i);
    if (Clock::now() >= end) return -1;
    std::this_thread::sleep_for(10ms);
  }
}
