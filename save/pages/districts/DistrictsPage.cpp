#include "save/pages/districts/DistrictsPage.h"

#include <array>
#include <cstdint>
#include <utility>

#include "common/Format.h"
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
constexpr int kCityCount = 50;
constexpr int kNoForce = 255;
constexpr int kNoCity = 255;
constexpr int kNoFacility = 255;

// The list's texts for the governing city: its province and name, "无" for
// none, "不详" for a number no city has.
struct GoverningTexts {
  std::string province;
  std::string city;
};

GoverningTexts ListedGoverningCity(int city) {
  if (city == kNoCity) return {"无", "无"};
  if (city >= kCityCount) return {"不详", "不详"};
  return {std::string(ProvinceNameTable().Name(static_cast<std::size_t>(CityProvince(city)))),
          std::string(CityNameTable().Name(city))};
}

// Each number edit with the field it shows and writes back.
std::array<FieldEdit, 6> FieldEdits(const DistrictsControls& c) {
  namespace f = fields::district;
  return {{{c.x, f::kX},
           {c.y, f::kY},
           {c.durability, f::kDurability},
           {c.troops, f::kTroops},
           {c.wounded, f::kWounded},
           {c.morale, f::kMorale}}};
}

std::string FacilityText(int facility) {
  if (facility == kNoFacility) return "无";
  if (!FacilityNameTable().Contains(static_cast<std::size_t>(facility))) return "未知";
  return std::string(FacilityNameTable().Name(static_cast<std::size_t>(facility)));
}

}  // namespace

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

void DistrictsPage::Fill() {
  const DistrictsControls& c = controls_;
  for (s9::ui::ComboBox* combo : c.combos.All()) ComboClear(*combo);
  ClearList(List());
  for (s9::ui::Edit* edit : c.edits.All()) SetControlText(*edit, "");

  AddComboEntries(c.state, DistrictStateEntries());
  AddComboEntries(c.feature, DistrictFeatureEntries());
  AddForceEntriesAndNone(c.owner, context_.activeForces, kNoForce);
  s9::ui::ComboBox& facility = c.facility;
  const NameTable& facilities = FacilityNameTable();
  for (std::size_t code = 0; code < facilities.Count(); ++code)
    ComboAddEntry(facility, facility.Count(), static_cast<std::int64_t>(code),
                  std::string(facilities.Name(code)));
  ComboAddEntry(facility, facility.Count(), kNoFacility, "无");

  const SaveDocument& document = context_.document;
  for (int district = 0; district < kNamedDistricts; ++district) {
    SetListCell(List(), district, std::string(DistrictNameTable().Name(district)), 0, district);
    const GoverningTexts governing =
        ListedGoverningCity(document.District(district).GoverningCity());
    SetListCell(List(), district, governing.province, 1);
    SetListCell(List(), district, governing.city, 2);
    WriteRow(district, district);
  }
  SelectRow(List(), 0);
  FocusRow(List(), 0);
}

void DistrictsPage::WriteRow(int row, int district) {
  const ConstSaveDistrict record = std::as_const(context_.document).District(district);
  const std::string* owner = context_.activeForces.NameOfForce(record.Owner());
  SetListCellText(List(), row, 3, owner ? *owner : "无");
  SetListCellText(List(), row, 4, s9::Format("%2d", static_cast<std::int32_t>(record.Troops())));
  SetListCellText(List(), row, 5, FacilityText(record.Facility()));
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

  if (const auto state = ShownState(record, context_.document.Variant()))
    ComboSelectData(c.state, *state);
  ComboSelectData(c.feature, ShownFeature(record));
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

void DistrictsPage::AllMaximum() {
  controls_.maximum.Apply();
}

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
