/*
 * Converts the wide command line to UTF-8 arguments and switches the standard streams to binary
 * mode.
 */
#include "common/win32/CommandLine.h"

#include <windows.h>
// (after windows.h, which it needs)
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>

#include "common/win32/WideText.h"

namespace s9::win32 {

std::vector<std::string> Utf8Arguments() {
  std::vector<std::string> args;
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!wide) return args;
  for (int i = 1; i < count; ++i) args.push_back(Narrow(wide[i]));
  // The pointers and their strings share one block, so a single call frees them after the last
  // conversion.
  LocalFree(wide);
  return args;
}

void UseBinaryStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

}  // namespace s9::win32
