// The booklet drawn on a paged device (a printer, a PDF file): vector lines,
// the game's digit face and black on white, from the booklet's facts and
// never from the screen's art.
#pragma once

#include <QString>

#include "play/booklet.h"

class QPagedPaintDevice;

// The page size and margins a booklet asks of a device that has none of its
// own yet: margins wide enough for every printer's unprintable edge.
inline constexpr double kPrintMarginMm = 15;

// Draws every page of the booklet on device, whose page layout is set.
// Empty when done; otherwise why not, in Polish.
QString PaintBooklet(QPagedPaintDevice& device, const TBooklet& booklet);

// The caption of a slot: "Łatwa · nr 3 · 2.01.2027", or "Rozwiązanie nr 3".
QString PrintCaption(const TPrintedPuzzle& puzzle, bool solution, const QString& date);
