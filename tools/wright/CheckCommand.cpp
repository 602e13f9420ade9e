// wright check: every field inside its values, and the rules across records.
#include <atomic>
#include <exception>
#include <ostream>

#include "tools/wright/Commands.h"
#include "tools/wright/FieldValues.h"
#include "tools/wright/GameFile.h"
#include "tools/wright/Rules.h"

namespace wright {
namespace {

// An empty record marks a finding about the whole file, which leaves only the path and the rule to
// print.
std::string TextLine(const std::string& path, const Finding& f) {
  if (f.record.empty()) return path + ": " + f.rule + "\n";
  return path + ": " + f.record + " " + f.field + "=" + f.value + ": " + f.rule + "\n";
}

std::string JsonLine(const std::string& path, const Finding& f) {
  Json line = {{"file", path},
               {"record", f.record},
               {"field", f.field},
               {"value", f.value},
               {"rule", f.rule}};
  return JsonText(line) + "\n";
}

}  // namespace

// A file that cannot be opened becomes a finding and leads to status 1; status 2 is kept for
// inputs that cannot be expanded.
int Check(const std::vector<std::string>& inputs, const WalkOptions& walk, Format format,
          std::ostream& out, std::ostream& err) {
  std::string error;
  auto files = ExpandInputs(inputs, walk.recursive, error);
  if (!files) {
    err << "wright check: " << error << "\n";
    return kExitRefused;
  }
  // Atomic because jobs on several threads may set it.
  std::atomic<bool> found{false};
  // Each job builds its own string and nothing is printed until all have returned, so lines of
  // different files never mix.
  const auto reports = RunInParallel(files->size(), walk.jobs, [&](std::size_t i) {
    const std::string& path = (*files)[i];
    std::string reason;
    auto file = GameFile::Open(path, reason);
    std::vector<Finding> findings;
    try {
      if (!file)
        findings.push_back({{}, {}, {}, "cannot be checked: " + reason});
      else
        findings = CheckFile(*file);
    } catch (const std::exception& e) {
      // The exception is caught inside the job, so one bad file does not end the run for the rest.
      // The assignment replaces whatever findings were there.
      findings = {{{}, {}, {}, std::string("cannot be checked: ") + e.what()}};
    }
    if (!findings.empty()) found = true;
    std::string report;
    for (const Finding& f : findings)
      report += format == Format::Json ? JsonLine(path, f) : TextLine(path, f);
    return report;
  });
  for (const std::string& report : reports) out << report;
  return found ? kExitFound : kExitOk;
}

}  // namespace wright
