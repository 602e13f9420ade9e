/*
 * Reduces two wide texts to one replaced span by trimming their common start, then their common
 * end, and gives that span in UTF-8 bytes.
 */
#include "gui/win32/TypedChange.h"

#include "common/win32/WideText.h"

namespace s9::win32gui {

TypedChange ChangeBetween(std::wstring_view shown, std::wstring_view model) {
  std::size_t start = 0;
  while (start < shown.size() && start < model.size() && shown[start] == model[start]) ++start;
  std::size_t end = 0;
  // The end stops short of the start's characters: model "aa" shown as "aaa" gives start 2 and end
  // 0, so one "a" goes in at 2.
  while (end < shown.size() - start && end < model.size() - start &&
         shown[shown.size() - 1 - end] == model[model.size() - 1 - end])
    ++end;
  return {win32::Narrow(model.substr(0, start)).size(),
          win32::Narrow(model.substr(start, model.size() - start - end)).size(),
          win32::Narrow(shown.substr(start, shown.size() - start - end))};
}

}  // namespace s9::win32gui
