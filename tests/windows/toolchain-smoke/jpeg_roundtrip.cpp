/*
 * Makes a test picture, compresses it to JPEG in memory and decodes it back row by row into a
 * RowSink. The encoder and the decoder turn libjpeg's errors into a plain return: install puts in
 * handlers that longjmp to the point the function marked with setjmp, where the libjpeg object is
 * destroyed. So setjmp has to come before the first libjpeg call that can fail.
 */
#include "jpeg_roundtrip.h"

#include <csetjmp>
#include <cstdlib>
#include <memory>

// jpeglib.h uses FILE and size_t without including stdio.h.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

namespace smoke {
namespace {

// base must stay the first member: libjpeg holds only a pointer to it, and leave casts that
// pointer back to the whole struct to reach jump.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

[[noreturn]] void leave(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1); }

// Level -1 is a corrupt-data warning: a truncated picture decodes grey.
void refuse_corrupt(j_common_ptr info, int level) {
  if (level < 0) leave(info);
}

void install(ErrorManager& errors, j_common_ptr info) {
  // jpeg_std_error fills in the whole handler table, so the two replacements must come after it.
  info->err = jpeg_std_error(&errors.base);
  errors.base.error_exit = leave;
  errors.base.emit_message = refuse_corrupt;
}

}  // namespace

std::vector<std::uint8_t> gradient(int width, int height) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
      // Scaled so that the last column reaches 255: at width 10, x = 3 gives 3 * 255 / 9 = 85. A
      // width of 1 would divide by zero, so it gives 0.
      p[0] = static_cast<std::uint8_t>(width > 1 ? x * 255 / (width - 1) : 0);
      p[1] = static_cast<std::uint8_t>(height > 1 ? y * 255 / (height - 1) : 0);
      p[2] = 128;
    }
  return rgb;
}

std::vector<std::uint8_t> encode(std::span<const std::uint8_t> rgb, int width, int height, int quality) {
  jpeg_compress_struct info{};
  ErrorManager errors;
  install(errors, reinterpret_cast<j_common_ptr>(&info));
  // On the heap: locals changed after setjmp are indeterminate after the jump.
  struct Output {
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    ~Output() { std::free(buffer); }
  };
  const auto out = std::make_unique<Output>();
  if (setjmp(errors.jump)) {
    jpeg_destroy_compress(&info);
    return {};
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &out->buffer, &out->size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Needs in_color_space, and resets quality and sampling, so those are set after it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  // Full-resolution colour: sharp colour edges stay sharp.
  for (int c = 0; c < info.num_components; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    auto row = const_cast<JSAMPROW>(&rgb[static_cast<std::size_t>(info.next_scanline) * width * 3]);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return {out->buffer, out->buffer + out->size};
}

// width and height are written only once decompression has started, so a refused header leaves
// them alone. Corrupt data found later also returns false, but by then some rows may have reached
// the sink.
bool decode(std::span<const std::uint8_t> jpeg, int& width, int& height, RowSink& sink) {
  jpeg_decompress_struct info{};
  ErrorManager errors;
  install(errors, reinterpret_cast<j_common_ptr>(&info));
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  width = static_cast<int>(info.output_width);
  height = static_cast<int>(info.output_height);
  // libjpeg's pool, so that a jump out of a row frees it too.
  JSAMPARRAY row =
      (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, info.output_width * 3, 1);
  while (info.output_scanline < info.output_height) {
    // Taken before the read, which advances output_scanline.
    const int y = static_cast<int>(info.output_scanline);
    jpeg_read_scanlines(&info, row, 1);
    sink.row(y, {row[0], info.output_width * 3u});
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace smoke
