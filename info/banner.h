#pragma once

#include <QImage>
#include <cstddef>

namespace info {

// Decodes a JPEG stream held in memory into an RGB image. A stream that is
// not a JPEG, is corrupt or ends early gives a null image; the process goes
// on either way.
QImage decodeJpeg(const unsigned char* data, std::size_t size);

// The banner picture of the information windows (60 x 330), decoded from the
// copy compiled into the program; null if it cannot be decoded.
QImage bannerPicture();

}  // namespace info
