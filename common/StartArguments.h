#pragma once
// The command line of either editor: `PROGRAM [FILE]`. A file named there is
// opened at start as if chosen through the program's Open command.
#include <optional>
#include <string>
#include <vector>

namespace s9 {

struct StartArguments {
  // The file to open, made absolute the way an open dialog answers.
  std::optional<std::string> file;
  // Set when the program is to end at once (help, version, a bad command
  // line): the exit code, and what to print (to standard error when the
  // code is not 0).
  std::optional<int> exitCode;
  std::string message;
};

// `arguments` are the words after the program's name, as the platform gave
// them (the toolkit's own options already taken out).
StartArguments ParseStartArguments(const std::string& program, const std::string& version,
                                   const std::vector<std::string>& arguments);

}  // namespace s9
