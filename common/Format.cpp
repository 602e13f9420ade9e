/*
 * Builds a std::string from a printf-style format. Format copies literal text, parses one
 * directive at a time and draws on a single va_list, so arguments are consumed in the order width,
 * precision, value. Plain integers go to AppendInt, strings are cut and padded in place, and the
 * other known conversions are handed to AppendPrintf.
 */
#include "common/Format.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "common/Gbk.h"

namespace s9 {
namespace {

// The attribute counts parameters from 1: the format is the second and its arguments start at the
// third.
void AppendPrintf(std::string& out, const char* directive, ...)
    __attribute__((format(S9_PRINTF_ARCHETYPE, 2, 3)));

void AppendPrintf(std::string& out, const char* directive, ...) {
  char buffer[128];
  va_list args;
  va_start(args, directive);
  int n = std::vsnprintf(buffer, sizeof buffer, directive, args);
  va_end(args);
  if (n < 0) return;
  // n leaves out the terminating zero, so 127 characters still fit and 128 need the second pass.
  if (static_cast<std::size_t>(n) < sizeof buffer) {
    out.append(buffer, static_cast<std::size_t>(n));
    return;
  }
  std::string big(static_cast<std::size_t>(n) + 1, '\0');
  // The first vsnprintf used up args, so the list is started afresh.
  va_start(args, directive);
  std::vsnprintf(big.data(), big.size(), directive, args);
  va_end(args);
  out.append(big.data(), static_cast<std::size_t>(n));
}

// The integer conversions the list lines use ("%3d", "%-4d", "%02d", "%6u"),
// written directly as printf writes them: a vsnprintf call per number costs
// more than the rest of a line.
template <class Integer>
void AppendInt(std::string& out, Integer value, int width, bool left, bool zero) {
  // The longest 32-bit value, -2147483648, takes 11 characters. to_chars adds no terminating zero,
  // so the appends below pass lengths.
  char digits[16];
  const std::size_t n =
      static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
  // A width of -1 stands for none given. The test also keeps the unsigned subtraction from
  // wrapping when the number is longer than the width.
  const std::size_t pad = width > 0 && static_cast<std::size_t>(width) > n ? width - n : 0;
  // Tested before zero because printf ignores the 0 flag beside '-'.
  if (left) {
    out.append(digits, n).append(pad, ' ');
  } else if (zero) {
    const std::size_t sign = digits[0] == '-' ? 1 : 0;  // the zeros go after the sign
    // For -5 with "%04d", n is 2 and pad is 2: "-", "00" and "5" make "-005".
    out.append(digits, sign).append(pad, '0').append(digits + sign, n - sign);
  } else {
    out.append(pad, ' ').append(digits, n);
  }
}

}  // namespace

// Walks the format itself so that %s can be measured in GBK bytes; every other
// conversion goes to the C library one directive at a time.
std::string Format(const char* format, ...) {
  std::string out;
  va_list args;
  va_start(args, format);
  for (const char* p = format; *p;) {
    if (*p != '%') {
      const char* next = std::strchr(p, '%');
      std::size_t n = next ? static_cast<std::size_t>(next - p) : std::strlen(p);
      out.append(p, n);
      p += n;
      continue;
    }
    const char* start = p++;
    if (*p == '%') {
      out += '%';
      ++p;
      continue;
    }
    bool left = false;
    std::string flags;
    while (*p && std::strchr("-+ #0", *p)) {
      if (*p == '-') left = true;
      flags += *p++;
    }
    int width = -1;
    if (*p == '*') {
      width = va_arg(args, int);
      // A negative '*' width means left alignment in its absolute value. The '-' also goes into
      // flags so that the rebuilt directive agrees with left.
      if (width < 0) left = true, width = -width, flags += '-';
      ++p;
    } else if (*p >= '0' && *p <= '9') {
      width = 0;
      while (*p >= '0' && *p <= '9') width = width * 10 + (*p++ - '0');
    }
    int precision = -1;
    if (*p == '.') {
      ++p;
      precision = 0;
      if (*p == '*') {
        // A negative value counts as no precision, since the later tests ask for precision >= 0.
        precision = va_arg(args, int);
        ++p;
      } else {
        while (*p >= '0' && *p <= '9') precision = precision * 10 + (*p++ - '0');
      }
    }
    std::string length;
    while (*p && std::strchr("hlLzjt", *p)) length += *p++;
    // A format that ends inside a directive gives '\0' and leaves p at the end, so the default
    // case appends the fragment and the loop stops.
    char conversion = *p ? *p++ : '\0';
    // AppendInt knows only width, '-' and '0'; a length, a precision or the flags '+', ' ' and '#'
    // take the slower way below.
    if ((conversion == 'd' || conversion == 'i' || conversion == 'u') && length.empty() &&
        precision < 0 && flags.find_first_not_of("-0") == std::string::npos) {
      const bool zero = flags.find('0') != std::string::npos;
      if (conversion == 'u')
        AppendInt(out, va_arg(args, unsigned), width, left, zero);
      else
        AppendInt(out, va_arg(args, int), width, left, zero);
      continue;
    }
    // The directive rebuilt with the width and precision already read.
    // Appended piece by piece: GCC 12 takes "literal" + string for an
    // overlapping copy in optimised builds (-Wrestrict).
    std::string directive(1, '%');
    directive += flags;
    if (width >= 0) directive += std::to_string(width);
    if (precision >= 0) {
      directive += '.';
      directive += std::to_string(precision);
    }
    directive += length;
    directive += conversion;
    switch (conversion) {
      case 's': {
        const char* arg = va_arg(args, const char*);
        std::string text = arg ? arg : "(null)";
        if (precision >= 0) text = CutToWidth(text, static_cast<std::size_t>(precision));
        // Padding counts GBK bytes, not the bytes held in text: two Chinese characters measure 4,
        // so "%-6s" adds two spaces after them.
        std::size_t w = GbkWidth(text);
        if (width > 0 && w < static_cast<std::size_t>(width)) {
          std::string pad(static_cast<std::size_t>(width) - w, ' ');
          text = left ? text + pad : pad + text;
        }
        out += text;
        break;
      }
      case 'd':
      case 'i':
        // The type given to va_arg must match what the caller passed. z, j and t are read as long,
        // which holds where those types have its width. h and hh fall to int because short
        // arguments are promoted.
        if (length == "ll")
          AppendPrintf(out, directive.c_str(), va_arg(args, long long));
        else if (length == "l")
          AppendPrintf(out, directive.c_str(), va_arg(args, long));
        else if (length == "z" || length == "j" || length == "t")
          AppendPrintf(out, directive.c_str(), va_arg(args, long));
        else
          AppendPrintf(out, directive.c_str(), va_arg(args, int));
        break;
      case 'u':
      case 'x':
      case 'X':
      case 'o':
        if (length == "ll")
          AppendPrintf(out, directive.c_str(), va_arg(args, unsigned long long));
        else if (length == "l" || length == "z" || length == "j" || length == "t")
          AppendPrintf(out, directive.c_str(), va_arg(args, unsigned long));
        else
          AppendPrintf(out, directive.c_str(), va_arg(args, unsigned));
        break;
      case 'c':
        AppendPrintf(out, directive.c_str(), va_arg(args, int));
        break;
      case 'f':
      case 'F':
      case 'g':
      case 'G':
      case 'e':
      case 'E':
      case 'a':
      case 'A':
        // A float arrives promoted to double, so only L needs a type of its own.
        if (length == "L")
          AppendPrintf(out, directive.c_str(), va_arg(args, long double));
        else
          AppendPrintf(out, directive.c_str(), va_arg(args, double));
        break;
      case 'p':
        // Any flags, width or precision in the format are left out for a pointer.
        AppendPrintf(out, "%p", va_arg(args, void*));
        break;
      default:
        // An unknown conversion is shown as written, as printf leaves it.
        out.append(start, static_cast<std::size_t>(p - start));
        break;
    }
  }
  va_end(args);
  return out;
}

}  // namespace s9
