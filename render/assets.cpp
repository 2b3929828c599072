// Lookup of the embedded resources, the JPEG decoder and the digit sprites.
//
// libjpeg reports a fatal error by calling error_exit, which must not return;
// the decoder's error manager jumps back with longjmp instead of letting the
// library end the process, so a damaged picture costs a warning, not the game.
// The jump only crosses plain C data: every C++ object it could skip lives in
// the caller of the function that calls setjmp.
#include "render/assets.h"

#include <jpeglib.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>
#include <csetjmp>
#include <cstdio>
#include <vector>

QImage* SpriteRed = nullptr;
QImage* SpriteBronze = nullptr;
QImage* SpriteGrey = nullptr;
QImage* SpriteEmpty = nullptr;

namespace {

// The colour of an empty cell; a sprite that cannot be read stays this colour.
constexpr QRgb kEmptyCell = 0xFFDCD9D9;

struct JpegErrorManager {
  jpeg_error_mgr base;  // first, so libjpeg's pointer to it is ours too
  jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void OnJpegError(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrorManager*>(info->err);
  errors->base.format_message(info, errors->message);
  std::longjmp(errors->jump, 1);
}

// Corrupt-data warnings mean libjpeg went on with invented pixels; they are
// counted here and the picture is refused afterwards.
void OnJpegMessage(j_common_ptr info, int level) {
  auto* errors = reinterpret_cast<JpegErrorManager*>(info->err);
  if (level < 0) {
    errors->base.num_warnings++;
    errors->base.format_message(info, errors->message);
  }
}

// Reads the size and, unless rgb is null, the pixels (3 bytes a pixel, rows
// top to bottom). Holds no C++ object of its own, so the longjmp from
// OnJpegError skips no destructor.
bool DecodeRgb(const unsigned char* data, unsigned long size, int* width, int* height,
               std::vector<unsigned char>* rgb, char* message) {
  jpeg_decompress_struct info;
  JpegErrorManager errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnJpegError;
  errors.base.emit_message = OnJpegMessage;
  errors.message[0] = '\0';
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    std::snprintf(message, JMSG_LENGTH_MAX, "%s", errors.message);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, size);
  jpeg_read_header(&info, TRUE);
  if (rgb == nullptr) {
    *width = static_cast<int>(info.image_width);
    *height = static_cast<int>(info.image_height);
    jpeg_destroy_decompress(&info);
    return true;
  }
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  *width = static_cast<int>(info.output_width);
  *height = static_cast<int>(info.output_height);
  const size_t stride = static_cast<size_t>(*width) * 3;
  rgb->resize(stride * static_cast<size_t>(*height));
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = rgb->data() + stride * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  const bool clean = errors.base.num_warnings == 0;
  jpeg_destroy_decompress(&info);
  std::snprintf(message, JMSG_LENGTH_MAX, "%s", errors.message);
  return clean;
}

QByteArray ReadResource(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// The pictures are part of the program, so a missing one is a build fault:
// a debug build stops at once, a release build says so and draws nothing.
void ReportMissing(const char* kind, const QString& name) {
#ifdef QT_NO_DEBUG
  qWarning("No embedded %s named \"%s\"", kind, qUtf8Printable(name));
#else
  qFatal("No embedded %s named \"%s\"", kind, qUtf8Printable(name));
#endif
}

QImage* LoadSprite(const QString& name, int width) {
  auto* sprite = new QImage(width, 30, QImage::Format_RGB32);
  sprite->fill(kEmptyCell);
  const QString path = ResourcePath("sprites", name);
  if (path.isEmpty()) {
    ReportMissing("sprite", name);
    return sprite;
  }
  const QImage loaded(path, "BMP");
  if (loaded.size() != sprite->size()) {
    qWarning("Sprite \"%s\" is not %dx30", qUtf8Printable(name), width);
    return sprite;
  }
  *sprite = loaded.convertToFormat(QImage::Format_RGB32);
  return sprite;
}

void FreeSprite(QImage*& sprite) {
  delete sprite;
  sprite = nullptr;
}

}  // namespace

QString ResourcePath(const QString& folder, const QString& name) {
  const QDir dir(":/" + folder);
  for (const QString& entry : dir.entryList(QDir::Files)) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0 ||
        QFileInfo(entry).completeBaseName().compare(name, Qt::CaseInsensitive) == 0) {
      return dir.filePath(entry);
    }
  }
  return {};
}

bool DecodeJpegInto(const QByteArray& bytes, QImage& target) {
  if (bytes.isEmpty() || target.isNull()) return false;
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
  char message[JMSG_LENGTH_MAX] = {};
  const bool ok =
      DecodeRgb(reinterpret_cast<const unsigned char*>(bytes.constData()),
                static_cast<unsigned long>(bytes.size()), &width, &height, &rgb, message);
  if (!ok) {
    qWarning("JPEG picture refused: %s", message);
    return false;
  }
  // Natural size at (0,0): a picture larger than the target is cut, never scaled.
  const int columns = qMin(width, target.width());
  const int rows = qMin(height, target.height());
  // Opaque pixels are stored alike in the two 32-bit formats; any other
  // format of the caller's goes through setPixel's conversion.
  const bool direct = target.format() == QImage::Format_RGB32 ||
                      target.format() == QImage::Format_ARGB32 ||
                      target.format() == QImage::Format_ARGB32_Premultiplied;
  for (int y = 0; y < rows; ++y) {
    const unsigned char* source = rgb.data() + static_cast<size_t>(y) * width * 3;
    auto* row = reinterpret_cast<QRgb*>(target.scanLine(y));
    for (int x = 0; x < columns; ++x, source += 3) {
      const QRgb pixel = qRgb(source[0], source[1], source[2]);
      if (direct) {
        row[x] = pixel;
      } else {
        target.setPixel(x, y, pixel);
      }
    }
  }
  return true;
}

void LoadJpegResource(const QString& name, QImage& target) {
  const QString path = ResourcePath("pictures", name);
  if (path.isEmpty()) {
    ReportMissing("picture", name);
    return;
  }
  if (!DecodeJpegInto(ReadResource(path), target)) {
    qWarning("Picture \"%s\" could not be decoded", qUtf8Printable(name));
  }
}

QImage LoadJpegPicture(const QString& name) {
  const QString path = ResourcePath("pictures", name);
  if (path.isEmpty()) {
    ReportMissing("picture", name);
    return {};
  }
  // The size comes from the header alone; the pixels from the one decoder.
  const QByteArray bytes = ReadResource(path);
  int width = 0;
  int height = 0;
  char message[JMSG_LENGTH_MAX] = {};
  if (!DecodeRgb(reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()), &width, &height, nullptr, message)) {
    qWarning("Picture \"%s\" has no readable header: %s", qUtf8Printable(name), message);
    return {};
  }
  QImage picture(width, height, QImage::Format_RGB32);
  if (!DecodeJpegInto(bytes, picture)) return {};
  return picture;
}

void LoadDigitSprites() {
  SpriteRed = LoadSprite("CyfryRed", 270);
  SpriteBronze = LoadSprite("CyfryBronz", 270);
  SpriteGrey = LoadSprite("CyfrySzare", 270);
  SpriteEmpty = LoadSprite("CyfraPusta", 30);
}

void FreeDigitSprites() {
  FreeSprite(SpriteRed);
  FreeSprite(SpriteBronze);
  FreeSprite(SpriteGrey);
  FreeSprite(SpriteEmpty);
}
