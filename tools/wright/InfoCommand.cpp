// wright info: what each file is, its record counts, and whether check finds anything.
#include <atomic>
#include <exception>
#include <ostream>
#include <sstream>

#include "tools/wright/Commands.h"
#include "tools/wright/GameFile.h"
#include "tools/wright/Records.h"
#include "tools/wright/Rules.h"

namespace wright {
namespace {

// Returns one whole line, newline included, so workers need no shared stream. `bad` is only ever
// set to true here, when the file cannot be opened, so the caller must pass it in false. Findings
// are counted in the line but leave `bad` alone: a readable file with findings does not change the
// exit code.
std::string Describe(const std::string& path, bool& bad) {
  std::string reason;
  auto file = GameFile::Open(path, reason);
  std::ostringstream line;
  line << path << ": ";
  if (!file) {
    bad = true;
    // A damaged save names itself; anything else is no game file.
    line << (reason.starts_with("damaged ") ? reason : "not a game file: " + reason) << "\n";
    return line.str();
  }
  line << KindName(file->Kind());
  if (file->Kind() == FileKind::ExtendedSave)
    line << ", revision " << int(file->Revision())
         << (file->Revision() == 152 ? " (full city records)" : " (compact city records)");
  line << ";";
  bool first = true;
  for (const KindInUse& use : KindsOf(*file)) {
    // Kinds with one record or none are left out. `first` stays true across them, so the first
    // kind listed gets a space and not a comma.
    if (use.count <= 1) continue;
    line << (first ? " " : ", ") << use.count << " " << use.kind->name;
    first = false;
  }
  const std::size_t findings = CheckFile(*file).size();
  line << "; check: " << (findings == 0 ? "clean" : std::to_string(findings) + " findings") << "\n";
  return line.str();
}

}  // namespace

int Info(const std::vector<std::string>& inputs, const WalkOptions& walk, std::ostream& out,
         std::ostream& err) {
  std::string error;
  auto files = ExpandInputs(inputs, walk.recursive, error);
  if (!files) {
    err << "wright info: " << error << "\n";
    return kExitRefused;
  }
  std::atomic<bool> anyBad{false};
  const auto lines = RunInParallel(files->size(), walk.jobs, [&](std::size_t i) {
    bool bad = false;
    std::string line;
    // An exception is caught per file: it becomes that file's line, and the others still get
    // theirs.
    try {
      line = Describe((*files)[i], bad);
    } catch (const std::exception& e) {
      bad = true;
      line = (*files)[i] + ": cannot be read: " + e.what() + "\n";
    }
    if (bad) anyBad = true;
    return line;
  });
  // Printed only after RunInParallel has returned, so no worker writes to `out`.
  for (const std::string& line : lines) out << line;
  return anyBad ? kExitFound : kExitOk;
}

}  // namespace wright
