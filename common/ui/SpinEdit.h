#pragma once
// VCL TSpinEdit: a digits-only edit with up and down arrows and a range.
// Value() reads the text (the minimum when it is not a number) and clamps it
// to the range, so a handler never writes a number the box will not show
// (VCL itself would hand over the unclamped number). SetValue clamps and sets
// the text, which raises OnChange. On losing the focus a text outside the
// range is corrected. As in VCL, a range whose minimum equals its maximum
// does not limit the value.
#include "common/ui/Edit.h"

namespace s9::ui {

class SpinEdit : public Edit {
 public:
  SpinEdit(Control* parent, std::string name) : Edit(parent, std::move(name), Kind::SpinEdit) {}

  int MinValue() const { return min_; }
  int MaxValue() const { return max_; }
  void SetRange(int minValue, int maxValue);
  int Increment() const { return increment_; }
  void SetIncrement(int increment) { increment_ = increment; }

  int Value() const;
  void SetValue(int value);
  int Clamp(long long value) const;

  // Person's side: the arrows (focus first, then the value steps).
  void UserUp();
  void UserDown();

  void HandleExit(Control* next) override;

 protected:
  bool AcceptsCharacter(std::string_view character) const override;

 private:
  int min_ = 0;
  int max_ = 100;
  int increment_ = 1;
};

}  // namespace s9::ui
