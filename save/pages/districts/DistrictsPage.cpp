/*
 * Shows the save's named districts in a sortable list and edits one of them at a time through the
 * controls beside it. Loading a document runs Fill, which rebuilds the combos and rows; a change
 * of selection runs LoadFields, which copies the record into the controls; Confirm writes the
 * controls back and refreshes the row. Each row carries its district number as data, because
 * sorting moves rows and the row index then no longer names the district.
 */
#include "save/pages/districts/DistrictsPage.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "common/ui/ComboBox.h"
#include "common/ui/Edit.h"
#include "save/document/NameTables.h"
#include "save/document/SaveDocument.h"
#include "save/document/SaveFields.h"
#include "save/pages/cities/PlaceState.h"
#include "save/pages/districts/DistrictsLayout.h"
#include "save/shell/ActiveForceList.h"
#include "save/shell/ControlUtilities.h"
#include "save/shell/DialogUnits.h"
#include "save/shell/FieldEdits.h"
#include "save/shell/ForceEntries.h"

namespace savewright {
namespace {

constexpr s9::ui::Rect kPageSize = DialogRect(0, 0, 396, 313);
constexpr int kNamedDistricts = 137;
// Name, the governing city's province and name, owner, troops, facility.
constexpr int kDistrictCells = 6;
constexpr int kCityCount = 50;
constexpr int kNoForce = 255;
constexpr int kNoCity = 255;
constexpr int kNoFacility = 255;

// The list's texts for the governing city: its province and name, "无" for
// none, "不详" for a number no city has.
struct GoverningTexts {
  std::string_view province;
  std::string_view city;
};

// The test for 255 has to come first, as 255 also passes the `>= 50` test: 255 gives "无", 60 gives
// "不详", and 0-49 reach the name tables.
GoverningTexts ListedGoverningCity(int city) {
  if (city == kNoCity) return {"无", "无"};
  if (city >= kCityCount) return {"不详", "不详"};
  return {ProvinceNameTable().Name(static_cast<std::size_t>(CityProvince(city))),
          CityNameTable().Name(city)};
}

// Each number edit with the field it shows and writes back.
std::array<FieldEdit, 6> FieldEdits(const DistrictsControls& c) {
  namespace f = fields::district;
  // LoadFields and Confirm both go through this table, so an edit cannot be shown from one field
  // and written to another.
  return {{{c.x, f::kX},
           {c.y, f::kY},
           {c.durability, f::kDurability},
           {c.troops, f::kTroops},
           {c.wounded, f::kWounded},
           {c.morale, f::kMorale}}};
}

std::string_view FacilityText(int facility) {
  if (facility == kNoFacility) return "无";
  if (!FacilityNameTable().Contains(static_cast<std::size_t>(facility))) return "未知";
  return FacilityNameTable().Name(static_cast<std::size_t>(facility));
}

// The facility combo's entries, which never change, made once.
const std::vector<s9::ui::ComboRow>& FacilityRows() {
  static const std::vector<s9::ui::ComboRow> rows = [] {
    std::vector<s9::ui::ComboRow> r;
    const NameTable& facilities = FacilityNameTable();
    // Entries go in by ascending code from 0, so an entry's position equals its code; LoadFields
    // selects by position and depends on this. "无" follows at the position after the last code,
    // while its data is 255.
    for (std::size_t code = 0; code < facilities.Count(); ++code)
      r.push_back({facilities.Name(code), static_cast<std::int64_t>(code)});
    r.push_back({"无", kNoFacility});
    return r;
  }();
  return rows;
}

}  // namespace

// The base class is built first and supplies items_, from which controls_ is resolved. The
// handlers capture `this`, so the page must keep its address while the controls can call them. The
// buttons start disabled and come on once LoadFields has a district to show.
DistrictsPage::DistrictsPage(PageContext& context)
    : SavePage(context, kDialogId, kPageSize.width, kPageSize.height, DistrictsItems()),
      controls_(items_) {
  AddListColumns(List(), DistrictColumns());
  List().OnNotify = [this](const s9::ui::ListViewNotification& n) { ListNotify(n); };
  controls_.allMaximum.OnClick = [this] { AllMaximum(); };
  controls_.confirm.OnClick = [this] { Confirm(); };
  controls_.buttons.SetEnabled(false);
}

void DistrictsPage::OnDocumentLoaded() {
  Fill();
}

// Runs again for each loaded document, so old entries, rows and texts are cleared before new ones
// go in. The combos are filled before a row is selected, because LoadFields picks among their
// entries.
void DistrictsPage::Fill() {
  const DistrictsControls& c = controls_;
  for (s9::ui::ComboBox* combo : c.combos.All()) ComboClear(*combo);
  ClearList(List());
  for (s9::ui::Edit* edit : c.edits.All()) SetControlText(*edit, "");

  AddComboEntries(c.state, DistrictStateEntries());
  AddComboEntries(c.feature, DistrictFeatureEntries());
  AddForceEntriesAndNone(c.owner, context_.activeForces, kNoForce);
  c.facility.AddRows(FacilityRows());

  const SaveDocument& document = context_.document;
  // Each line goes in whole, into the storage the last fill left.
  List().RewriteItems(kNamedDistricts, [&](int district, s9::ui::ListViewItem& item) {
    std::vector<std::string>& cells = item.cells;
    cells.resize(kDistrictCells);
    cells[0] = DistrictNameTable().Name(district);
    const GoverningTexts governing =
        ListedGoverningCity(document.District(district).GoverningCity());
    cells[1] = governing.province;
    cells[2] = governing.city;
    WriteRecordCells(district, cells);
    item.image = district;
    item.data = district;
  });
  SelectRow(List(), 0);
  FocusRow(List(), 0);
}

// Shared by Fill and WriteRow, so a row reads the same after a confirm as after a reload. Cells
// 0-2 are left alone, and `cells` must hold at least six strings. An owner that is not among the
// active forces gives a null name and shows as "无".
void DistrictsPage::WriteRecordCells(int district, std::span<std::string> cells) const {
  const ConstSaveDistrict record = std::as_const(context_.document).District(district);
  const std::string* owner = context_.activeForces.NameOfForce(record.Owner());
  cells[3] = owner ? std::string_view(*owner) : std::string_view("无");
  WriteNumberText(cells[4], static_cast<std::int32_t>(record.Troops()), 2);
  cells[5] = FacilityText(record.Facility());
}

// Rewrites only columns 3-5, since Confirm changes neither the district's name nor its governing
// city.
void DistrictsPage::WriteRow(int row, int district) {
  std::array<std::string, kDistrictCells> cells;
  WriteRecordCells(district, cells);
  for (int column = 3; column < kDistrictCells; ++column)
    SetListCellText(List(), row, column, std::move(cells[column]));
}

void DistrictsPage::ListNotify(const s9::ui::ListViewNotification& notification) {
  if (SortOrSelectionChange(List(), notification, sort_, DistrictColumnIsNumeric)) LoadFields();
}

void DistrictsPage::LoadFields() {
  const int row = NextFocusedRow(List(), -1);
  if (row < 0) return;
  const int district = static_cast<int>(ListRowData(List(), row));
  const ConstSaveDistrict record = std::as_const(context_.document).District(district);

  const DistrictsControls& c = controls_;

  ShowFieldEdits(FieldEdits(c), record);

  // ShownState may give no value; the state combo then keeps its current selection.
  if (const auto state = ShownState(record, context_.document.Variant()))
    ComboSelectData(c.state, *state);
  ComboSelectData(c.feature, ShownFeature(record));
  // The combo lists the active forces and "无", so an owner that is not active selects the entry
  // for 255.
  const bool ownerListed = context_.activeForces.NameOfForce(record.Owner()) != nullptr;
  ComboSelectData(c.owner, ownerListed ? record.Owner() : kNoForce);
  // The entry at the code's position: code 17 lands on "无", larger codes on nothing.
  ComboSelect(c.facility, record.Facility() == kNoFacility ? ComboFindData(c.facility, kNoFacility)
                                                           : record.Facility());

  const int city = record.GoverningCity();
  const bool known = city < kCityCount;
  SetControlText(
      c.province,
      known ? ProvinceNameTable().Name(static_cast<std::size_t>(CityProvince(city))) : "不详");
  SetControlText(c.city, known ? CityNameTable().Name(city) : "不详");
  SetControlText(c.name, DistrictNameTable().Name(district));
  c.buttons.SetEnabled(true);
}

// Changes only the edits; the record gets the values when Confirm runs.
void DistrictsPage::AllMaximum() {
  controls_.maximum.Apply();
}

// Takes the district from the selected row's data and writes through `record` into the document.
// WriteRow reads the document again, so it must follow the stores. The confirm button then stays
// disabled until LoadFields enables the group again.
void DistrictsPage::Confirm() {
  const int row = NextSelectedRow(List(), -1);
  if (row < 0) return;
  const int district = static_cast<int>(ListRowData(List(), row));
  const SaveDistrict record = context_.document.District(district);

  const DistrictsControls& c = controls_;

  // A disabled control leaves its field as it is.
  auto combo = [](const s9::ui::ComboBox& box) { return static_cast<int>(ComboSelectedData(box)); };

  if (c.state.Enabled()) StoreState(record, context_.document.Variant(), combo(c.state));
  if (c.feature.Enabled()) StoreFeature(record, combo(c.feature));
  if (c.owner.Enabled()) record.SetOwner(static_cast<std::uint32_t>(combo(c.owner)));
  if (c.facility.Enabled()) record.SetFacility(static_cast<std::uint32_t>(combo(c.facility)));

  WriteFieldEdits(FieldEdits(c), record);

  WriteRow(row, district);
  c.confirm.SetEnabled(false);
}

}  // namespace savewright
