// Shared main of the Qt test programs: an offscreen QApplication and the
// game's waits at zero, so a whole game runs in milliseconds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "platform/cues.h"
#include "platform/scale.h"
#include "platform/waits.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  UseSupportedScaleFactors();
  QApplication app(argc, argv);
  SetWaitScale(0);
  // The game keeps what it plays; the tests keep it where no player's game is.
  QTemporaryDir state;
  qputenv("XDG_STATE_HOME", state.path().toUtf8());
  const int code = RUN_ALL_TESTS();
  FinishLoadingCues();
  return code;
}
