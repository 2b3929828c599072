// Must not compile: the platform layer cannot see the game above it.
#include "play/state.h"
