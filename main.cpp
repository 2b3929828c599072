// Program entry: the application title, the main window, the message loop.
#include <QApplication>

#include "ui/UGlowny.h"
#include "ui/cues.h"
#include "ui/scale.h"

int main(int argc, char** argv) {
  UseWholeScaleFactors();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Lomiza v");
  QApplication::setApplicationDisplayName("Lomiza v");
  // Ties the window to its menu entry and icon under Wayland.
  QGuiApplication::setDesktopFileName("io.github.lomiza.Lomiza");
  TFGlowny window;
  FGlowny = &window;
  window.show();
  const int code = app.exec();
  FinishLoadingCues();
  return code;
}
