// uidrive SCRIPT | uidrive -
// Runs a script against one of the headless programs and prints what a
// person would see; the language is described in Driver.h.
#include <iostream>
#include <string>
#include <vector>

#include "tools/uidrive/Uidrive.h"
#ifdef _WIN32
#include "common/win32/CommandLine.h"
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
  (void)argc;
  (void)argv;
  s9::win32::UseBinaryStandardStreams();
  std::vector<std::string> args = s9::win32::Utf8Arguments();
#else
  std::vector<std::string> args(argv + 1, argv + argc);
#endif
  return uidrive::UidriveMain(args, std::cin, std::cout, std::cerr);
}
