// Must not compile: the core is plain C++, with no toolkit at all.
#include <QString>
