/*
 * Compresses a picture of packed RGB bytes, three per pixel with no padding between rows, into a
 * JPEG held in memory.
 */
#include "tools/gen/pictures/JpegWriter.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace picgen {

s9::Bytes EncodeJpeg(const s9::ui::Picture& picture, int quality) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr jerr{};
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  unsigned char* out = nullptr;
  unsigned long outSize = 0;
  jpeg_mem_dest(&cinfo, &out, &outSize);
  cinfo.image_width = static_cast<JDIMENSION>(picture.width);
  cinfo.image_height = static_cast<JDIMENSION>(picture.height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(
        &picture.rgb[static_cast<std::size_t>(cinfo.next_scanline) * picture.width * 3]);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  // The copy has to wait for jpeg_finish_compress, which writes the last bytes and sets the final
  // out and outSize.
  s9::Bytes bytes(out, out + outSize);
  jpeg_destroy_compress(&cinfo);
  // jpeg_mem_dest allocated this buffer, and destroying the compressor does not release it.
  std::free(out);
  return bytes;
}

}  // namespace picgen
