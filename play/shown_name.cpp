// File names shown to the player. The decoder is strict UTF-8 (no overlong
// forms, no surrogates, nothing above U+10FFFF), one character at a time, so
// a single stray byte shows as itself and never swallows what follows.
#include "play/shown_name.h"

#include <cstdint>

namespace {

// The character that starts name at i: its code and its length in bytes, or a
// length of 0 when the byte at i starts no valid UTF-8.
struct TDecoded {
  char32_t code;
  int length;
};

TDecoded DecodeAt(const QByteArray& name, qsizetype i) {
  const auto byte = [&](qsizetype k) { return k < name.size() ? uint8_t(name[k]) : 0u; };
  const uint8_t lead = byte(i);
  if (lead < 0x80) return {lead, 1};
  int length;
  char32_t code;
  uint8_t low = 0x80, high = 0xBF;  // the range of the first continuation byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {0, 0};
  }
  for (int k = 1; k < length; ++k) {
    const uint8_t c = byte(i + k);
    if (i + k >= name.size() || c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF))
      return {0, 0};
    code = code << 6 | (c & 0x3F);
  }
  return {code, length};
}

// Characters that would not show, or would reorder what is shown around them.
bool Neutralised(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

QString Hex(uint value, int width) {
  return QString::number(value, 16).toUpper().rightJustified(width, QChar('0'));
}

}  // namespace

QString ShownFileName(const QByteArray& path, int maxLength) {
  const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
  QString shown;
  for (qsizetype i = 0; i < name.size();) {
    const TDecoded d = DecodeAt(name, i);
    if (d.length == 0) {
      shown += "\\x" + Hex(uint8_t(name[i]), 2);
      ++i;
      continue;
    }
    if (Neutralised(d.code))
      shown += "\\u" + Hex(d.code, 4);
    else
      shown += QString::fromUcs4(&d.code, 1);
    i += d.length;
  }
  if (shown.size() > maxLength) {
    const qsizetype head = (maxLength - 1) / 2, tail = maxLength - 1 - head;
    shown = shown.left(head) + "…" + shown.right(tail);
  }
  return shown;
}
