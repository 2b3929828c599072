// The memory pages under the game's large pixel buffers, its embedded bytes and its heap.
#pragma once

#include <QImage>
#include <QtGlobal>

// Large pixel buffers are written whole as soon as they are made: a decoded
// picture, and the window's buffer at its first paint (12.6 MB at 300 %).
// Written a page at a time, each of their pages costs a fault of its own;
// faulted in by one call first, they cost a fraction of that, which at 300 %
// took a tenth off the first frame.

// Faults in, writable, the whole pages of image's pixels; nothing where the
// system cannot (a read-only image, a kernel without the call) and for images
// too small to gain.
void FaultInPixels(QImage& image);

// Hands back to the system the whole pages of bytes that lie in the program's
// own read-only file pages and will not be read again soon; a later read
// brings them back from the file. Only for such bytes: anywhere else the
// system would drop what they hold.
void ReleaseProgramPages(const void* bytes, qsizetype size);

// Hands the heap's free pages back to the system. Start-up frees more than it
// keeps (decoded rows, icon sizes, font tables); the heap would otherwise hold
// those pages for the rest of the game.
void ReturnFreeHeapPages();
