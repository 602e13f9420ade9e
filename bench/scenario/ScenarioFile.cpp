/*
 * Writes the sample scenario into the scratch folder on the first call and returns that same path
 * afterwards; a failed write throws.
 */
#include "bench/scenario/ScenarioFile.h"

#include <stdexcept>

#include "bench/support/BenchFiles.h"
#include "tools/fixtures/ScenarioSample.h"

namespace scenwright::bench {

const std::string& BuiltScenarioPath() {
  static const std::string path = [] {
    const std::string at = wright::bench::ScratchPath("D_Sce001.s9");
    if (fixtures::SampleScenario().WriteTo(at)) throw std::runtime_error("cannot write " + at);
    return at;
  }();
  return path;
}

}  // namespace scenwright::bench
