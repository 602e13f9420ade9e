#include "fuzz/support/ScriptRun.h"

#include <cstdio>
#include <cstdlib>

#include "fuzz/support/FuzzFiles.h"
#include "tools/uidrive/Registry.h"

namespace fuzz {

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
