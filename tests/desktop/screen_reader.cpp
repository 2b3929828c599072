// libatspi behind the plain types of screen_reader.h.
#include "screen_reader.h"

#include <atspi/atspi.h>

#include <functional>
#include <map>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// GLib's strings and objects, released when they go out of scope.
std::string Take(gchar* text) {
  // A null string, which libatspi returns when a call fails, reads as empty, and g_free accepts
  // null, so callers need no check of their own.
  std::string s = text ? text : "";
  g_free(text);
  return s;
}

struct Unref {
  void operator()(gpointer object) const {
    if (object) g_object_unref(object);
  }
};
// Holds exactly one reference and drops it on every way out, early returns included. It suits
// calls that hand their caller a reference; a borrowed pointer needs g_object_ref first.
template <typename T>
using Ref = std::unique_ptr<T, Unref>;

// Each field is a request of its own, so an object that changes meanwhile can give a mix of before
// and after. Errors are not reported: a string that could not be read stays empty.
Spoken Describe(AtspiAccessible* object) {
  Spoken s;
  s.name = Take(atspi_accessible_get_name(object, nullptr));
  s.role = Take(atspi_accessible_get_role_name(object, nullptr));
  s.description = Take(atspi_accessible_get_description(object, nullptr));
  const Ref<AtspiStateSet> states(atspi_accessible_get_state_set(object));
  s.enabled = atspi_state_set_contains(states.get(), ATSPI_STATE_ENABLED);
  s.showing = atspi_state_set_contains(states.get(), ATSPI_STATE_SHOWING);
  s.focused = atspi_state_set_contains(states.get(), ATSPI_STATE_FOCUSED);
  // An object without the action interface gives null here, and its list of actions stays empty.
  if (const Ref<AtspiAction> action{atspi_accessible_get_action_iface(object)}) {
    const int n = atspi_action_get_n_actions(action.get(), nullptr);
    for (int i = 0; i < n; ++i)
      s.actions.push_back(Take(atspi_action_get_action_name(action.get(), i, nullptr)));
  }
  return s;
}

// Calls visit on every object under root, depth first, until it returns true.
bool Walk(AtspiAccessible* root, const std::function<bool(AtspiAccessible*)>& visit) {
  const int n = atspi_accessible_get_child_count(root, nullptr);
  for (int i = 0; i < n; ++i) {
    const Ref<AtspiAccessible> child(atspi_accessible_get_child_at_index(root, i, nullptr));
    // The count and the fetch are separate calls, so a child may have gone in between; the rest
    // are still visited.
    if (!child) continue;
    // The parent is visited before its children, and true ends the walk at every level. The
    // child's reference ends with this pass of the loop, so a visitor that keeps the object must
    // take its own.
    if (visit(child.get()) || Walk(child.get(), visit)) return true;
  }
  return false;
}

}  // namespace

struct ScreenReader::State {
  Ref<AtspiAccessible> application;
  AtspiEventListener* listener = nullptr;
  std::vector<std::string> focusEvents;

  // The named object, with a reference the caller owns; null if none.
  Ref<AtspiAccessible> Named(const std::string& name, const std::string& role = "") {
    AtspiAccessible* found = nullptr;
    if (application)
      Walk(application.get(), [&](AtspiAccessible* o) {
        if (Take(atspi_accessible_get_name(o, nullptr)) != name) return false;
        // The role is asked for only once the name matches, which saves a call on every other
        // object.
        if (!role.empty() && Take(atspi_accessible_get_role_name(o, nullptr)) != role) return false;
        // This second reference outlives the walk's own and passes to the Ref returned below.
        found = static_cast<AtspiAccessible*>(g_object_ref(o));
        return true;
      });
    return Ref<AtspiAccessible>(found);
  }

  // Looked up once: a walk of the whole window is many calls over the bus,
  // longer than a clash's second of red.
  Ref<AtspiTable> Table(const std::string& name) {
    // A failed search leaves a null entry, so the next call searches again. Only the table object
    // is kept; its size and cells are still asked for each time.
    Ref<AtspiAccessible>& table = tables[name];
    if (!table) table = Named(name, "table");
    return Ref<AtspiTable>(table ? atspi_accessible_get_table_iface(table.get()) : nullptr);
  }
  std::map<std::string, Ref<AtspiAccessible>> tables;

  // Lets the events that came in meanwhile reach the listener.
  static void Pump() {
    // FALSE means do not block: the loop handles what is already pending and ends once nothing is
    // left.
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
  }
};

ScreenReader::ScreenReader() : state(std::make_unique<State>()) {
  atspi_init();
  // The listener gets the bare address of State, which stays put on the heap but must not be freed
  // while the listener is registered.
  state->listener = atspi_event_listener_new(
      [](AtspiEvent* event, void* data) {
        auto* s = static_cast<State*>(data);
        // detail1 is nonzero when an object gains focus and zero when it loses it, so a move from
        // one object to another records one name, the new one.
        if (event->detail1)
          s->focusEvents.push_back(Take(atspi_accessible_get_name(event->source, nullptr)));
        g_boxed_free(ATSPI_TYPE_EVENT, event);
      },
      state.get(), nullptr);
  atspi_event_listener_register(state->listener, "object:state-changed:focused", nullptr);
}

ScreenReader::~ScreenReader() {
  // Deregistering comes first, so that no event reaches the callback once State is being taken
  // apart.
  atspi_event_listener_deregister(state->listener, "object:state-changed:focused", nullptr);
  g_object_unref(state->listener);
  state->tables.clear();
  state->application.reset();
}

bool ScreenReader::Attach(const std::string& application, std::chrono::milliseconds patience) {
  // The deadline is checked after each look, so even a patience of zero gets one. With 120 ms and
  // quick calls, looks come at about 0, 50 and 100 ms, and false follows at about 150.
  const auto end = Clock::now() + patience;
  do {
    // An application that comes after the first look is announced to the
    // desktop's list of children by an event, which only the main loop takes
    // in; a slow start (the sanitizer build beside other tests) comes after it.
    State::Pump();
    const Ref<AtspiAccessible> desktop(atspi_get_desktop(0));
    atspi_accessible_clear_cache(desktop.get());
    const int n = atspi_accessible_get_child_count(desktop.get(), nullptr);
    for (int i = 0; i < n; ++i) {
      Ref<AtspiAccessible> app(atspi_accessible_get_child_at_index(desktop.get(), i, nullptr));
      if (app && Take(atspi_accessible_get_name(app.get(), nullptr)) == application) {
        // Asked afresh every time, as the game changes under the test.
        atspi_accessible_set_cache_mask(app.get(), ATSPI_CACHE_NONE);
        state->application = std::move(app);
        return true;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  } while (Clock::now() < end);
  return false;
}

std::vector<Spoken> ScreenReader::Objects() {
  std::vector<Spoken> all;
  if (state->application)
    Walk(state->application.get(), [&](AtspiAccessible* o) {
      all.push_back(Describe(o));
      return false;
    });
  return all;
}

Spoken ScreenReader::Find(const std::string& name, const std::string& role) {
  const Ref<AtspiAccessible> found = state->Named(name, role);
  return found ? Describe(found.get()) : Spoken{};
}

bool ScreenReader::Act(const std::string& name, const std::string& action) {
  const Ref<AtspiAccessible> found = state->Named(name);
  if (!found) return false;
  const Ref<AtspiAction> actions(atspi_accessible_get_action_iface(found.get()));
  if (!actions) return false;
  const int n = atspi_action_get_n_actions(actions.get(), nullptr);
  // The call that runs an action takes its index, so the name is first matched exactly against the
  // object's list.
  for (int i = 0; i < n; ++i)
    if (Take(atspi_action_get_action_name(actions.get(), i, nullptr)) == action)
      return atspi_action_do_action(actions.get(), i, nullptr);
  return false;
}

std::pair<int, int> ScreenReader::TableSize(const std::string& table) {
  const Ref<AtspiTable> t = state->Table(table);
  if (!t) return {0, 0};
  return {atspi_table_get_n_rows(t.get(), nullptr), atspi_table_get_n_columns(t.get(), nullptr)};
}

Spoken ScreenReader::Cell(const std::string& table, int row, int column) {
  const Ref<AtspiTable> t = state->Table(table);
  if (!t) return {};
  const Ref<AtspiAccessible> cell(atspi_table_get_accessible_at(t.get(), row, column, nullptr));
  return cell ? Describe(cell.get()) : Spoken{};
}

std::pair<int, int> ScreenReader::FocusedCell(const std::string& table) {
  const Ref<AtspiTable> t = state->Table(table);
  if (!t) return {-1, -1};
  const int rows = atspi_table_get_n_rows(t.get(), nullptr);
  const int columns = atspi_table_get_n_columns(t.get(), nullptr);
  // Cells are asked one at a time, row by row, up to the first with focus: in a 9 by 9 table,
  // focus at row 2, column 3 is found at the 22nd cell.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      const Ref<AtspiAccessible> cell(atspi_table_get_accessible_at(t.get(), r, c, nullptr));
      if (!cell) continue;
      const Ref<AtspiStateSet> states(atspi_accessible_get_state_set(cell.get()));
      if (atspi_state_set_contains(states.get(), ATSPI_STATE_FOCUSED)) return {r, c};
    }
  return {-1, -1};
}

std::vector<std::string> ScreenReader::TakeFocusEvents() {
  // Events still queued are delivered first, so a focus change that has already arrived is part of
  // this answer; the exchange then leaves an empty list for the next call.
  State::Pump();
  return std::exchange(state->focusEvents, {});
}
