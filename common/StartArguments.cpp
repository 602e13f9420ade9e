#include "common/StartArguments.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <sstream>
#include <system_error>

namespace s9 {

StartArguments ParseStartArguments(const std::string& program, const std::string& version,
                                   const std::vector<std::string>& arguments) {
  CLI::App app(program + " " + version, program);
  std::string file;
  app.add_option("FILE", file, "the file to open at start");
  app.set_version_flag("--version", version);
  std::vector<std::string> words(arguments.rbegin(),
                                 arguments.rend());  // CLI11 takes them reversed
  StartArguments result;
  try {
    app.parse(words);
  } catch (const CLI::ParseError& error) {
    std::ostringstream out, err;
    // Help and version end well; any other word the program cannot take is a usage error.
    result.exitCode = app.exit(error, out, err) == 0 ? 0 : 2;
    result.message = out.str() + err.str();
    return result;
  }
  if (!file.empty()) {
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(file, ignored);
    result.file = absolute.empty() ? file : absolute.string();
  }
  return result;
}

}  // namespace s9
