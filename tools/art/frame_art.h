// The dark brushed metal of the window and the board's frame, and the fine
// engraved strokes that decorate it. The metal is a function of the window
// position, so a piece drawn for the board matches the window around it.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>

// Opaque metal of the window at (originX, originY)..(+width, +height).
QImage DrawMetal(int width, int height, int originX, int originY);

// A stroke cut into the metal: a dark groove with a light lower lip.
void Engrave(QPainter& painter, const QPainterPath& path, double width);
// A raised hairline in pale bronze with a soft dark shade under it.
void Inlay(QPainter& painter, const QPainterPath& path, double width);

// A scroll of fine strokes for a top corner; its corner point is (0,0) and it
// grows right and down, within about 84 x 26 pixels. mirrored flips it to grow left.
QPainterPath CornerFlourish(bool mirrored);
