// Must not compile: the rules of play cannot reach a widget.
#include <QWidget>
