#pragma once
// A control's fixed items, taken from a name table.
#include <span>
#include <string>
#include <vector>

namespace scenwright {

inline std::vector<std::string> Items(std::span<const char* const> names) {
  return {names.begin(), names.end()};
}

}  // namespace scenwright
