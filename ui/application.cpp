// Program run: the application title, the main window, the message loop.
#include "ui/application.h"

#include <QApplication>
#include <QTimer>

#include "platform/cues.h"
#include "platform/gate.h"
#include "platform/scale.h"
#include "play/boardfile.h"
#include "ui/UGlowny.h"
#include "ui/keeping.h"

int RunGame(int& argc, char** argv, const std::function<void()>& started) {
  UseSupportedScaleFactors();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Lomiza v");
  QApplication::setApplicationDisplayName("Lomiza v");
  // Ties the window to its menu entry and icon under Wayland.
  QGuiApplication::setDesktopFileName("io.github.lomiza.Lomiza");
  TFGlowny window;
  FGlowny = &window;
  window.show();
  // A board file named on the command line, as a file manager names one,
  // loads from the message loop, once the window is up, and in its turn like
  // a click on "Wczytaj planszę". The name stays the bytes it came as (Qt has
  // taken its own options out of argv by now).
  if (argc > 1)
    QTimer::singleShot(
        0, &window, [path = QByteArray(argv[1])] { RunInTurn([path] { OpenBoardFile(path); }); });
  if (started) started();
  const int code = app.exec();
  FinishKeeping();
  FinishLoadingCues();
  return code;
}
