// The clipboard's text, read within a time limit whatever its owner does. An
// owner may be stopped, hung or gone, and Qt 6.4's own read on X11 waits for
// it for seconds per format with the window's input stuck behind it.
#pragma once

#include <QString>

enum TClipboardVerdict {
  cvText,      // Text holds the clipboard's text
  cvNoText,    // the clipboard is empty, or holds something other than text
  cvNoAnswer,  // its owner did not hand the text over in time
};

struct TClipboardRead {
  TClipboardVerdict Verdict = cvNoText;
  QString Text;
};

// Reads the clipboard's text, waiting at most ms milliseconds of real time in
// an inner loop of the running command (see off_thread.h). On X11, when
// another program owns the clipboard, the selection is converted on a thread
// with its own connection to the X server, so an owner that never answers
// costs the limit and no more; when the game owns it, its own data is read.
// Elsewhere (Wayland) Qt's clipboard is asked, which reads an offer through a
// pipe and gives up after a second of silence.
TClipboardRead ReadClipboardText(int ms = 1000);
