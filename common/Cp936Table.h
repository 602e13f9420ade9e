#pragma once
// The GBK (code page 936) to Unicode table, generated from the system's iconv.
#include <cstdint>

namespace s9 {

extern const std::uint16_t kCp936SingleBytes[128];
extern const std::uint16_t kCp936Pairs[126][191];

}  // namespace s9
