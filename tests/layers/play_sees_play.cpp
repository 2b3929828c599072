// Must compile: the same check with a header the layer may include, so a
// failure of the others is the wall between layers and not a broken check.
#include "play/state.h"
