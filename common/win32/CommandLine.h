#pragma once
// The program's arguments as UTF-8, read from the wide command line: argv of
// main() passes the ANSI code page and loses every character it lacks.
#include <string>
#include <vector>

namespace s9::win32 {

// The arguments after the program's own name.
std::vector<std::string> Utf8Arguments();

// Standard input and output carry bytes unchanged (no "\r\n" for "\n"), so a
// program prints the same bytes on both systems.
void UseBinaryStandardStreams();

}  // namespace s9::win32
