#pragma once
// The figures the suite answers for: each one a measured benchmark against a
// reference measured in the same run (or a fixed limit), with the largest
// ratio it may reach. The table ends every run of the benchmark program.
#include <ostream>
#include <span>

#include "bench/support/Results.h"

namespace wright::bench {

enum class Quantity {
  Time,        // real time per iteration
  PeakMemory,  // the "peak_bytes" counter
};

struct Figure {
  const char* label;
  Quantity quantity;
  const char* measured;   // benchmark name with its arguments
  const char* reference;  // benchmark name; nullptr when `limit` is the reference
  double limit;           // seconds or bytes, for a fixed reference
  double atMost;          // largest ratio that passes; 0 for a note with no target
  // When set, the reference is this counter of the measured benchmark (its
  // smallest value over repetitions, in seconds): a yardstick measured
  // interleaved with it.
  const char* referenceCounter = nullptr;
  // When set, the measured value is this counter (taken as the reference
  // counter is) instead of the time per iteration, so both sides of the
  // ratio are the same statistic.
  const char* measuredCounter = nullptr;
};

// The suite's figures (bench/Figures.cpp).
std::span<const Figure> Figures();

// Prints one line a figure: name, measured, reference, ratio, target and
// "ok", "MISS" (over its target or failed) or "n/a" (not run). Returns the
// number of figures that missed.
int PrintFigureTable(std::span<const Figure> figures, const CollectingReporter& results,
                     std::ostream& out);

}  // namespace wright::bench
