/*
 * Names the sample files in the source tree and builds, once per process, the start folder whose
 * settings point at them.
 */
#include "bench/save/SavewrightStart.h"

#include <filesystem>
#include <stdexcept>

#include "bench/support/BenchFiles.h"
#include "save/shell/Settings.h"

namespace savewright::bench {

std::string SampleGameFolder() {
  return wright::bench::SourcePath("samples/game");
}

std::string SampleSavePath(bool extended) {
  return wright::bench::SourcePath(extended ? "samples/D_Sav02.S9" : "samples/D_Sav01.S9");
}

const std::string& SampleStartFolder() {
  // The initialiser runs on the first call only, and later calls return the same string. If it
  // throws, the static stays unset and the next call tries again, which overwrite_existing allows
  // for.
  static const std::string folder = [] {
    const std::string at = wright::bench::ScratchPath("savewright-start");
    std::filesystem::create_directories(at);
    std::filesystem::copy_file(SampleGameFolder() + "/image.inf", at + "/image.inf",
                               std::filesystem::copy_options::overwrite_existing);
    WriteSettings(at, {SampleGameFolder(), wright::bench::SourcePath("samples")});
    FolderSettings check;
    if (!ReadSettings(at, check) || check.gameFolder != SampleGameFolder())
      throw std::runtime_error("cannot write the settings file in " + at);
    return at;
  }();
  return folder;
}

}  // namespace savewright::bench
