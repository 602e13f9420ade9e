#pragma once
// Runs generated script lines through the uidrive driver in this process
// and turns what the driver reports into findings: a line that threw is a
// crash the desktop program would have had.
#include <sstream>
#include <string>

#include "tools/uidrive/Driver.h"

namespace fuzz {

// The fuzzer's flags for a person fuzzer, from LLVMFuzzerInitialize: no leak
// check after each new input (the program and its document outlive every
// input by design, so each check scanned the whole of both; what is still
// allocated at the end is checked when the process exits), inputs of 4096
// bytes at most, and a lower count below which a feature is rare.
void PersonFuzzerFlags(int* argc, char*** argv);

class ScriptRun {
 public:
  ScriptRun();

  // Runs one line and returns what it printed; `ended` tells whether the
  // program has ended (later lines then do nothing). A line that throws is a
  // finding.
  std::string Run(const std::string& line, bool* ended = nullptr);
  // Starts the next case on the same program: queued answers, the script
  // and the line count go; the windows and the document stay.
  void Rewind();
  bool Ended() const { return ended_; }
  uidrive::Driver& Driver() { return driver_; }
  // Every line run so far, for the report of a finding.
  const std::string& Script() const { return script_; }

 private:
  std::ostringstream out_;
  uidrive::Driver driver_;
  std::string script_;
  int line_ = 0;
  bool ended_ = false;
};

}  // namespace fuzz
