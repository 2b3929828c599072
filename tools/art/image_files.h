// Writers for the three file kinds the game embeds: baseline JPEG through
// libjpeg, uncompressed 24-bit BMP and PNG. Each writes the same bytes for the
// same pixels; none stores a time or a name.
#pragma once

#include <QImage>
#include <QString>

// Quality 97, baseline, every channel at full resolution (4:4:4): the grid
// lines are one pixel wide and would smear under halved chroma.
void WriteJpeg(const QImage& image, const QString& path);

// Bottom-up rows of blue, green, red, padded to four bytes: the plainest form
// of the format, readable by any decoder.
void WriteBmp24(const QImage& image, const QString& path);

void WritePng(const QImage& image, const QString& path);
