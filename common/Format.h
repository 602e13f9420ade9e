#pragma once
// printf-style formatting into std::string. The width and precision of %s
// count GBK bytes, so "%-12s" pads a Chinese name the way the game's own
// fixed-width lists do; every other conversion is the C library's.
#include <string>

namespace s9 {

// mingw's "printf" archetype is msvcrt's; the program formats as C99 does.
#if defined(__MINGW32__)
#define S9_PRINTF_ARCHETYPE gnu_printf
#else
#define S9_PRINTF_ARCHETYPE printf
#endif

std::string Format(const char* format, ...) __attribute__((format(S9_PRINTF_ARCHETYPE, 1, 2)));

}  // namespace s9
