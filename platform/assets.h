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
#include <QHash>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Decodes the named JPEG picture ("Plansza", "tloMENU", ... any case; the 11
// JPEG names) with libjpeg's jpeglib.h API from the embedded bytes into target,
// which the caller created at the picture's size (QImage::Format_RGB32); draws
// at (0,0), natural size, no scaling. An unknown name stops a debug build; in a
// release build it is logged and target is left untouched.
// A target whose device pixel ratio is above 1 gets the picture of the nearest
// supported factor (its size times the factor, from that factor's folder; see
// ArtFolder), the ratio kept. A null target: nothing.
void LoadJpegResource(const QString& name, QImage& target);

// The same decoding into a new image of the picture's own size at the art
// factor (see ArtFactor), its device pixel ratio the factor; the one
// place that finds, takes from the prefetch or decodes a picture, which
// LoadJpegResource then places into its target. Null when the picture cannot
// be read (release build only).
QImage LoadJpegPicture(const QString& name, double factor = 1);

// A picture kept only where it can be seen: rectangles of it in device
// pixels at its factor, and the pixels of each (QImage::Format_RGB888, device
// pixel ratio the factor, marked with the picture's name). Empty when it
// cannot be read.
struct TPictureParts {
  std::vector<QRect> rects;
  std::vector<QImage> images;
};

// The named picture at the art factor, kept only inside shown (logical pixels
// of the picture; empty: the whole picture, one part): the rest of each row is
// decoded and dropped, so pixels that something always covers take no memory.
TPictureParts LoadJpegParts(const QString& name, double factor, const QRegion& shown);
// The same for a region given in the device pixels of the factor's picture.
TPictureParts LoadJpegDeviceParts(const QString& name, double factor, const QRegion& device);

// Starts decoding the named pictures of the art factor on a worker thread, one
// after another in the order given, so that the first frame need not wait for
// the large ones. A name in shownOnly is decoded as LoadJpegParts decodes it
// with that region. The next LoadJpegResource, LoadJpegPicture or
// LoadJpegParts of such a name and factor (and region) takes the decoded
// picture, waiting for the worker only until that one is done; each is taken
// once. Called from the window's thread only, like the loaders.
void PrefetchPictures(const QStringList& names, double factor = 1,
                      const QHash<QString, QRegion>& shownOnly = {});
// Waits for the worker and drops what was not taken.
void DropPrefetchedPictures();

// The decoding step for bytes from anywhere (damaged ones included): draws the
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

// The art factor a surface of the given device pixel ratio is backed at and
// drawn from: the nearest supported factor (platform/layout.h). Every turn
// from a screen's factor to pixels goes through here, so the game's own code
// counts in the 700x500 pixels of the window at every factor.
double ArtFactor(qreal devicePixelRatio);

// The same art as image (a sprite strip or a picture from the loaders here,
// which mark each with its name) at another factor: image itself when it is
// already at that factor or carries no name, else the other set's strip or
// picture, decoded once and kept for the run.
const QImage& ArtAtFactor(const QImage& image, double factor);
// The name the loaders mark art with ("sprites/CyfryRed"), empty for others.
QString ArtName(const QImage& image);

// A strip of cells the game draws itself rather than reads (the notes' small
// digits): make returns it at a factor, each cell the factor's cell side
// square. The strip at a factor, made once and kept for the run, is marked
// as a sprite strip, so surfaces cut and place its cells by the layout and
// take another factor's from make.
using TStripMaker = std::function<QImage(double factor)>;
const QImage& MadeStrip(const QString& name, double factor, const TStripMaker& make);

// ":/sounds/Blond.wav" etc.: the embedded path for a name (with or without its
// extension), found without regard to case; empty if none.
QString ResourcePath(const QString& folder, const QString& name);
