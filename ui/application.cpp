// Program run: the application title, the main window, the message loop.
#include "ui/application.h"

#include <QApplication>

#include "platform/cues.h"
#include "platform/scale.h"
#include "ui/UGlowny.h"

int RunGame(int& argc, char** argv, const std::function<void()>& started) {
  UseWholeScaleFactors();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Lomiza v");
  QApplication::setApplicationDisplayName("Lomiza v");
  // Ties the window to its menu entry and icon under Wayland.
  QGuiApplication::setDesktopFileName("io.github.lomiza.Lomiza");
  TFGlowny window;
  FGlowny = &window;
  window.show();
  if (started) started();
  const int code = app.exec();
  FinishLoadingCues();
  return code;
}
