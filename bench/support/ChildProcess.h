#pragma once
// Starting a program as a child process and reading what it cost: its peak
// resident memory (the kernel's ru_maxrss, from wait4) and, for a Qt program
// started with the first-paint probe preloaded, the moment its first window
// was painted.
#include <optional>
#include <string>
#include <vector>

namespace wright::bench {

struct ChildRequest {
  std::vector<std::string> argv;         // argv[0] is the program's path
  std::vector<std::string> environment;  // NAME=VALUE added to this process's own
  std::string folder;                    // working folder; empty: this one's
  bool probeFirstPaint = false;          // preload the probe and read its report
  double timeoutSeconds = 30;
};

struct ChildResult {
  bool exited = false;  // ended by itself (not killed at the timeout)
  int exitCode = -1;
  long peakKib = 0;
  // Seconds from just before the child was started until the probe saw its
  // first window painted; nullopt when the probe reported nothing.
  std::optional<double> firstPaintSeconds;
  std::string output;  // what it wrote to stdout and stderr
};

ChildResult RunChild(const ChildRequest& request);

}  // namespace wright::bench
