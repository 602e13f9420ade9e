#include "fuzz/support/ScriptRun.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "fuzz/support/FuzzFiles.h"
#include "tools/uidrive/Registry.h"

namespace fuzz {

void PersonFuzzerFlags(int* argc, char*** argv) {
  // The flags after the caller's own: libFuzzer reads them once this returns.
  static std::vector<char*> args;
  args.assign(*argv, *argv + *argc);
  static char noLeakCheck[] = "-detect_leaks=0";
  // A chain file kept as a seed would otherwise raise the longest input
  // libFuzzer makes to its size, and chains of many cases run slowly.
  static char longest[] = "-max_len=4096";
  // A feature counts as rare until 32 inputs have had it rather than 255: a
  // run of these targets has ten thousand features, each looked up in the
  // rare list while it counts as rare, which took a sixth of their time.
  static char rareBelow[] = "-entropic_feature_frequency_threshold=32";
  // A flag the person gives wins: libFuzzer takes the last of each.
  args.insert(args.begin() + 1, {noLeakCheck, longest, rareBelow});
  args.push_back(nullptr);
  *argc = static_cast<int>(args.size()) - 1;
  *argv = args.data();
}

ScriptRun::ScriptRun()
    : driver_((uidrive::RegisterAllPrograms(), uidrive::GlobalRegistry()), out_) {}

void ScriptRun::Rewind() {
  driver_.Rewind();
  script_.clear();
  line_ = 0;
}

std::string ScriptRun::Run(const std::string& line, bool* ended) {
  if (ended_) {
    if (ended) *ended = true;
    return {};
  }
  script_ += line + "\n";
  out_.str("");
  ended_ = !driver_.RunLine(line, ++line_);
  if (ended) *ended = ended_;
  const std::string printed = out_.str();
  // To see what a case does: WRIGHT_FUZZ_ECHO=1 TARGET FILE.
  static const bool echo = std::getenv("WRIGHT_FUZZ_ECHO") != nullptr;
  if (echo) std::fprintf(stderr, "%d> %s\n%s", line_, line.c_str(), printed.c_str());
  if (printed.find(" threw: ") != std::string::npos)
    Finding("a line threw:\n" + printed + "script:\n" + script_);
  return printed;
}

}  // namespace fuzz
