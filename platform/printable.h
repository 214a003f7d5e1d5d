#pragma once

#include <QByteArrayView>
#include <QString>

namespace platform {

// Bytes from the user (an argument, a file name) as they can stand quoted in
// a one-line message: valid UTF-8 as it is; line breaks and tabs as \n and
// \t; other control characters, DEL and bytes that are not UTF-8 as \xNN;
// longer than kPrintableLength characters cut in the middle with "…".
QString printable(QByteArrayView bytes);

inline constexpr int kPrintableLength = 100;

}  // namespace platform
