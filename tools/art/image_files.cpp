// File writers of the art tool; see image_files.h.
#include "image_files.h"

#include <jpeglib.h>

#include <QFile>
#include <QSaveFile>
#include <cstdio>
#include <vector>

namespace {

// Encodes an image wholly in memory and then writes it out. JPEG goes through libjpeg and BMP is
// put together by hand with PutLe; both hand their bytes to Save, which replaces the target only
// at commit, so a short write leaves an earlier file intact. PNG bypasses Save and is written by
// Qt. A failed write ends the program through qFatal, so callers get no status to check.
void Save(const QByteArray& bytes, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    qFatal("Cannot write %s", qUtf8Printable(path));
  }
}

// Shifts rather than copies memory, so the lowest byte comes first on any host: 54 in four bytes
// becomes 54, 0, 0, 0.
void PutLe(QByteArray& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

void WriteJpeg(const QImage& image, const QString& path) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates and grows this buffer itself; it stays ours to free after the compressor is
  // destroyed.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(rgb.width());
  info.image_height = static_cast<JDIMENSION>(rgb.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Fills comp_info and the other settings from in_color_space, so it must follow that field and
  // precede the quality and sampling changes, which it would overwrite.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 97, TRUE);
  info.dct_method = JDCT_ISLOW;
  for (int c = 0; c < info.num_components; ++c) {
    info.comp_info[c].h_samp_factor = 1;
    info.comp_info[c].v_samp_factor = 1;
  }
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  // A deep copy, taken after finishing because only then is size final.
  const QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
  jpeg_destroy_compress(&info);
  std::free(buffer);
  Save(bytes, path);
}

void WriteBmp24(const QImage& image, const QString& path) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  // Rounds the row up to a multiple of four: a width of 270 gives 810 bytes of pixels and a stride
  // of 812, so two zero bytes end each row.
  const int stride = (rgb.width() * 3 + 3) & ~3;
  const uint32_t pixelBytes = static_cast<uint32_t>(stride * rgb.height());
  QByteArray out;
  out.append("BM");
  PutLe(out, 54 + pixelBytes, 4);
  PutLe(out, 0, 4);
  PutLe(out, 54, 4);
  PutLe(out, 40, 4);
  PutLe(out, static_cast<uint32_t>(rgb.width()), 4);
  PutLe(out, static_cast<uint32_t>(rgb.height()), 4);
  PutLe(out, 1, 2);
  PutLe(out, 24, 2);
  PutLe(out, 0, 4);  // no compression
  PutLe(out, pixelBytes, 4);
  PutLe(out, 2835, 4);  // 72 dpi
  PutLe(out, 2835, 4);
  PutLe(out, 0, 4);
  PutLe(out, 0, 4);
  // The positive height in the header declares the bottom row first.
  for (int y = rgb.height() - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) {
      out.append(static_cast<char>(qBlue(row[x])));
      out.append(static_cast<char>(qGreen(row[x])));
      out.append(static_cast<char>(qRed(row[x])));
    }
    out.append(QByteArray(stride - rgb.width() * 3, '\0'));
  }
  Save(out, path);
}

void WritePng(const QImage& image, const QString& path) {
  if (!image.save(path, "PNG")) qFatal("Cannot write %s", qUtf8Printable(path));
}
