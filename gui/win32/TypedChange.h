#pragma once
// The one change a native edit made to the text the headless control holds,
// as the headless control's typing takes it: UTF-8 byte positions.
#include <cstddef>
#include <string>
#include <string_view>

namespace s9::win32gui {

struct TypedChange {
  std::size_t from = 0;    // where the change starts in the model's text
  std::size_t length = 0;  // the model's bytes it replaces
  std::string typed;       // what stands there now
};

// What differs between the common start and the common end of `shown` (the
// native edit's text) and `model` (the headless one's).
TypedChange ChangeBetween(std::wstring_view shown, std::wstring_view model);

}  // namespace s9::win32gui
