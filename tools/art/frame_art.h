// The dark brushed metal of the window and the board's frame, and the fine
// inlaid strokes that decorate it. The metal is a function of the window
// position, so a piece drawn for the board matches the window around it.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <vector>

// Opaque metal of the window at (originX, originY)..(+width, +height).
QImage DrawMetal(int width, int height, int originX, int originY);

// A stroke cut into the metal: a dark groove with a light lower lip.
void Engrave(QPainter& painter, const QPainterPath& path, double width);
// A raised hairline in pale bronze with a soft dark shade under it.
void Inlay(QPainter& painter, const QPainterPath& path, double width);

// Open strokes drawn like a pen's: thin at both ends, swelling to width in
// the middle, in the same pale bronze as Inlay.
void InlayTapered(QPainter& painter, const std::vector<QPainterPath>& strokes, double width);

// A scroll for a top corner: its corner point is (0,0) and it grows right
// and down, within about 86 x 24 pixels; mirrored flips it to grow left.
std::vector<QPainterPath> CornerFlourish(bool mirrored);

// A straight hairline from (x1, y) to (x2, y), thinning to a point at both ends.
std::vector<QPainterPath> Hairline(double x1, double x2, double y);
