/*
 * Registers the programs and runs one script, from a file or `in`, through a Driver writing to
 * `out`; wrong usage or an unopened file returns before any line runs.
 */
#include "tools/uidrive/Uidrive.h"

#include <fstream>

#include "tools/uidrive/Driver.h"
#include "tools/uidrive/Registry.h"

namespace uidrive {

int UidriveMain(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err) {
  if (args.size() != 1) {
    err << "usage: uidrive SCRIPT (or - for standard input)\n";
    return 2;
  }
  RegisterAllPrograms();
  Driver driver(GlobalRegistry(), out);
  if (args[0] == "-") return driver.Run(in);
  // Binary mode stops Windows from translating the script's line ends.
  std::ifstream script(args[0], std::ios::binary);
  if (!script) {
    err << "uidrive: cannot read " << args[0] << "\n";
    return 2;
  }
  return driver.Run(script);
}

}  // namespace uidrive
