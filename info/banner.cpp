#include "info/banner.h"

#include <jpeglib.h>

#include <QFile>
#include <QString>
#include <csetjmp>
#include <cstdio>

namespace info {

namespace {

// libjpeg ends the process on a fatal error unless the error manager takes
// over; this one jumps back to the decoder instead.
struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

[[noreturn]] void jumpBack(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1); }

// Warnings (corrupt data, premature end) are counted, not printed.
void countWarning(j_common_ptr cinfo, int level) {
  if (level < 0) {
    ++cinfo->err->num_warnings;
  }
}

// No object with a destructor lives in this frame, so jumping back into it
// from inside libjpeg skips nothing that needs cleaning up.
bool decodeInto(const unsigned char* data, unsigned long size, QImage* out) {
  jpeg_decompress_struct cinfo;
  ErrorManager err;
  cinfo.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = jumpBack;
  err.pub.emit_message = countWarning;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, data, size);
  jpeg_read_header(&cinfo, TRUE);
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  *out = QImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height), QImage::Format_RGB888);
  if (out->isNull()) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = out->scanLine(static_cast<int>(cinfo.output_scanline));
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  // A stream that ended early or held bad data is padded by libjpeg with a
  // warning; that is no picture either.
  const bool clean = err.pub.num_warnings == 0;
  jpeg_destroy_decompress(&cinfo);
  return clean;
}

}  // namespace

QImage decodeJpeg(const unsigned char* data, std::size_t size) {
  QImage image;
  if (data == nullptr || size == 0 || !decodeInto(data, static_cast<unsigned long>(size), &image)) {
    return {};
  }
  return image;
}

QImage bannerPicture() {
  QFile file(QStringLiteral(":/lumora/banner.jpg"));
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  const QByteArray bytes = file.readAll();
  return decodeJpeg(reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
}

}  // namespace info
