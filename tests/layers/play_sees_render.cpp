// Must not compile: the rules of play cannot see how the window draws them.
#include "render/painter.h"
