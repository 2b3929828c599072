// Starts a program on the X server of $DISPLAY and times, as the server sees
// them, the mapping of its first window and the first drawing into it: a
// DAMAGE object is put on every new top-level window as soon as it is
// created, and its first report is the first frame. Then it reads the
// program's resident memory and its CPU time and wakeups while it idles,
// optionally again after a click (sent with xdotool). Nothing in the measured
// program is changed or asked to help. With --heap, the program runs with the
// heap counter (bench/heap_peak.cpp) preloaded, and the bytes it holds on the
// heap, now and at their peak, are read with its memory.
//
// Usage: first_frame [--settle MS] [--idle MS] [--click X Y --after MS] [--heap LIBRARY]
//                    -- program [args]
// Prints one line: map_ms=.. frame_ms=.. rss_kb=.. hwm_kb=.. [heap_kb=.. heap_peak_kb=..]
// [idle_cpu_ms=.. idle_wakeups=..] [click_cpu_ms=.. click_idle_cpu_ms=.. click_idle_wakeups=..]
#include <X11/extensions/damagewire.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

xcb_extension_t damageExtension = {DAMAGE_NAME, 0};

// DAMAGE requests as they go on the wire; xcb fills in the first four bytes.
struct QueryVersionRequest {
  uint8_t major, minor;
  uint16_t length;
  uint32_t clientMajor, clientMinor;
};
struct CreateRequest {
  uint8_t major, minor;
  uint16_t length;
  uint32_t damage, drawable;
  uint8_t level, pad[3];
};

template <class Request>
unsigned Send(xcb_connection_t* c, uint8_t opcode, bool reply, Request& request) {
  xcb_protocol_request_t info{2, &damageExtension, opcode, uint8_t(!reply)};
  iovec parts[4];
  parts[2] = {&request, sizeof request};
  parts[3] = {nullptr, 0};
  return xcb_send_request(c, XCB_REQUEST_CHECKED, parts + 2, &info);
}

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "first_frame: %s\n", why.c_str());
  std::exit(1);
}

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// A "Vm...:" figure of the program's status, in kilobytes: VmRSS what it
// holds resident now, VmHWM the most it ever held.
long StatusKb(pid_t pid, const std::string& key) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
  return -1;
}

// The counts that bench/heap_peak.cpp keeps in the file it is given, in the
// same layout: bytes held now, and their peak.
struct HeapCounts {
  long long held = 0;
  long long peak = 0;
};

// A file for the counter to map, sized for its counts; removed at exit.
std::string HeapFile() {
  char path[] = "/tmp/first_frame_heap.XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0 || ftruncate(fd, sizeof(HeapCounts)) != 0) Fail("cannot make the heap's file");
  close(fd);
  return path;
}

HeapCounts ReadHeap(const std::string& path) {
  HeapCounts counts;
  std::ifstream in(path, std::ios::binary);
  in.read(reinterpret_cast<char*>(&counts), sizeof counts);
  return counts;
}

// CPU nanoseconds and context switches summed over the program's threads.
struct Usage {
  double cpuMs = 0;
  long wakeups = 0;
};

Usage UsageOf(pid_t pid) {
  Usage u;
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks)) {
    std::ifstream sched(task.path() / "schedstat");
    long long ns = 0;
    if (sched >> ns) u.cpuMs += ns / 1e6;
    std::ifstream status(task.path() / "status");
    for (std::string line; std::getline(status, line);)
      if (line.find("ctxt_switches:") != std::string::npos)
        u.wakeups += std::stol(line.substr(line.find(':') + 1));
  }
  return u;
}

Usage IdleUsage(pid_t pid, int ms) {
  const Usage before = UsageOf(pid);
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  const Usage after = UsageOf(pid);
  return {after.cpuMs - before.cpuMs, after.wakeups - before.wakeups};
}

// Starts args with this environment and the given additions to it.
pid_t Spawn(std::vector<std::string> args, std::vector<std::string> added = {}) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<char*> env;
  for (std::string& a : added) env.push_back(a.data());
  for (char** e = environ; *e; ++e) env.push_back(*e);
  env.push_back(nullptr);
  pid_t pid;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), env.data()) != 0)
    Fail("cannot start " + args[0]);
  return pid;
}

}  // namespace

int main(int argc, char** argv) {
  int settleMs = 1000, idleMs = 0, clickX = -1, clickY = -1, afterMs = 0;
  std::string heapLibrary;
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    const std::string flag = argv[i];
    auto next = [&] { return i + 1 < argc ? std::atoi(argv[++i]) : 0; };
    if (flag == "--settle")
      settleMs = next();
    else if (flag == "--idle")
      idleMs = next();
    else if (flag == "--after")
      afterMs = next();
    else if (flag == "--click")
      clickX = next(), clickY = next();
    else if (flag == "--heap" && i + 1 < argc)
      heapLibrary = std::filesystem::absolute(argv[++i]);
    else
      Fail("unknown option " + flag);
  }
  if (i + 1 >= argc) Fail("usage: first_frame [options] -- program [args]");
  std::vector<std::string> program(argv + i + 1, argv + argc);

  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) Fail("no X server");
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &damageExtension);
  if (!damage || !damage->present) Fail("the X server has no DAMAGE extension");
  QueryVersionRequest version{0, 0, 0, DAMAGE_MAJOR, DAMAGE_MINOR};
  std::free(xcb_wait_for_reply(c, Send(c, X_DamageQueryVersion, true, version), nullptr));
  const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &events);
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));  // applied

  std::vector<std::string> added;
  std::string heapFile;
  if (!heapLibrary.empty()) {
    heapFile = HeapFile();
    const char* preloaded = std::getenv("LD_PRELOAD");
    // Ahead of the inherited environment, so the program sees these.
    added = {"LD_PRELOAD=" + heapLibrary + (preloaded ? std::string(":") + preloaded : ""),
             "FIRST_FRAME_HEAP_FILE=" + heapFile};
  }
  const Clock::time_point start = Clock::now();
  const pid_t pid = Spawn(program, added);
  double mapMs = -1, frameMs = -1;
  xcb_window_t mapped = 0;
  pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
  while (frameMs < 0) {
    if (Ms(Clock::now() - start) > 30000) Fail("no frame within 30 s");
    xcb_generic_event_t* e = xcb_poll_for_event(c);
    if (!e) {
      poll(&fd, 1, 100);
      continue;
    }
    const uint8_t type = e->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
      auto* created = reinterpret_cast<xcb_create_notify_event_t*>(e);
      CreateRequest watch{0, 0, 0, xcb_generate_id(c), created->window, XDamageReportNonEmpty, {}};
      Send(c, X_DamageCreate, false, watch);
      xcb_flush(c);
    } else if (type == XCB_MAP_NOTIFY && !mapped) {
      mapMs = Ms(Clock::now() - start);
      mapped = reinterpret_cast<xcb_map_notify_event_t*>(e)->window;
    } else if (type == damage->first_event + XDamageNotify) {
      frameMs = Ms(Clock::now() - start);
    }
    std::free(e);
  }

  std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
  std::printf("map_ms=%.1f frame_ms=%.1f rss_kb=%ld hwm_kb=%ld", mapMs, frameMs,
              StatusKb(pid, "VmRSS"), StatusKb(pid, "VmHWM"));
  if (!heapFile.empty()) {
    const HeapCounts heap = ReadHeap(heapFile);
    std::printf(" heap_kb=%lld heap_peak_kb=%lld", heap.held / 1024, heap.peak / 1024);
  }
  if (idleMs > 0) {
    const Usage idle = IdleUsage(pid, idleMs);
    std::printf(" idle_cpu_ms=%.2f idle_wakeups=%ld", idle.cpuMs, idle.wakeups);
  }
  if (clickX >= 0) {
    const pid_t click = Spawn({"xdotool", "mousemove", "--window", std::to_string(mapped),
                               std::to_string(clickX), std::to_string(clickY), "click", "1"});
    waitpid(click, nullptr, 0);
    // The work the click started, so a click that missed shows as nothing done.
    const Usage work = IdleUsage(pid, afterMs);
    const Usage idle = IdleUsage(pid, idleMs);
    std::printf(" click_cpu_ms=%.2f click_idle_cpu_ms=%.2f click_idle_wakeups=%ld", work.cpuMs,
                idle.cpuMs, idle.wakeups);
  }
  std::printf("\n");
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  if (!heapFile.empty()) std::filesystem::remove(heapFile);
  xcb_disconnect(c);
  return 0;
}
