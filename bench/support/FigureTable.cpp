/*
 * Turns collected benchmark results into a text table, one row a figure, and counts the misses.
 * Each side of a figure is first read into a Value, which is absent, failed or a number; when both
 * are numbers, the row is judged by the ratio of measured to reference. A side that did not run
 * leaves the row at "n/a" and adds no miss.
 */
#include "bench/support/FigureTable.h"

#include <cstdio>
#include <string>

namespace wright::bench {
namespace {

std::string Printf(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Picks the largest unit that leaves at least 1 before the point, with nanoseconds for the rest:
// 0.0025 gives "2.50 ms".
std::string ShowTime(double seconds) {
  if (seconds >= 1) return Printf("%.2f s", seconds);
  if (seconds >= 1e-3) return Printf("%.2f ms", seconds * 1e3);
  if (seconds >= 1e-6) return Printf("%.2f us", seconds * 1e6);
  return Printf("%.1f ns", seconds * 1e9);
}

std::string Show(Quantity quantity, double value) {
  return quantity == Quantity::Time ? ShowTime(value)
                                    : Printf("%.2f MiB", value / (1024.0 * 1024.0));
}

struct Value {
  bool present = false;
  double value = 0;
  std::string problem;  // set when the benchmark ran and failed
};

// Memory is the largest peak_bytes over the repetitions, while time is that of the fastest one.
Value Read(const CollectingReporter& results, const char* name, Quantity quantity) {
  const Measured* measured = results.Find(name);
  if (!measured) return {};
  if (!measured->error.empty()) return {true, 0, measured->error};
  if (quantity == Quantity::Time) return {true, measured->seconds, {}};
  auto at = measured->counters.find("peak_bytes");
  if (at == measured->counters.end()) return {true, 0, "no peak_bytes counter"};
  return {true, at->second, {}};
}

// Takes the smallest value over the repetitions, where Read takes the largest for memory.
Value ReadCounter(const CollectingReporter& results, const char* name, const char* counter) {
  const Measured* measured = results.Find(name);
  if (!measured) return {};
  if (!measured->error.empty()) return {true, 0, measured->error};
  auto at = measured->smallestCounters.find(counter);
  if (at == measured->smallestCounters.end()) return {true, 0, std::string("no ") + counter};
  return {true, at->second, {}};
}

}  // namespace

int PrintFigureTable(std::span<const Figure> figures, const CollectingReporter& results,
                     std::ostream& out) {
  const char* row = "%-44s %12s %12s %9s %8s  %s\n";
  char line[256];
  std::snprintf(line, sizeof line, row, "figure", "measured", "reference", "ratio", "target",
                "result");
  out << "\n" << line << std::string(96, '-') << "\n";
  int misses = 0;
  for (const Figure& figure : figures) {
    const Value measured = figure.measuredCounter
                               ? ReadCounter(results, figure.measured, figure.measuredCounter)
                               : Read(results, figure.measured, figure.quantity);
    // A counter reference is looked up in the measured benchmark and goes before a named
    // reference; with neither, the fixed limit serves and counts as present.
    const Value reference = figure.referenceCounter
                                ? ReadCounter(results, figure.measured, figure.referenceCounter)
                            : figure.reference ? Read(results, figure.reference, figure.quantity)
                                               : Value{true, figure.limit, {}};
    const std::string target = figure.atMost > 0 ? Printf("<=%.2gx", figure.atMost) : "note";
    std::string shownMeasured = "-", shownReference = "-", ratio = "-", result = "n/a";
    if (measured.present && reference.present) {
      // A failure on either side is a miss even for a note with no target.
      if (!measured.problem.empty() || !reference.problem.empty()) {
        result = "MISS (" + (measured.problem.empty() ? reference.problem : measured.problem) + ")";
        ++misses;
      } else {
        shownMeasured = Show(figure.quantity, measured.value);
        shownReference = Show(figure.quantity, reference.value);
        // A reference of zero gives ratio 0, which would pass any target, so ok tests the
        // reference again. With 3 ms against 2 ms, r is 1.5, which passes a target of 2 but not
        // one of 1.2.
        const double r = reference.value > 0 ? measured.value / reference.value : 0;
        ratio = Printf("%.3gx", r);
        const bool ok = figure.atMost <= 0 || (reference.value > 0 && r <= figure.atMost);
        result = figure.atMost <= 0 ? "-" : ok ? "ok" : "MISS";
        if (!ok) ++misses;
      }
    }
    std::snprintf(line, sizeof line, row, figure.label, shownMeasured.c_str(),
                  shownReference.c_str(), ratio.c_str(), target.c_str(), result.c_str());
    out << line;
  }
  return misses;
}

}  // namespace wright::bench
