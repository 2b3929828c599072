// Program entry.
#include "ui/application.h"

int main(int argc, char** argv) {
  return RunGame(argc, argv);
}
