// Lookup of the embedded resources, the JPEG decoder and the digit sprites.
//
// libjpeg reports a fatal error by calling error_exit, which must not return;
// the decoder's error manager jumps back with longjmp instead of letting the
// library end the process, so a damaged picture costs a warning, not the game.
// The jump only crosses plain C data: every C++ object it could skip lives in
// the caller of the function that calls setjmp.
#include "platform/assets.h"

#include <jpeglib.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QtGlobal>
#include <csetjmp>
#include <cstdio>
#include <future>
#include <map>
#include <memory>
#include <utility>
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

// libjpeg-turbo writes QImage's 32-bit pixels itself, opaque alpha included,
// so a decoded row needs no second pass.
#if !defined(JCS_ALPHA_EXTENSIONS)
#error "The pictures need libjpeg-turbo's colour spaces with alpha (jpeglib.h)"
#endif
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE kQRgbSpace = JCS_EXT_BGRA;
#else
constexpr J_COLOR_SPACE kQRgbSpace = JCS_EXT_ARGB;
#endif

// Decodes into picture, which it sizes once the header is read: one pass over
// the bytes. The only C++ object it touches lives in the caller, so the
// longjmp from OnJpegError skips no destructor; after a failure picture may
// hold a part of the picture and is the caller's to drop.
bool ReadJpeg(const unsigned char* data, unsigned long size, QImage* picture, char* message) {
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
  info.out_color_space = kQRgbSpace;
  jpeg_start_decompress(&info);
  const int width = static_cast<int>(info.output_width);
  const int height = static_cast<int>(info.output_height);
  *picture = QImage(width, height, QImage::Format_RGB32);
  if (picture->isNull()) {
    jpeg_destroy_decompress(&info);
    std::snprintf(message, JMSG_LENGTH_MAX, "no memory for %dx%d pixels", width, height);
    return false;
  }
  const qsizetype stride = picture->bytesPerLine();
  unsigned char* pixels = picture->bits();
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = pixels + stride * static_cast<qsizetype>(info.output_scanline);
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  const bool clean = errors.base.num_warnings == 0;
  jpeg_destroy_decompress(&info);
  std::snprintf(message, JMSG_LENGTH_MAX, "%s", errors.message);
  return clean;
}

// The whole picture in an image of its own size, or a null image.
QImage DecodeJpeg(const QByteArray& bytes, char* message) {
  QImage picture;
  if (bytes.isEmpty() || !ReadJpeg(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                   static_cast<unsigned long>(bytes.size()), &picture, message))
    return {};
  return picture;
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

// The key under which a loaded sprite or picture keeps its folder and name.
const char* const kArtKey = "lomiza-art";

QString FolderAt(const QString& folder, int scale) {
  return scale > 1 ? folder + "/2x" : folder;
}

QImage* LoadSprite(const QString& name, int width, int scale = 1) {
  auto* sprite = new QImage(width * scale, 30 * scale, QImage::Format_RGB32);
  sprite->fill(kEmptyCell);
  sprite->setDevicePixelRatio(scale);
  sprite->setText(kArtKey, "sprites/" + name);
  const QString path = ResourcePath(FolderAt("sprites", scale), name);
  if (path.isEmpty()) {
    ReportMissing("sprite", name);
    return sprite;
  }
  const QImage loaded(path, "BMP");
  if (loaded.size() != sprite->size()) {
    qWarning("Sprite \"%s\" is not %dx%d", qUtf8Printable(name), width * scale, 30 * scale);
    return sprite;
  }
  *sprite = loaded.convertToFormat(QImage::Format_RGB32);
  sprite->setDevicePixelRatio(scale);
  sprite->setText(kArtKey, "sprites/" + name);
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

namespace {

// Natural size at (0,0): a picture larger than the target is cut, never scaled.
void PlaceAtOrigin(QImage picture, QImage& target) {
  picture.setDevicePixelRatio(target.devicePixelRatio());
  if (picture.size() == target.size() && picture.format() == target.format()) {
    target = std::move(picture);
    return;
  }
  QPainter painter(&target);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(0, 0, picture);
}

// The worker decodes the pictures one after another, in the order asked;
// each is taken as soon as it is done, without waiting for those after it.
// Keyed by resource path and touched only by the thread that runs the window.
std::future<void> prefetching;
std::map<QString, std::future<QImage>> prefetched;

QImage TakePrefetched(const QString& path) {
  const auto found = prefetched.find(path);
  if (found == prefetched.end()) return {};
  QImage picture = found->second.get();
  prefetched.erase(found);
  return picture;
}

}  // namespace

bool DecodeJpegInto(const QByteArray& bytes, QImage& target) {
  if (target.isNull()) return false;
  char message[JMSG_LENGTH_MAX] = {};
  QImage picture = DecodeJpeg(bytes, message);
  if (picture.isNull()) {
    qWarning("JPEG picture refused: %s", message);
    return false;
  }
  PlaceAtOrigin(std::move(picture), target);
  return true;
}

int ArtScale(qreal devicePixelRatio) {
  return devicePixelRatio > 1.001 ? 2 : 1;
}

void PrefetchPictures(const QStringList& names, int scale) {
  DropPrefetchedPictures();
  using Job = std::pair<QString, std::promise<QImage>>;
  auto jobs = std::make_shared<std::vector<Job>>();
  jobs->reserve(static_cast<size_t>(names.size()));
  for (const QString& name : names) {
    const QString path = ResourcePath(FolderAt("pictures", scale), name);
    if (path.isEmpty()) continue;
    jobs->emplace_back(path, std::promise<QImage>());
    prefetched.emplace(path, jobs->back().second.get_future());
  }
  prefetching = std::async(std::launch::async, [jobs] {
    char message[JMSG_LENGTH_MAX] = {};
    for (Job& job : *jobs) job.second.set_value(DecodeJpeg(ReadResource(job.first), message));
  });
}

void DropPrefetchedPictures() {
  if (prefetching.valid()) prefetching.wait();
  prefetching = {};
  prefetched.clear();
}

void LoadJpegResource(const QString& name, QImage& target) {
  if (target.isNull()) return;
  QImage picture = LoadJpegPicture(name, ArtScale(target.devicePixelRatio()));
  if (!picture.isNull()) PlaceAtOrigin(std::move(picture), target);
}

QImage LoadJpegPicture(const QString& name, int scale) {
  const QString path = ResourcePath(FolderAt("pictures", scale), name);
  if (path.isEmpty()) {
    ReportMissing("picture", name);
    return {};
  }
  QImage picture = TakePrefetched(path);
  if (picture.isNull()) {
    char message[JMSG_LENGTH_MAX] = {};
    picture = DecodeJpeg(ReadResource(path), message);
    if (picture.isNull()) {
      qWarning("Picture \"%s\" could not be decoded: %s", qUtf8Printable(name), message);
      return picture;
    }
  }
  picture.setDevicePixelRatio(scale);
  picture.setText(kArtKey, "pictures/" + name);
  return picture;
}

const QImage& ArtAtScale(const QImage& image, int scale) {
  if (qRound(image.devicePixelRatio()) == scale) return image;
  const QString art = image.text(kArtKey);
  if (art.isEmpty()) return image;
  // Kept for the run like the sprite strips: a surface that moved to another
  // screen cuts its pieces from these until the program ends.
  // A map, not a QHash: callers hold references across later insertions.
  static std::map<QString, QImage> others;
  const QString key = QString("%1@%2").arg(art).arg(scale);
  auto found = others.find(key);
  if (found == others.end()) {
    const QString folder = art.section('/', 0, 0);
    const QString name = art.section('/', 1);
    QImage other;
    if (folder == "sprites") {
      const int width = image.width() / qRound(image.devicePixelRatio());
      const std::unique_ptr<QImage> sprite(LoadSprite(name, width, scale));
      other = *sprite;
    } else {
      other = LoadJpegPicture(name, scale);
    }
    found = others.emplace(key, other).first;
  }
  return found->second;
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
