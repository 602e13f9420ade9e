#pragma once
// What Savewright needs to start with the sample game folder, headless or as
// the desktop program: a start folder in this run's scratch folder holding
// the palette file and a settings file that names the samples' game and save
// folders, so no folder browser is asked.
#include <string>

namespace savewright::bench {

const std::string& SampleStartFolder();
std::string SampleGameFolder();
std::string SampleSavePath(bool extended);

}  // namespace savewright::bench
