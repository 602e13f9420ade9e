// Writes the sample scenario into the source tree: `make regen-sample`, or
// `make-sample-scenario SOURCE_DIR`.
#include <cstdio>
#include <filesystem>

#include "tools/fixtures/ScenarioSample.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s SOURCE_DIR\n", argv[0]);
    // Exit code 2 means wrong usage, 1 a failed write.
    return 2;
  }
  const std::filesystem::path path = std::filesystem::path(argv[1]) / "samples" / "D_Sce001.s9";
  // A folder that exists already is no error here, so the program can be run again over the same
  // tree.
  std::filesystem::create_directories(path.parent_path());
  // The result tests true only on failure and then carries the reason.
  if (auto failure = scenwright::fixtures::SampleScenario().WriteTo(path.string())) {
    std::fprintf(stderr, "cannot write %s: %s\n", path.string().c_str(), failure->reason.c_str());
    return 1;
  }
  std::printf("%s written\n", path.string().c_str());
  return 0;
}
