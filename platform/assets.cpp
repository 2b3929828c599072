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
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QResource>
#include <QtGlobal>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <future>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/layout.h"
#include "platform/pages.h"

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

// Where ReadJpeg puts the rows it decodes: into one image of the whole
// picture, or, given rectangles of it, into an image of each, the rest of
// every row decoded into row and dropped, so the pixels nobody sees take no
// memory. Parts are kept at three bytes a pixel (the pictures are opaque):
// a quarter less memory for the window's background. Lives in ReadJpeg's
// caller, so the longjmp from OnJpegError skips none of it; after a failure
// it may hold part of the picture and is the caller's to drop.
struct JpegRows {
  bool whole = true;  // the whole picture, in images[0]; else the rects' parts
  std::vector<QRect> rects;
  std::vector<QImage> images;
  QImage row;
};

// The row of the picture at y: straight into the whole picture's pixels, or
// into the spare row, whose parts inside the rectangles are copied out after.
unsigned char* RowFor(JpegRows& rows, int y) {
  if (rows.whole) return rows.images[0].scanLine(y);
  return rows.row.bits();
}

constexpr QImage::Format kPartFormat = QImage::Format_RGB888;
constexpr size_t kPartPixelBytes = 3;

void KeepRow(JpegRows& rows, int y) {
  if (rows.whole) return;
  const unsigned char* row = rows.row.constBits();
  for (size_t i = 0; i < rows.rects.size(); ++i) {
    const QRect& r = rows.rects[i];
    if (y < r.top() || y > r.bottom()) continue;
    std::memcpy(rows.images[i].scanLine(y - r.top()), row + size_t(r.left()) * kPartPixelBytes,
                size_t(r.width()) * kPartPixelBytes);
  }
}

// Sizes the images once the header is read, the rectangles cut to the picture
// and the empty ones dropped. False when memory runs out.
bool SizeRows(JpegRows& rows, int width, int height) {
  const QRect whole(0, 0, width, height);
  if (rows.whole) {
    rows.images.assign(1, QImage(width, height, QImage::Format_RGB32));
    FaultInPixels(rows.images[0]);
    return !rows.images[0].isNull();
  }
  rows.row = QImage(width, 1, kPartFormat);
  for (QRect& r : rows.rects) r &= whole;
  std::erase_if(rows.rects, [](const QRect& r) { return r.isEmpty(); });
  rows.images.clear();
  for (const QRect& r : rows.rects) {
    rows.images.emplace_back(r.size(), kPartFormat);
    FaultInPixels(rows.images.back());
  }
  return !rows.row.isNull() && std::none_of(rows.images.begin(), rows.images.end(),
                                            [](const QImage& i) { return i.isNull(); });
}

// Decodes into rows, sized once the header is read: one pass over the bytes.
bool ReadJpeg(const unsigned char* data, unsigned long size, JpegRows* rows, char* message) {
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
  info.out_color_space = rows->whole ? kQRgbSpace : JCS_EXT_RGB;
  jpeg_start_decompress(&info);
  const int width = static_cast<int>(info.output_width);
  const int height = static_cast<int>(info.output_height);
  if (!SizeRows(*rows, width, height)) {
    jpeg_destroy_decompress(&info);
    std::snprintf(message, JMSG_LENGTH_MAX, "no memory for %dx%d pixels", width, height);
    return false;
  }
  // Parts decode only the rows they span: the rows above are skipped (the
  // pictures' full-resolution colour makes that exact) and the rows below are
  // never read, so a strip of the window's background costs its own rows.
  JDIMENSION end = info.output_height;
  if (!rows->whole) {
    int top = height, bottom = -1;
    for (const QRect& r : rows->rects)
      top = std::min(top, r.top()), bottom = std::max(bottom, r.bottom());
    end = static_cast<JDIMENSION>(bottom + 1);
    if (top < bottom + 1) jpeg_skip_scanlines(&info, static_cast<JDIMENSION>(top));
  }
  while (info.output_scanline < end) {
    const int y = static_cast<int>(info.output_scanline);
    JSAMPROW row = RowFor(*rows, y);
    jpeg_read_scanlines(&info, &row, 1);
    KeepRow(*rows, y);
  }
  if (info.output_scanline < info.output_height)
    jpeg_abort_decompress(&info);
  else
    jpeg_finish_decompress(&info);
  const bool clean = errors.base.num_warnings == 0;
  jpeg_destroy_decompress(&info);
  std::snprintf(message, JMSG_LENGTH_MAX, "%s", errors.message);
  return clean;
}

// The whole picture in an image of its own size, or a null image.
QImage DecodeJpeg(const QByteArray& bytes, char* message) {
  JpegRows rows;
  if (bytes.isEmpty() || !ReadJpeg(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                   static_cast<unsigned long>(bytes.size()), &rows, message))
    return {};
  return rows.images[0];
}

// The embedded bytes of a picture, read where they lie in the program's
// read-only pages when stored as they are. A picture is decoded once for a
// factor and its bytes are not read again, so those pages go back to the
// system afterwards (about 1 MB at 300 %); a later read brings them back
// from the program's file.
class ResourceBytes {
 public:
  explicit ResourceBytes(const QString& path) : resource(path) {
    if (resource.compressionAlgorithm() != QResource::NoCompression) {
      unpacked = resource.uncompressedData();
      data = reinterpret_cast<const unsigned char*>(unpacked.constData());
      size = unpacked.size();
    } else if (resource.isValid()) {
      data = resource.data();
      size = resource.size();
    }
  }
  ~ResourceBytes() {
    if (unpacked.isNull() && size > 0) ReleaseProgramPages(data, size);
  }
  ResourceBytes(const ResourceBytes&) = delete;
  ResourceBytes& operator=(const ResourceBytes&) = delete;

  const unsigned char* data = nullptr;
  qint64 size = 0;

 private:
  QResource resource;
  QByteArray unpacked;
};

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

QString FolderAt(const QString& folder, double factor) {
  const QString sub = ArtFolder(factor);
  return sub.isEmpty() ? folder : folder + "/" + sub;
}

// A strip of width / 30 cells, each the factor's cell side square. The 100 %
// and 200 % strips are BMP files as they always were; the other sets are PNG,
// a tenth of the size in the package.
QImage* LoadSprite(const QString& name, int width, double factor = 1) {
  const int cell = LayoutOf(factor).cell;
  const QSize size(width / 30 * cell, cell);
  auto* sprite = new QImage(size, QImage::Format_RGB32);
  sprite->fill(kEmptyCell);
  sprite->setDevicePixelRatio(factor);
  sprite->setText(kArtKey, "sprites/" + name);
  const QString path = ResourcePath(FolderAt("sprites", factor), name);
  if (path.isEmpty()) {
    ReportMissing("sprite", name);
    return sprite;
  }
  const QImage loaded(path);
  if (loaded.size() != size) {
    qWarning("Sprite \"%s\" is not %dx%d", qUtf8Printable(name), size.width(), size.height());
    return sprite;
  }
  *sprite = loaded.convertToFormat(QImage::Format_RGB32);
  sprite->setDevicePixelRatio(factor);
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

// Where a factor's picture comes from. The 100 %, 200 % and 300 % sets hold
// every picture; the sets between them hold only what must land on the
// layout's device pixels (the board pictures and the palette's grid) and the
// window's background, which the first frame waits for, and the rest is made
// from the 300 % picture, reduced to the factor's size by averaging over the
// area each pixel covers: the art tool's own filter (it draws every picture
// large and averages), so the result is the picture as drawn for the factor.
// libjpeg's own reduction in the frequency domain is quicker but visibly
// softer on the lettering.
struct PictureSource {
  QString path;       // empty: no such picture
  double reduce = 0;  // the factor to reduce the 300 % picture to, 0: none
};

constexpr double kLargest = 3;

PictureSource SourceOf(const QString& name, double factor) {
  const QString own = ResourcePath(FolderAt("pictures", factor), name);
  if (!own.isEmpty() || factor == kLargest) return {own};
  const QString largest = ResourcePath(FolderAt("pictures", kLargest), name);
  if (largest.isEmpty()) return {};
  return {largest, factor};
}

// The picture, or its parts inside rects (device pixels at the factor; none:
// the whole picture as one part). A reduced picture is made whole and cut.
TPictureParts ReadPicture(const PictureSource& source, const std::vector<QRect>& rects,
                          char* message) {
  const ResourceBytes bytes(source.path);
  // A reduced picture is decoded whole, to be filtered before it is cut.
  JpegRows rows;
  rows.whole = source.reduce != 0 || rects.empty();
  if (!rows.whole) rows.rects = rects;
  if (bytes.size == 0 ||
      !ReadJpeg(bytes.data, static_cast<unsigned long>(bytes.size), &rows, message))
    return {};
  if (!rows.whole) return {std::move(rows.rects), std::move(rows.images)};
  QImage picture = std::move(rows.images[0]);
  if (source.reduce != 0) {
    const QSize logical = picture.size() / kLargest;
    picture = picture
                  .scaled(DeviceSize(source.reduce, logical), Qt::IgnoreAspectRatio,
                          Qt::SmoothTransformation)
                  .convertToFormat(QImage::Format_RGB32);
  }
  if (rects.empty()) return {{picture.rect()}, {picture}};
  TPictureParts parts;
  for (const QRect& r : rects) {
    const QRect inside = r & picture.rect();
    if (inside.isEmpty()) continue;
    parts.rects.push_back(inside);
    parts.images.push_back(picture.copy(inside).convertToFormat(kPartFormat));
  }
  return parts;
}

QString PrefetchKey(const QString& name, double factor) {
  return name.toLower() + "@" + QString::number(factor);
}

std::vector<QRect> DeviceRects(const QRegion& logical, double factor) {
  std::vector<QRect> rects;
  for (const QRect& r : logical) rects.push_back(DeviceRect(TAxis::Plain, TAxis::Plain, factor, r));
  return rects;
}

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
// Keyed by name and factor and touched only by the thread that runs the window.
struct Prefetched {
  std::vector<QRect> rects;  // the parts asked for; none: the whole picture
  std::future<TPictureParts> parts;
};
std::future<void> prefetching;
std::map<QString, Prefetched> prefetched;

// What the worker made of the picture, if it was asked for the same parts.
TPictureParts TakePrefetched(const QString& key, const std::vector<QRect>& rects) {
  const auto found = prefetched.find(key);
  if (found == prefetched.end()) return {};
  TPictureParts parts;
  if (found->second.rects == rects) parts = found->second.parts.get();
  prefetched.erase(found);
  return parts;
}

// The one place that finds, takes from the prefetch or decodes a picture.
TPictureParts LoadParts(const QString& name, double factor, const std::vector<QRect>& rects) {
  const PictureSource source = SourceOf(name, factor);
  if (source.path.isEmpty()) {
    ReportMissing("picture", name);
    return {};
  }
  TPictureParts parts = TakePrefetched(PrefetchKey(name, factor), rects);
  if (parts.images.empty()) {
    char message[JMSG_LENGTH_MAX] = {};
    parts = ReadPicture(source, rects, message);
    if (parts.images.empty()) {
      qWarning("Picture \"%s\" could not be decoded: %s", qUtf8Printable(name), message);
      return parts;
    }
  }
  for (QImage& image : parts.images) {
    image.setDevicePixelRatio(factor);
    image.setText(kArtKey, "pictures/" + name);
  }
  return parts;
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

double ArtFactor(qreal devicePixelRatio) {
  return NearestFactor(devicePixelRatio);
}

QString ArtName(const QImage& image) {
  return image.text(kArtKey);
}

void PrefetchPictures(const QStringList& names, double factor,
                      const QHash<QString, QRegion>& shownOnly) {
  DropPrefetchedPictures();
  factor = ArtFactor(factor);
  struct Job {
    PictureSource source;
    std::vector<QRect> rects;
    std::promise<TPictureParts> parts;
  };
  auto jobs = std::make_shared<std::vector<Job>>();
  jobs->reserve(static_cast<size_t>(names.size()));
  for (const QString& name : names) {
    const PictureSource source = SourceOf(name, factor);
    if (source.path.isEmpty()) continue;
    const auto shown = shownOnly.find(name);
    std::vector<QRect> rects =
        shown == shownOnly.end() ? std::vector<QRect>() : DeviceRects(*shown, factor);
    jobs->push_back({source, rects, {}});
    prefetched.emplace(PrefetchKey(name, factor),
                       Prefetched{std::move(rects), jobs->back().parts.get_future()});
  }
  prefetching = std::async(std::launch::async, [jobs] {
    char message[JMSG_LENGTH_MAX] = {};
    for (Job& job : *jobs) job.parts.set_value(ReadPicture(job.source, job.rects, message));
  });
}

void DropPrefetchedPictures() {
  if (prefetching.valid()) prefetching.wait();
  prefetching = {};
  prefetched.clear();
}

void LoadJpegResource(const QString& name, QImage& target) {
  if (target.isNull()) return;
  QImage picture = LoadJpegPicture(name, ArtFactor(target.devicePixelRatio()));
  if (!picture.isNull()) PlaceAtOrigin(std::move(picture), target);
}

QImage LoadJpegPicture(const QString& name, double factor) {
  factor = ArtFactor(factor);
  TPictureParts parts = LoadParts(name, factor, {});
  return parts.images.empty() ? QImage() : std::move(parts.images[0]);
}

TPictureParts LoadJpegParts(const QString& name, double factor, const QRegion& shown) {
  factor = ArtFactor(factor);
  return LoadParts(name, factor, DeviceRects(shown, factor));
}

TPictureParts LoadJpegDeviceParts(const QString& name, double factor, const QRegion& device) {
  return LoadParts(name, ArtFactor(factor), std::vector<QRect>(device.begin(), device.end()));
}

namespace {

std::map<QString, TStripMaker>& StripMakers() {
  static std::map<QString, TStripMaker> makers;
  return makers;
}

}  // namespace

const QImage& MadeStrip(const QString& name, double factor, const TStripMaker& make) {
  StripMakers().emplace(name, make);
  static std::map<QString, QImage> made;
  const QString key = QString("%1@%2").arg(name).arg(ArtFactor(factor));
  auto found = made.find(key);
  if (found == made.end()) {
    QImage strip = make(ArtFactor(factor));
    strip.setText(kArtKey, "sprites/" + name);
    found = made.emplace(key, strip).first;
  }
  return found->second;
}

const QImage& ArtAtFactor(const QImage& image, double factor) {
  factor = ArtFactor(factor);
  if (qFuzzyCompare(image.devicePixelRatio(), factor)) return image;
  const QString art = image.text(kArtKey);
  if (art.isEmpty()) return image;
  // Kept for the run like the sprite strips: a surface that moved to another
  // screen cuts its pieces from these until the program ends.
  // A map, not a QHash: callers hold references across later insertions.
  static std::map<QString, QImage> others;
  const QString key = QString("%1@%2").arg(art).arg(factor);
  auto found = others.find(key);
  if (found == others.end()) {
    const QString folder = art.section('/', 0, 0);
    const QString name = art.section('/', 1);
    QImage other;
    const auto maker = StripMakers().find(name);
    if (folder == "sprites" && maker != StripMakers().end()) {
      return MadeStrip(name, factor, maker->second);
    } else if (folder == "sprites") {
      const int width = image.width() / LayoutOf(image.devicePixelRatio()).cell * 30;
      const std::unique_ptr<QImage> sprite(LoadSprite(name, width, factor));
      other = *sprite;
    } else {
      other = LoadJpegPicture(name, factor);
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
