/*
 * Turns a page's template table into live controls and hands them out by number. Create walks the
 * table once, lets MakeItem pick the class for each kind, then sets bounds, caption and, for
 * buttons, the command number. One list owns the controls while a map of plain pointers serves the
 * lookups, so Create has to run before Get. The two helpers at the end fill combos and list views
 * from fixed tables.
 */
#include "save/shell/DialogTemplate.h"

#include <stdexcept>
#include <string>

#include "common/ui/Button.h"
#include "common/ui/CheckBox.h"
#include "common/ui/ComboBox.h"
#include "common/ui/Edit.h"
#include "common/ui/Image.h"
#include "common/ui/Label.h"
#include "common/ui/ListBox.h"
#include "common/ui/ListView.h"
#include "common/ui/RadioButton.h"
#include "save/shell/ControlUtilities.h"
#include "save/shell/DialogUnits.h"

namespace savewright {
namespace {

std::unique_ptr<s9::ui::Control> MakeItem(s9::ui::Control& parent, ItemKind kind,
                                          std::string name) {
  using namespace s9::ui;
  switch (kind) {
    case ItemKind::Static:
      return std::make_unique<Label>(&parent, std::move(name), Kind::Static);
    case ItemKind::GroupBox:
      return std::make_unique<GroupBox>(&parent, std::move(name));
    case ItemKind::Edit:
      return std::make_unique<Edit>(&parent, std::move(name));
    case ItemKind::Memo:
      return std::make_unique<Memo>(&parent, std::move(name));
    case ItemKind::ComboBox:
      return std::make_unique<ComboBox>(&parent, std::move(name));
    case ItemKind::ListBox: {
      // The template's lists expand tabs (LBS_USETABSTOPS) at Windows'
      // default stops, in the page's dialog units.
      auto list = std::make_unique<ListBox>(&parent, std::move(name));
      // 32 units come to 32 * 6 / 4 = 48 pixels between stops.
      list->SetTabWidth(DialogUnitsToPixelsX(kListTabStopUnits));
      return list;
    }
    case ItemKind::ListView: {
      // Report views of the pages: grid lines, full-row selection, one row at a time.
      auto list = std::make_unique<ListView>(&parent, std::move(name));
      list->SetFullRowSelect(true);
      list->SetSingleSelection(true);
      return list;
    }
    case ItemKind::Button:
      return std::make_unique<Button>(&parent, std::move(name));
    case ItemKind::CheckBox:
      return std::make_unique<CheckBox>(&parent, std::move(name));
    case ItemKind::RadioButton:
      return std::make_unique<RadioButton>(&parent, std::move(name));
    case ItemKind::ImageBox:
      return std::make_unique<ImageBox>(&parent, std::move(name));
  }
  // Each ItemKind has its case above, so only a value cast from outside the enum gets here.
  throw std::logic_error("unknown dialog item kind");
}

}  // namespace

void DialogItems::Create(s9::ui::Control& parent, std::span<const DialogItem> items) {
  for (const DialogItem& item : items) {
    // Items with kNoItemId may repeat, since they are not entered in the map. The map outlives the
    // call, so a number used by an earlier Create clashes too.
    if (item.id != kNoItemId && byId_.count(item.id))
      throw std::logic_error("dialog item " + std::to_string(item.id) + " appears twice");
    auto control = MakeItem(parent, item.kind, std::to_string(item.id));
    control->SetBounds(item.bounds);
    control->SetText(item.text);
    if (auto* button = dynamic_cast<s9::ui::Button*>(control.get())) button->SetCommandId(item.id);
    // Moving the unique_ptr below leaves the control at its address, so this pointer holds for as
    // long as owned_ keeps the control.
    if (item.id != kNoItemId) byId_[item.id] = control.get();
    owned_.push_back(std::move(control));
  }
}

s9::ui::Control& DialogItems::Get(int id) const {
  const auto it = byId_.find(id);
  if (it == byId_.end()) throw std::logic_error("no dialog item " + std::to_string(id));
  return *it->second;
}

}  // namespace savewright

namespace savewright {

// The count is read afresh for each entry, so three entries added to a combo of two rows get
// positions 2, 3 and 4.
void AddComboEntries(s9::ui::ComboBox& combo, std::span<const ComboEntry> entries) {
  for (const ComboEntry& entry : entries)
    ComboAddEntry(combo, combo.Count(), entry.value, entry.text);
}

void AddListColumns(s9::ui::ListView& list, std::span<const ListColumn> columns) {
  for (const ListColumn& column : columns)
    AddListColumn(list, column.text, column.width, static_cast<int>(list.Columns().size()));
}

}  // namespace savewright
