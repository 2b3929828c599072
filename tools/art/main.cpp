// lomiza_art: draws the game's pictures and writes them into a resources
// folder, each in the file kind the game embeds it as, once at the game's own
// pixels and once for each denser factor the game supports (platform/layout.h).
//
//   QT_QPA_PLATFORM=offscreen lomiza_art <resources dir> [--sheet <file.png>]
//
// --sheet also writes a contact sheet of everything for looking at; it is not
// a resource and belongs outside the source tree.
#include <QDir>
#include <QGuiApplication>
#include <cmath>
#include <cstdio>
#include <functional>

#include "art.h"
#include "image_files.h"
#include "paint_kit.h"
#include "platform/layout.h"

namespace {

enum class Kind { Jpeg, Bmp };

struct Output {
  const char* name;
  Kind kind;
  std::function<QImage()> draw;
  // Drawn for every factor: it lands on the layout's cells, or the first frame
  // waits for it (the background, the menu and its pieces), and making it
  // from the 300 % picture would cost that frame the larger decode and a
  // filter pass.
  bool everyFactor = false;
};

const Output kOutputs[] = {
    {"PlanszaStart", Kind::Jpeg, DrawStartBoard, true},
    {"Plansza", Kind::Jpeg, DrawBoard, true},
    {"TloHelp", Kind::Jpeg, DrawPaletteGrid, true},
    {"TloMenu", Kind::Jpeg, DrawMenuBackground, true},
    {"Teksty", Kind::Jpeg, DrawHeadings, true},
    {"Poziomy", Kind::Jpeg, DrawLevelLamps, true},
    {"Ikonki", Kind::Jpeg, DrawCommandIcons, true},
    {"Drukarka", Kind::Jpeg, DrawPrintIcon, true},
    {"Zarowka", Kind::Jpeg, DrawHintIcon, true},
    {"Tlo", Kind::Jpeg, DrawWindow, true},
    {"Prosba", Kind::Jpeg, DrawRequestPanel},
    {"Gratulacje", Kind::Jpeg, DrawCongratulations},
    {"Zakladki", Kind::Jpeg, DrawBookmarkPanel},
    {"CyfryRed", Kind::Bmp, [] { return DrawDigitStrip(DigitStyle::Red); }, true},
    {"CyfryBronz", Kind::Bmp, [] { return DrawDigitStrip(DigitStyle::Bronze); }, true},
    {"CyfrySzare", Kind::Bmp, [] { return DrawDigitStrip(DigitStyle::Grey); }, true},
    {"CyfraPusta", Kind::Bmp, DrawEmptyCell, true},
};

constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

int Usage() {
  std::fprintf(stderr, "usage: lomiza_art <resources dir> [--sheet <file.png>]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.isEmpty() || args.size() == 2 || (args.size() == 3 && args[1] != "--sheet") ||
      args.size() > 3) {
    return Usage();
  }
  const QDir root(args[0]);
  root.mkpath("icons");

  // The 1x set in pictures/ and sprites/, each other factor's from the same
  // drawings in its own folders (2x/, 1.5x/, ...); the sheet shows the 2x
  // pictures at their own pixels. The whole factors get every picture; the
  // others only what lands on the layout's cells and what the first frame
  // shows, as the game makes the rest from the 3x pictures. The strips of 1x
  // and 2x stay BMP files as they always were; the other factors' are PNG, a
  // tenth of the size.
  std::vector<NamedPicture> drawn;
  std::vector<NamedPicture> drawnTwice;
  for (const TFactorLayout& layout : FactorLayouts()) {
    const double scale = layout.factor;
    kit::SetScale(scale);
    const QString sub = ArtFolder(scale);
    const QString folder = sub.isEmpty() ? QString() : sub + "/";
    root.mkpath("pictures/" + folder);
    root.mkpath("sprites/" + folder);
    const bool whole = scale == std::floor(scale);
    for (const Output& output : kOutputs) {
      if (!whole && !output.everyFactor) continue;
      QImage image = output.draw();
      if (output.kind == Kind::Jpeg) {
        WriteJpeg(image, root.filePath(QString("pictures/%1%2.jpg").arg(folder, output.name)));
      } else if (scale == 1 || scale == 2) {
        WriteBmp24(image, root.filePath(QString("sprites/%1%2.bmp").arg(folder, output.name)));
      } else {
        WritePng(image.convertToFormat(QImage::Format_RGB888),
                 root.filePath(QString("sprites/%1%2.png").arg(folder, output.name)));
      }
      image.setDevicePixelRatio(1);
      if (scale == 1) {
        drawn.push_back({output.name, image});
      } else if (scale == 2) {
        drawnTwice.push_back({QString("%1 2x").arg(output.name), image});
      }
    }
  }
  kit::SetScale(1);
  drawn.insert(drawn.end(), drawnTwice.begin(), drawnTwice.end());
  for (int size : kIconSizes) {
    const QImage icon = DrawAppIcon(size);
    WritePng(icon, root.filePath(QString("icons/lomiza-%1.png").arg(size)));
    if (size == 32 || size == 256) drawn.push_back({QString("ikona %1").arg(size), icon});
  }
  if (args.size() == 3) WritePng(DrawContactSheet(drawn), args[2]);
  return 0;
}
