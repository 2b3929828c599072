// How the window meets a screen's scale factor: at the factor itself when it
// is one the game has a layout and art for (100 %, 125 %, 150 %, 175 %, 200 %,
// 250 %, 300 %; platform/layout.h), at the nearest of them when it lies
// between.
//
// Qt hands the platform's factor through unrounded. The factors it is given in
// the environment it never rounds either, so the game puts each to the
// nearest supported one before Qt reads them. A platform factor between two
// supported ones (an Xft.dpi of 110, say) reaches the game as it is; the
// surfaces are then drawn at the nearest supported factor and shown filtered.
#pragma once

#include <QByteArray>

// Call before the QApplication is made: Qt passes the platform's factor
// through, and QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS are put to the
// nearest supported factors.
void UseSupportedScaleFactors();

// A QT_SCREEN_SCALE_FACTORS value with each factor put to the nearest
// supported one: entries are separated by ';' and are a factor or
// name=factor ("1.4;DP-1=2.2" -> "1.5;DP-1=2"). What is not a factor stays
// as it was, for Qt to judge.
QByteArray SupportedScreenScaleFactors(const QByteArray& list);
