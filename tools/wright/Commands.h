#pragma once
// The commands of wright. Each writes its report to `out`, its complaints to
// `err`, and returns the exit status: 0 done (equal, clean), 1 different or
// findings, 2 refused (bad arguments, unreadable files, edits not allowed).
#include <iosfwd>
#include <string>
#include <vector>

#include "tools/wright/Walker.h"

namespace wright {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFound = 1;
inline constexpr int kExitRefused = 2;

enum class Format { Text, Json, Csv };

int Info(const std::vector<std::string>& inputs, const WalkOptions& walk, std::ostream& out,
         std::ostream& err);

struct DumpRequest {
  std::string file;
  std::string kind;          // empty: every kind
  std::vector<int> numbers;  // empty: every record
  Format format = Format::Text;
};
int Dump(const DumpRequest& request, std::ostream& out, std::ostream& err);

int Diff(const std::string& a, const std::string& b, Format format, std::ostream& out,
         std::ostream& err);

int Set(const std::string& file, const std::string& kind, int number,
        const std::vector<std::string>& assignments, std::ostream& out, std::ostream& err);
int Apply(const std::string& file, const std::string& edits, std::ostream& out, std::ostream& err);

int Check(const std::vector<std::string>& inputs, const WalkOptions& walk, Format format,
          std::ostream& out, std::ostream& err);

// The whole program: parses the arguments and runs the command they name.
int RunWright(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace wright
