// The view in place, and the silent one that stands in when none is.
#include "play/view.h"

namespace {
TView silent;
}  // namespace

TView* View = &silent;

void SetView(TView* view) {
  View = view ? view : &silent;
}
