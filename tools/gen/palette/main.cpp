// Writes our face palette "image.inf" (a bitmap information header and its
// 256-colour table) to the path given, e.g. save/shell/data/image.inf.
#include <cstdio>

#include "common/FileIo.h"
#include "tools/fixtures/FacePalette.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: palettegen OUTPUT\n");
    return 2;
  }
  if (auto failure = s9::WriteFileSafely(argv[1], savewright::fixtures::MakeImageInf())) {
    std::fprintf(stderr, "palettegen: %s: %s\n", argv[1], failure->reason.c_str());
    return 1;
  }
  return 0;
}
