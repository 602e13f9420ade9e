#pragma once
// Controls a page or dialog resolves from its dialog items when it is built,
// kept as typed handles: a number the template lacks, or a control of
// another kind, throws there, at form build, never when a handler first
// reaches it.
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "common/ui/Edit.h"
#include "save/shell/DialogTemplate.h"

namespace savewright {

// Controls of one kind, in the order of the numbers they were resolved from.
template <class T>
class ControlGroup {
 public:
  ControlGroup(const DialogItems& items, std::span<const int> ids) {
    controls_.reserve(ids.size());
    for (int id : ids) controls_.push_back(&items.Get<T>(id));
  }

  std::size_t Size() const { return controls_.size(); }
  // The control resolved from ids[position].
  T& operator[](std::size_t position) const { return *controls_.at(position); }
  std::span<T* const> All() const { return controls_; }
  void SetEnabled(bool enabled) const {
    for (T* control : controls_) control->SetEnabled(enabled);
  }

 private:
  std::vector<T*> controls_;
};

// The edits a preset button fills, each with the text it puts there.
class EditPresets {
 public:
  EditPresets(const DialogItems& items, std::span<const EditPreset> presets) {
    edits_.reserve(presets.size());
    for (const EditPreset& preset : presets)
      edits_.emplace_back(&items.Get<s9::ui::Edit>(preset.id), preset.text);
  }
  // Sets each edit to its text (SetWindowText).
  void Apply() const {
    for (const auto& [edit, text] : edits_) edit->SetText(text);
  }

 private:
  std::vector<std::pair<s9::ui::Edit*, const char*>> edits_;
};

}  // namespace savewright
