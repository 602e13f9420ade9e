#pragma once
// The whole command line of uidrive, apart from main() so tests can run it.
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace uidrive {

// `args` are the words after the program's name: SCRIPT, or "-" for `in`.
// Returns the exit code: 0 when no line was refused and no expect failed,
// 1 otherwise, 2 when the script cannot be read.
int UidriveMain(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err);

}  // namespace uidrive
