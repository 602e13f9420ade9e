/*
 * Decodes a JPEG held in memory into packed RGB rows, one scanline at a time. A fatal libjpeg
 * error jumps back into DecodeJpeg, which frees the decompressor and returns nullopt.
 */
#include "common/Jpeg.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace s9 {
namespace {

struct ErrorManager {
  // Must stay the first member: OnError casts the library's pointer to it back to the whole
  // ErrorManager.
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

void OnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void OnMessage(j_common_ptr) {}

}  // namespace

std::optional<ui::Picture> DecodeJpeg(ConstByteSpan jpeg) {
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnError;
  errors.base.output_message = OnMessage;
  // Everything that must survive the long jump lives outside this frame's registers.
  static thread_local ui::Picture picture;
  picture = {};
  // Armed before the first call that can fail; the zeroed info lets the destroy run even when
  // creation itself failed.
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return std::nullopt;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
    jpeg_destroy_decompress(&info);
    return std::nullopt;
  }
  // Belongs between header and start, since reading the header resets the output colour space to
  // its default.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  picture.width = static_cast<int>(info.output_width);
  picture.height = static_cast<int>(info.output_height);
  picture.rgb.assign(static_cast<std::size_t>(picture.width) * picture.height * 3, 0);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row =
        picture.rgb.data() + static_cast<std::size_t>(info.output_scanline) * picture.width * 3;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return std::move(picture);
}

}  // namespace s9
