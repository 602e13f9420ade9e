/*
 * Applies layout tables to a control tree, finding each entry's control by name. A bad entry
 * throws at once, so the entries before it stay applied.
 */
#include "scenario/pages/ControlLayout.h"

#include <stdexcept>
#include <string>

#include "common/ui/SpinEdit.h"

namespace scenwright::layout {
namespace {

// Searches depth first with its own stack, starting with the root itself. Children are popped in
// reverse, so of two siblings sharing a name the later one is found.
s9::ui::Control& Find(s9::ui::Control& root, const char* name) {
  std::vector<s9::ui::Control*> pending{&root};
  while (!pending.empty()) {
    s9::ui::Control* control = pending.back();
    pending.pop_back();
    if (control->Name() == name) return *control;
    for (s9::ui::Control* child : control->Children()) pending.push_back(child);
  }
  throw std::logic_error(std::string("layout names no control: ") + name);
}

}  // namespace

void ApplyControlLayout(s9::ui::Control& root, std::span<const ControlEntry> entries) {
  for (const ControlEntry& entry : entries) {
    s9::ui::Control& control = Find(root, entry.name);
    control.SetBounds(entry.bounds);
    // An empty string is still set; only nullptr keeps the current text.
    if (entry.text) control.SetText(entry.text);
    if (entry.hint) control.SetHint(entry.hint);
  }
}

void ApplySpinLayout(s9::ui::Control& root, std::span<const SpinEntry> entries) {
  for (const SpinEntry& entry : entries) {
    s9::ui::Control& control = Find(root, entry.name);
    // The static_cast below checks nothing, so the kind has to be tested first.
    if (control.GetKind() != s9::ui::Kind::SpinEdit)
      throw std::logic_error(std::string("not a spin box: ") + entry.name);
    auto& spin = static_cast<s9::ui::SpinEdit&>(control);
    spin.SetRange(entry.min, entry.max);
    spin.SetIncrement(entry.increment);
    spin.SetMaxLength(static_cast<std::size_t>(entry.digits));
  }
}

}  // namespace scenwright::layout
