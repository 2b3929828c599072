// Qt's font metrics for a family answer for the whole fallback chain: a
// character missing from DejaVu Sans but present in another installed font
// counts as drawn, as it is when the label paints it.
#include "platform/glyphs.h"

#include <QFont>
#include <QFontMetrics>

bool SomeFontDraws(char32_t code) {
  QFont font("DejaVu Sans");
  font.setPixelSize(11);
  return QFontMetrics(font).inFontUcs4(uint(code));
}
