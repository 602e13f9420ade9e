// Draws the programs' own pictures and writes them as JPEG files into the
// source tree: `make regen-pictures`, or `picgen SOURCE_DIR`.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/gen/pictures/JpegWriter.h"
#include "tools/gen/pictures/Pictures.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s SOURCE_DIR\n", argv[0]);
    return 2;
  }
  for (const picgen::PictureJob& job : picgen::AllPictures()) {
    std::filesystem::path path = std::filesystem::path(argv[1]) / job.file;
    std::filesystem::create_directories(path.parent_path());
    s9::Bytes jpeg = picgen::EncodeJpeg(job.draw(), job.quality);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(jpeg.data()),
              static_cast<std::streamsize>(jpeg.size()));
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%s: %zu bytes\n", job.file, jpeg.size());
  }
  return 0;
}
