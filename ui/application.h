// The program's run: the application object and its names, the main window,
// the message loop. The game's main is this and nothing more; a test build of
// the game adds its report through started.
#pragma once

#include <functional>

// Runs the game until it ends and returns the exit code. started, if given,
// is called once the window has been created and shown.
int RunGame(int& argc, char** argv, const std::function<void()>& started = {});
