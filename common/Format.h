#pragma once
// printf-style formatting into std::string. The width and precision of %s
// count GBK bytes, so "%-12s" pads a Chinese name the way the game's own
// fixed-width lists do; every other conversion is the C library's.
#include <string>

namespace s9 {

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace s9
