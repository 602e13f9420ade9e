#pragma once
// The tactics page's layout and fixed items, kept apart from its handlers.
#include <array>
#include <span>

#include "scenario/document/ChoiceListData.h"
#include "scenario/pages/ControlLayout.h"

namespace scenwright::layout {

// Bounds, captions and hints of the page's controls.
std::span<const ControlEntry> TacticsControls();
std::span<const SpinEntry> TacticsSpins();

// One line of ListBoxBF and the tactic entry it edits (-1: the empty line
// or a separator).
struct TacticLine {
  const char* text;
  int tactic;
};
inline constexpr int kTacticLineCount = 46;
extern const std::array<TacticLine, kTacticLineCount> kTacticLines;

// ComboBoxBF's items: row = the tactic's stored category.
inline const std::array<const char*, 9>& kTacticCategories = data::kTacticCategoryRows;

// The most characters MaskEditBF takes.
inline constexpr int kExperienceDigits = 4;

}  // namespace scenwright::layout
