// uidrive SCRIPT | uidrive -
// Runs a script against one of the headless programs and prints what a
// person would see; the language is described in Driver.h.
#include <iostream>
#include <string>
#include <vector>

#include "tools/uidrive/Uidrive.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return uidrive::UidriveMain(args, std::cin, std::cout, std::cerr);
}
