// On X11 the clipboard is a conversation: the reader asks the X server to have
// the owner convert the CLIPBOARD selection to UTF8_STRING into a property of
// the reader's window, the owner writes it and says so (SelectionNotify), and
// large text comes in pieces (INCR, each piece a PropertyNotify). Every step
// here waits with poll() against one deadline, so none can hang the reader;
// the reader runs on a worker with its own connection, and a reader left
// behind by a hung owner only holds that connection until the owner answers
// or the game ends.
#include "platform/clipboard_read.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <QClipboard>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/off_thread.h"

namespace {

struct Free {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, Free>;

class XSelection {
 public:
  explicit XSelection(QDeadlineTimer deadline) : deadline(deadline) {}
  ~XSelection() {
    if (c) xcb_disconnect(c);
  }

  TClipboardRead Read() {
    c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return {cvNoAnswer, {}};
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    window = xcb_generate_id(c);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, XCB_CW_EVENT_MASK, &events);
    const xcb_atom_t clipboard = Atom("CLIPBOARD"), utf8 = Atom("UTF8_STRING");
    property = Atom("LOMIZA_CLIPBOARD");
    incr = Atom("INCR");
    Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr));
    if (!owner || owner->owner == XCB_NONE) return {cvNoText, {}};
    xcb_convert_selection(c, window, clipboard, utf8, property, XCB_CURRENT_TIME);
    xcb_flush(c);
    // The owner's answer: the property it wrote, or none when it holds no text.
    Reply<xcb_generic_event_t> notify = WaitFor(XCB_SELECTION_NOTIFY);
    if (!notify) return {cvNoAnswer, {}};
    if (reinterpret_cast<xcb_selection_notify_event_t*>(notify.get())->property == XCB_NONE)
      return {cvNoText, {}};
    bool incremental = false;
    QByteArray text;
    if (!TakeProperty(text, incremental)) return {cvNoText, {}};
    while (incremental) {
      // Each piece is announced by a new value of the property; an empty piece
      // ends the text.
      Reply<xcb_generic_event_t> piece;
      do {
        piece = WaitFor(XCB_PROPERTY_NOTIFY);
        if (!piece) return {cvNoAnswer, {}};
      } while (reinterpret_cast<xcb_property_notify_event_t*>(piece.get())->state !=
               XCB_PROPERTY_NEW_VALUE);
      const qsizetype before = text.size();
      bool again = false;
      if (!TakeProperty(text, again)) return {cvNoText, {}};
      incremental = text.size() > before;
    }
    return {cvText, QString::fromUtf8(text)};
  }

 private:
  xcb_atom_t Atom(const char* name) {
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : XCB_NONE;
  }

  // The next event of kind type, or nothing once the deadline has passed.
  Reply<xcb_generic_event_t> WaitFor(uint8_t type) {
    for (;;) {
      while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
        Reply<xcb_generic_event_t> event(e);
        if ((e->response_type & 0x7F) == type) return event;
      }
      if (xcb_connection_has_error(c) || deadline.hasExpired()) return nullptr;
      pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
      ::poll(&fd, 1, int(deadline.remainingTime()));
    }
  }

  // Appends the property's value to text and deletes it, which asks an
  // incremental owner for the next piece; incremental is set when the value
  // only announces pieces to come. False when the property is missing.
  bool TakeProperty(QByteArray& text, bool& incremental) {
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, UINT32_MAX / 4),
        nullptr));
    xcb_flush(c);
    if (!reply || reply->type == XCB_NONE) return false;
    if (reply->type == incr) {
      incremental = true;
      return true;
    }
    text.append(static_cast<const char*>(xcb_get_property_value(reply.get())),
                xcb_get_property_value_length(reply.get()));
    return true;
  }

  QDeadlineTimer deadline;
  xcb_connection_t* c = nullptr;
  xcb_window_t window = XCB_NONE;
  xcb_atom_t property = XCB_NONE, incr = XCB_NONE;
};

// Qt's own clipboard: the game's own data, and Wayland's offers.
TClipboardRead ReadThroughQt(int ms) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasText()) return {cvNoText, {}};
  QElapsedTimer took;
  took.start();
  QString text = data->text();
  // Qt gives up on a silent owner after its own second and hands back nothing.
  if (text.isEmpty() && took.elapsed() >= ms * 9 / 10) return {cvNoAnswer, {}};
  return {text.isEmpty() ? cvNoText : cvText, text};
}

}  // namespace

TClipboardRead ReadClipboardText(int ms) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (QGuiApplication::platformName() != QLatin1String("xcb") || clipboard->ownsClipboard())
    return ReadThroughQt(ms);
  // The worker answers a little before the wait gives up, so a late owner is
  // told apart from a worker that never got to ask.
  const QDeadlineTimer deadline(ms * 9 / 10);
  auto result = std::make_shared<TClipboardRead>();
  if (!RunOffThread([result, deadline] { *result = XSelection(deadline).Read(); }, ms))
    return {cvNoAnswer, {}};
  return *result;
}
