// The pictures, digit sprites and sounds that travel inside the program, and
// the one JPEG decoder that turns the pictures into pixels.
//
// Everything is embedded under ":/pictures", ":/sprites", ":/sounds" and
// ":/icons" and found by name without regard to case. The loaders keep no
// JPEG picture: each call decodes anew into an image the caller owns (a
// prefetched one is handed over once). The four digit sprite strips stay
// decoded for the whole run.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

// Decodes the named JPEG picture ("Plansza", "tloMENU", ... any case; the 11
// JPEG names) with libjpeg's jpeglib.h API from the embedded bytes into target,
// which the caller created at the picture's size (QImage::Format_RGB32); draws
// at (0,0), natural size, no scaling. An unknown name stops a debug build; in a
// release build it is logged and target is left untouched.
void LoadJpegResource(const QString& name, QImage& target);

// Convenience: a new image of the picture's own size, decoded by
// LoadJpegResource. Null when the picture cannot be read (release build only).
QImage LoadJpegPicture(const QString& name);

// Starts decoding the named pictures on a worker thread, so that the first
// frame need not wait for the large ones. The next LoadJpegResource or
// LoadJpegPicture of such a name takes the decoded picture, waiting for the
// worker if it is still busy; each is taken once. Called from the window's
// thread only, like the two loaders.
void PrefetchPictures(const QStringList& names);
// Waits for the worker and drops what was not taken.
void DropPrefetchedPictures();

// The decoding step of LoadJpegResource, for bytes from anywhere: draws the
// picture at (0,0) of target and returns true, or returns false and leaves
// target untouched when the bytes are not one whole, clean JPEG picture.
bool DecodeJpegInto(const QByteArray& bytes, QImage& target);

// The four sprite strips, kept for the run; nullptr before LoadDigitSprites and
// after FreeDigitSprites. They belong to this unit; callers only read them.
extern QImage* SpriteRed;
extern QImage* SpriteBronze;
extern QImage* SpriteGrey;
extern QImage* SpriteEmpty;

// Creates them in the order red, bronze, grey, empty (Format_RGB32), each
// first at its size in the empty-cell colour, then loaded from its bitmap.
void LoadDigitSprites();
// Frees them in the same order.
void FreeDigitSprites();

// ":/sounds/Blond.wav" etc.: the embedded path for a name (with or without its
// extension), found without regard to case; empty if none.
QString ResourcePath(const QString& folder, const QString& name);
