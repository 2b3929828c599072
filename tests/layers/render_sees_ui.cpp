// Must not compile: drawing cannot reach the window and its components.
#include "ui/UGlowny.h"
