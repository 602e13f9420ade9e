#pragma once
// The titles page's layout and fixed items, kept apart from its handlers.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "scenario/document/ChoiceListData.h"
#include "scenario/pages/ControlLayout.h"

namespace scenwright::layout {

std::span<const ControlEntry> TitlesControls();
std::span<const SpinEntry> TitlesSpins();

// ComboBoxGW's items: row = the title's stored class.
inline const std::array<const char*, 9>& kTitleClasses = data::kTitleClassRows;

}  // namespace scenwright::layout

namespace scenwright {

// The fixed lines of ListBoxGW: an empty line, then 19 groups of four title
// lines each followed by a separator (96 lines, 0..95).
std::vector<std::string> TitleListLines();

}  // namespace scenwright
