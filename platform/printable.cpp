#include "platform/printable.h"

#include <QStringList>

namespace platform {

namespace {

// The length of the UTF-8 sequence of one code point starting at s[i], or 0
// when the bytes there are not one (overlong, surrogate, beyond U+10FFFF,
// cut short).
int sequenceLength(QByteArrayView s, qsizetype i, char32_t& codePoint) {
  const auto byte = [&](qsizetype k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  int length = 0;
  char32_t min = 0;
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  } else if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2, codePoint = lead & 0x1f, min = 0x80;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3, codePoint = lead & 0x0f, min = 0x800;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4, codePoint = lead & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (i + length > s.size()) return 0;
  for (int k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xc0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (byte(i + k) & 0x3f);
  }
  if (codePoint < min || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff)) return 0;
  return length;
}

QString hex(unsigned char b) { return QStringLiteral("\\x%1").arg(b, 2, 16, QLatin1Char('0')); }

}  // namespace

QString printable(QByteArrayView bytes) {
  // One piece per character shown, so that a cut never splits an escape.
  QStringList pieces;
  for (qsizetype i = 0; i < bytes.size();) {
    char32_t c = 0;
    const int length = sequenceLength(bytes, i, c);
    if (length == 0) {
      pieces << hex(static_cast<unsigned char>(bytes[i]));
      ++i;
      continue;
    }
    if (c == '\n') {
      pieces << QStringLiteral("\\n");
    } else if (c == '\t') {
      pieces << QStringLiteral("\\t");
    } else if (c < 0x20 || (c >= 0x7f && c < 0xa0)) {
      // C1 controls too: some terminals act on them.
      for (int k = 0; k < length; ++k) pieces << hex(static_cast<unsigned char>(bytes[i + k]));
    } else {
      pieces << QString::fromUcs4(&c, 1);
    }
    i += length;
  }
  if (pieces.size() <= kPrintableLength) return pieces.join(QString());
  const qsizetype head = kPrintableLength / 2;
  const qsizetype tail = kPrintableLength - head - 1;
  return pieces.mid(0, head).join(QString()) + QStringLiteral("…") + pieces.mid(pieces.size() - tail).join(QString());
}

}  // namespace platform
