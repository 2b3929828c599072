// The game as a screen reader reads it: an AT-SPI client (libatspi) on the
// accessibility bus of the session the test runs in (a11y_session.sh). It
// asks the game over D-Bus every time, with nothing cached, and records the
// focus events the game sends. Plain C++ types only: GLib stays out of the
// tests' headers, as Xlib's macros stay out of this one.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// One object as the client sees it now.
struct Spoken {
  std::string role;  // AT-SPI's role name: "push button", "table", "table cell"...
  std::string name;
  std::string description;
  bool enabled = false;
  bool showing = false;
  bool focused = false;
  std::vector<std::string> actions;
};

class ScreenReader {
 public:
  ScreenReader();
  ~ScreenReader();
  ScreenReader(const ScreenReader&) = delete;
  ScreenReader& operator=(const ScreenReader&) = delete;

  // Finds the running application of that name on the bus; false if none
  // comes within patience.
  bool Attach(const std::string& application, std::chrono::milliseconds patience);

  // Every object of the application's window, depth first.
  std::vector<Spoken> Objects();
  // The first object of the name (and of the role, unless empty); its name
  // is empty when there is none.
  Spoken Find(const std::string& name, const std::string& role = "");
  // Runs the named object's action of that name; false if there is none.
  bool Act(const std::string& name, const std::string& action);

  // The table of that name: its size, and one cell by row and column from 0.
  std::pair<int, int> TableSize(const std::string& table);
  Spoken Cell(const std::string& table, int row, int column);
  // Row and column of the table's cell that holds focus; (-1, -1) if none.
  std::pair<int, int> FocusedCell(const std::string& table);

  // Names of the objects that took focus, in order, since the last call.
  std::vector<std::string> TakeFocusEvents();

 private:
  struct State;
  std::unique_ptr<State> state;
};
