// lomiza_art: draws the game's pictures and writes them into a resources
// folder, each in the file kind the game embeds it as, once at the game's own
// pixels and once at twice as many for dense screens.
//
//   QT_QPA_PLATFORM=offscreen lomiza_art <resources dir> [--sheet <file.png>]
//
// --sheet also writes a contact sheet of everything for looking at; it is not
// a resource and belongs outside the source tree.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <functional>

#include "art.h"
#include "image_files.h"
#include "paint_kit.h"

namespace {

enum class Kind { Jpeg, Bmp };

struct Output {
  const char* name;
  Kind kind;
  std::function<QImage()> draw;
};

const Output kOutputs[] = {
    {"PlanszaStart", Kind::Jpeg, DrawStartBoard},
    {"Plansza", Kind::Jpeg, DrawBoard},
    {"TloHelp", Kind::Jpeg, DrawPaletteGrid},
    {"TloMenu", Kind::Jpeg, DrawMenuBackground},
    {"Teksty", Kind::Jpeg, DrawHeadings},
    {"Poziomy", Kind::Jpeg, DrawLevelLamps},
    {"Ikonki", Kind::Jpeg, DrawCommandIcons},
    {"Tlo", Kind::Jpeg, DrawWindow},
    {"Prosba", Kind::Jpeg, DrawRequestPanel},
    {"Gratulacje", Kind::Jpeg, DrawCongratulations},
    {"Zakladki", Kind::Jpeg, DrawBookmarkPanel},
    {"CyfryRed", Kind::Bmp, [] { return DrawDigitStrip(DigitStyle::Red); }},
    {"CyfryBronz", Kind::Bmp, [] { return DrawDigitStrip(DigitStyle::Bronze); }},
    {"CyfrySzare", Kind::Bmp, [] { return DrawDigitStrip(DigitStyle::Grey); }},
    {"CyfraPusta", Kind::Bmp, DrawEmptyCell},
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
  for (const char* folder : {"pictures/2x", "sprites/2x", "icons"}) root.mkpath(folder);

  // The 1x set in pictures/ and sprites/, the 2x set from the same drawings in
  // their 2x/ folders; the sheet shows the 2x pictures at their own pixels.
  std::vector<NamedPicture> drawn;
  std::vector<NamedPicture> drawnTwice;
  for (int scale : {1, 2}) {
    kit::SetScale(scale);
    const QString folder = scale == 1 ? QString() : QString("2x/");
    for (const Output& output : kOutputs) {
      QImage image = output.draw();
      if (output.kind == Kind::Jpeg) {
        WriteJpeg(image, root.filePath(QString("pictures/%1%2.jpg").arg(folder, output.name)));
      } else {
        WriteBmp24(image, root.filePath(QString("sprites/%1%2.bmp").arg(folder, output.name)));
      }
      image.setDevicePixelRatio(1);
      if (scale == 1) {
        drawn.push_back({output.name, image});
      } else {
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
