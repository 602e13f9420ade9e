/*
 * Builds the rows of the title list and holds the static tables for the page's controls and spin
 * limits. The row pattern is a contract with the page, which turns a clicked row back into a title
 * by arithmetic alone, so neither side can change by itself.
 */
#include "scenario/pages/titles/TitlesLayout.h"

#include "scenario/document/CatalogueData.h"

namespace scenwright {

std::vector<std::string> TitleListLines() {
  std::vector<std::string> lines{""};
  // The last name, 白身, is no title and only shows when the about box adds
  // it.
  for (std::size_t k = 0; k + 1 < data::kTitleNames.size(); ++k) {
    lines.push_back(std::string(" - ") + data::kTitleNames[k]);
    // Title k lands on row k + k / 4 + 1: k = 3 is on row 4, its separator on row 5, and k = 4 on
    // row 6. Separators therefore fall on the multiples of five, which is what the page tests for.
    if (k % 4 == 3) lines.push_back(" - ");
  }
  return lines;
}

}  // namespace scenwright

namespace scenwright::layout {
namespace {

// Bounds inside the parent (the sheet or a group box).
const ControlEntry kControls[] = {
    {"ListBoxGW", {8, 8, 120, 360}, nullptr, "单击选择爵位；"},
    {"GroupBoxGW1", {136, 8, 172, 150}, "一般情况"},
    {"Label20", {10, 20, 60, 12}, "爵位类别"},
    {"ComboBoxGW", {10, 34, 150, 20}, nullptr, "任意修改爵位类别可能导致剧本错误，请慎重！"},
    {"Label16", {10, 60, 60, 12}, "带兵数量"},
    {"SpinEditGWDB", {10, 74, 150, 20}, nullptr, "请输入 1 - 60000 的数字；"},
    {"Label17", {10, 100, 60, 12}, "每旬俸禄"},
    {"SpinEditGWFL",
     {10, 114, 150, 20},
     nullptr,
     "请输入 0 - 60000 的数字，注意俸禄是每旬支付，小心破产！"},
    {"GroupBoxGW2", {136, 164, 172, 150}, "附加能力"},
    {"PanelGW", {10, 18, 150, 52}, "", "选中附加能力的项目，在下面修改数值；"},
    {"ChBGWT", {8, 6, 60, 18}, "统率"},
    {"ChBGWW", {80, 6, 60, 18}, "武力"},
    {"ChBGWZ", {8, 28, 60, 18}, "智力"},
    {"ChBGWH", {80, 28, 60, 18}, "政治"},
    {"Label18", {10, 78, 60, 12}, "能力增加"},
    {"SpinEditGWNL", {10, 92, 150, 20}, nullptr, "请输入 1 - 255 的数字；"},
    {"SpdBtnGWRel", {160, 322, 70, 22}, "重新载入"},
    {"SpdBtnGWSav", {236, 322, 70, 22}, "保存修改"},
};

// SpinEditGWDB starts at 1, not 0, and the page's handling of an emptied box depends on that.
const SpinEntry kSpins[] = {
    {"SpinEditGWDB", 1, 60000, 1000, 5},
    {"SpinEditGWFL", 0, 60000, 1, 5},
    {"SpinEditGWNL", 0, 255, 1, 3},
};

}  // namespace

std::span<const ControlEntry> TitlesControls() {
  return kControls;
}
std::span<const SpinEntry> TitlesSpins() {
  return kSpins;
}

}  // namespace scenwright::layout
