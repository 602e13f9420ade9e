#pragma once
// The scenario file the Scenwright benchmarks open: the sample scenario, built
// by the fixture builder into this run's scratch folder under a name the open
// command accepts without a warning.
#include <string>

namespace scenwright::bench {

const std::string& BuiltScenarioPath();

}  // namespace scenwright::bench
