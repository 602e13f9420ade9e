/*
 * Treats the edit's text as the only store of the number: Value parses and clamps it on each call,
 * SetValue writes it back. The arrows step from Value, and leaving the control corrects a number
 * out of range.
 */
#include "common/ui/SpinEdit.h"

#include <charconv>
#include <string>
#include "common/ui/PersonAction.h"

namespace s9::ui {
namespace {

// StrToInt's reading: optional sign and decimal digits, nothing else.
bool ParseInteger(const std::string& text, long long& value) {
  if (text.empty()) return false;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // from_chars accepts a minus but no plus, so the plus is skipped by hand.
  if (*first == '+') ++first;
  auto [end, error] = std::from_chars(first, last, value);
  // Requiring end == last refuses trailing characters: "12a" stops at the a and fails.
  return error == std::errc() && end == last && first != last;
}

}  // namespace

void SpinEdit::SetRange(int minValue, int maxValue) {
  min_ = minValue;
  max_ = maxValue;
  Changed();
}

int SpinEdit::Clamp(long long value) const {
  // Equal bounds mean no range; only the limits of a 32-bit integer then apply.
  if (max_ != min_) {
    if (value < min_) return min_;
    if (value > max_) return max_;
  }
  if (value < INT32_MIN) return INT32_MIN;
  if (value > INT32_MAX) return INT32_MAX;
  return static_cast<int>(value);
}

int SpinEdit::Value() const {
  long long value = 0;
  // Empty or unreadable text counts as the minimum.
  if (!ParseInteger(Text(), value)) return min_;
  return Clamp(value);
}

void SpinEdit::SetValue(int value) {
  SetText(std::to_string(Clamp(value)));
}

void SpinEdit::UserUp() {
  if (!PersonCanReach()) return;
  PersonAction action(*this, PersonAction::Typing);
  TakeFocusFromPerson();
  if (ReadOnly()) return;
  // Added in long long so that it cannot overflow: 2147483647 plus 1 is clamped back to
  // 2147483647.
  SetValue(Clamp(static_cast<long long>(Value()) + increment_));
}

void SpinEdit::UserDown() {
  if (!PersonCanReach()) return;
  PersonAction action(*this, PersonAction::Typing);
  TakeFocusFromPerson();
  if (ReadOnly()) return;
  SetValue(Clamp(static_cast<long long>(Value()) - increment_));
}

void SpinEdit::HandleExit(Control* next) {
  Edit::HandleExit(next);
  long long typed = 0;
  // With a range of 0 to 100, a typed 150 clamps to 100 and is rewritten; 50 keeps its text as
  // typed.
  bool number = ParseInteger(Text(), typed);
  // As in VCL, only a number outside the range is corrected; an empty text stays.
  if (number && Clamp(typed) != typed) SetValue(Value());
}

bool SpinEdit::AcceptsCharacter(std::string_view character) const {
  if (character.size() != 1) return false;
  char c = character[0];
  return (c >= '0' && c <= '9') || (c == '-' && min_ < 0);
}

}  // namespace s9::ui
