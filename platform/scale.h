// How the window meets a screen's scale factor: whole factors only.
//
// The board is drawn in 33-pixel pitches of one-pixel rings; at 125 %, 150 %
// or 175 % those land between device pixels and the grid comes out in cells
// and lines of uneven widths. So the factor is rounded for this program to a
// whole one, the way Qt's RoundPreferFloor rounds: below .75 down, from .75
// up (125 % and 150 % show at 100 %, 175 % at 200 %). At a whole factor every
// surface is backed at it and drawn from the art set made for it.
#pragma once

#include <QByteArray>

// Call before the QApplication is made. Rounds the platform's factor and, as
// Qt never rounds the factors it is given in the environment, the values of
// QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS too.
void UseWholeScaleFactors();

// The factor the rounding makes of a fractional one: 1.5 -> 1, 1.75 -> 2.
double WholeScaleFactor(double factor);

// A QT_SCREEN_SCALE_FACTORS value with each factor rounded: entries are
// separated by ';' and are a factor or name=factor ("1.5;DP-1=1.75" ->
// "1;DP-1=2"). What is not a factor stays as it was, for Qt to judge.
QByteArray WholeScreenScaleFactors(const QByteArray& list);
