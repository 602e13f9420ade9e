#include "save/pages/districts/DistrictsPage.h"

#include <cstdint>
#include <utility>

#include "common/Format.h"
#include "common/ui/ComboBox.h"
#include "save/document/NameTables.h"
#include "save/document/SaveDocument.h"
#include "save/pages/cities/PlaceState.h"
#include "save/pages/districts/DistrictsLayout.h"
#include "save/shell/ActiveForceList.h"
#include "save/shell/ControlUtilities.h"
#include "save/shell/DialogUnits.h"
#include "save/shell/ForceEntries.h"

namespace savewright {
namespace {

constexpr s9::ui::Rect kPageSize = DialogRect(0, 0, 396, 313);
constexpr int kNamedDistricts = 137;
constexpr int kCityCount = 50;
constexpr int kNoForce = 255;
constexpr int kNoCity = 255;
constexpr int kNoFacility = 255;

constexpr int kEdits[] = {kDistrictXEdit,      kDistrictYEdit,       kDistrictDurabilityEdit,
                          kDistrictTroopsEdit, kDistrictWoundedEdit, kDistrictMoraleEdit};
constexpr int kCombos[] = {kDistrictStateCombo, kDistrictFeatureCombo, kDistrictFacilityCombo,
                           kDistrictOwnerCombo};
constexpr int kButtons[] = {kDistrictAllMaximumButton, kDistrictConfirmButton};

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

std::string FacilityText(int facility) {
  if (facility == kNoFacility) return "无";
  if (!FacilityNameTable().Contains(static_cast<std::size_t>(facility))) return "未知";
  return std::string(FacilityNameTable().Name(static_cast<std::size_t>(facility)));
}

}  // namespace

DistrictsPage::DistrictsPage(PageContext& context)
    : SavePage(context, kDialogId, kPageSize.width, kPageSize.height, DistrictsItems()),
      list_(items_.Get<s9::ui::ListView>(kDistrictList)) {
  AddListColumns(List(), DistrictColumns());
  List().OnNotify = [this](const s9::ui::ListViewNotification& n) { ListNotify(n); };
  items_.Get(kDistrictAllMaximumButton).OnClick = [this] { AllMaximum(); };
  items_.Get(kDistrictConfirmButton).OnClick = [this] { Confirm(); };
  EnableControls(items_, kButtons, false);
}

void DistrictsPage::OnDocumentLoaded() {
  Fill();
}

void DistrictsPage::Fill() {
  for (int id : kCombos) ComboClear(items_.Get<s9::ui::ComboBox>(id));
  ClearList(List());
  for (int id : kEdits) SetControlText(items_.Get(id), "");

  AddComboEntries(items_.Get<s9::ui::ComboBox>(kDistrictStateCombo), DistrictStateEntries());
  AddComboEntries(items_.Get<s9::ui::ComboBox>(kDistrictFeatureCombo), DistrictFeatureEntries());
  AddForceEntriesAndNone(items_.Get<s9::ui::ComboBox>(kDistrictOwnerCombo), context_.activeForces,
                         kNoForce);
  auto& facility = items_.Get<s9::ui::ComboBox>(kDistrictFacilityCombo);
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

  SetNumberText(items_.Get(kDistrictXEdit), record.MapX());
  SetNumberText(items_.Get(kDistrictYEdit), record.MapY());
  SetNumberText(items_.Get(kDistrictDurabilityEdit), record.Durability());
  SetNumberText(items_.Get(kDistrictTroopsEdit), record.Troops());
  SetNumberText(items_.Get(kDistrictWoundedEdit), record.Wounded());
  SetNumberText(items_.Get(kDistrictMoraleEdit), record.Morale());

  if (const auto state = ShownState(record, context_.document.Variant()))
    ComboSelectData(items_.Get<s9::ui::ComboBox>(kDistrictStateCombo), *state);
  ComboSelectData(items_.Get<s9::ui::ComboBox>(kDistrictFeatureCombo), ShownFeature(record));
  const bool ownerListed = context_.activeForces.NameOfForce(record.Owner()) != nullptr;
  ComboSelectData(items_.Get<s9::ui::ComboBox>(kDistrictOwnerCombo),
                  ownerListed ? record.Owner() : kNoForce);
  // The entry at the code's position: code 17 lands on "无", larger codes on nothing.
  auto& facility = items_.Get<s9::ui::ComboBox>(kDistrictFacilityCombo);
  ComboSelect(facility, record.Facility() == kNoFacility ? ComboFindData(facility, kNoFacility)
                                                         : record.Facility());

  const int city = record.GoverningCity();
  const bool known = city < kCityCount;
  SetControlText(
      items_.Get(kDistrictProvinceText),
      known ? ProvinceNameTable().Name(static_cast<std::size_t>(CityProvince(city))) : "不详");
  SetControlText(items_.Get(kDistrictCityText), known ? CityNameTable().Name(city) : "不详");
  SetControlText(items_.Get(kDistrictNameText), DistrictNameTable().Name(district));
  EnableControls(items_, kButtons, true);
}

void DistrictsPage::AllMaximum() {
  items_.ApplyPresets(DistrictMaximumPresets());
}

void DistrictsPage::Confirm() {
  const int row = NextSelectedRow(List(), -1);
  if (row < 0) return;
  const int district = static_cast<int>(ListRowData(List(), row));
  const SaveDistrict record = context_.document.District(district);

  // A disabled control leaves its field as it is.
  auto enabled = [this](int id) { return items_.Get(id).Enabled(); };
  auto combo = [this](int id) {
    return static_cast<int>(ComboSelectedData(items_.Get<s9::ui::ComboBox>(id)));
  };
  auto number = [this](int id) { return GetControlBits(items_.Get(id)); };

  if (enabled(kDistrictStateCombo))
    StoreState(record, context_.document.Variant(), combo(kDistrictStateCombo));
  if (enabled(kDistrictFeatureCombo)) StoreFeature(record, combo(kDistrictFeatureCombo));
  if (enabled(kDistrictOwnerCombo))
    record.SetOwner(static_cast<std::uint32_t>(combo(kDistrictOwnerCombo)));
  if (enabled(kDistrictFacilityCombo))
    record.SetFacility(static_cast<std::uint32_t>(combo(kDistrictFacilityCombo)));

  if (enabled(kDistrictXEdit)) record.SetMapX(number(kDistrictXEdit));
  if (enabled(kDistrictYEdit)) record.SetMapY(number(kDistrictYEdit));
  if (enabled(kDistrictDurabilityEdit)) record.SetDurability(number(kDistrictDurabilityEdit));
  if (enabled(kDistrictTroopsEdit)) record.SetTroops(number(kDistrictTroopsEdit));
  if (enabled(kDistrictWoundedEdit)) record.SetWounded(number(kDistrictWoundedEdit));
  if (enabled(kDistrictMoraleEdit)) record.SetMorale(number(kDistrictMoraleEdit));

  WriteRow(row, district);
  items_.Get(kDistrictConfirmButton).SetEnabled(false);
}

}  // namespace savewright
