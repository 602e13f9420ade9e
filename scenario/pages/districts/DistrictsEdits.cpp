// The districts page's write-through editors. Each writes the shown
// district's field into DistrictIndex and the document, then rebuilds its
// list line. Spin boxes write only while they have the focus; combos act
// when their list closes; the check boxes on every change of state.
#include "scenario/pages/MainForm.h"
#include "scenario/pages/PageEditing.h"
#include "scenario/pages/districts/DistrictItems.h"
#include "scenario/pages/districts/DistrictsPage.h"

namespace scenwright {
namespace {

constexpr std::uint16_t kNone = 0xFFFF;
constexpr std::uint8_t kRockfallYes = 128;

}  // namespace

bool DistrictsPage::CanEdit() const {
  return selected_ >= 0 && selected_ < kDistrictCount && form_.Document().Usable();
}

DistrictRecord& DistrictsPage::Selected() {
  return form_.Tables().DistrictIndex[selected_];
}

ScenDistrict DistrictsPage::SelectedDistrict() {
  return form_.Document().District(selected_);
}

void DistrictsPage::CbbDYCSCloseUp() {
  const int row = CbbDYCS.ItemIndex();
  if (!CanEdit() || row < 0) return;
  // Row 50 is no city, stored as the value 50.
  Selected().city = static_cast<std::uint8_t>(row);
  SelectedDistrict().SetCity(static_cast<std::uint8_t>(row));
  FormatDistrictLine(selected_);
}

void DistrictsPage::CbbDYSLCloseUp() {
  const int row = CbbDYSL.ItemIndex();
  if (!CanEdit() || row < 0) return;
  const bool none = row >= kForceCount;
  Selected().owner = none ? 255 : static_cast<std::uint8_t>(row);
  SelectedDistrict().SetOwner(none ? kNone : static_cast<std::uint16_t>(row));
  FormatDistrictLine(selected_);
}

void DistrictsPage::CbbDYJZCloseUp() {
  if (!CanEdit()) return;
  const int row = CbbDYJZ.ItemIndex();
  // Both ". ----" rows, and no row at all, mean no building.
  const bool none = row <= 0 || row > kLastBuildingKind;
  Selected().building = none ? 255 : static_cast<std::uint8_t>(row);
  SelectedDistrict().SetBuilding(none ? kNone : static_cast<std::uint16_t>(row));
  FormatDistrictLine(selected_);
}

void DistrictsPage::SeDYSJChange() {
  int value = 0;
  if (!FocusedSpinValue(SeDYSJ, CanEdit(), value)) return;
  Selected().garrison = static_cast<std::uint32_t>(value);
  // Three bytes; the fourth belongs to something else and stays.
  SelectedDistrict().SetGarrison(static_cast<std::uint32_t>(value));
  FormatDistrictLine(selected_);
}

void DistrictsPage::SeDYSJClick() {
  if (CanEdit() && SeDYSJ.Text().empty()) SeDYSJ.SetValue(0);
}

void DistrictsPage::U16Change(s9::ui::SpinEdit& spin, std::uint16_t DistrictRecord::*field,
                              DistrictSetter set) {
  int value = 0;
  if (!FocusedSpinValue(spin, CanEdit(), value)) return;
  Selected().*field = static_cast<std::uint16_t>(value);
  (SelectedDistrict().*set)(static_cast<std::uint16_t>(value));
  FormatDistrictLine(selected_);
}

void DistrictsPage::SeDYNJChange() {
  U16Change(SeDYNJ, &DistrictRecord::durability, &ScenDistrict::SetDurability);
}
void DistrictsPage::SeDYZBXChange() {
  U16Change(SeDYZBX, &DistrictRecord::x, &ScenDistrict::SetX);
}
void DistrictsPage::SeDYZBYChange() {
  U16Change(SeDYZBY, &DistrictRecord::y, &ScenDistrict::SetY);
}

void DistrictsPage::WriteRockfall(int d, bool yes) {
  const std::uint8_t value = yes ? kRockfallYes : 0;
  form_.Tables().DistrictIndex[d].rockfall = value;
  form_.Document().District(d).SetRockfall(value);
  FormatDistrictLine(d);
}

void DistrictsPage::WriteArchery(int d, bool yes) {
  const std::uint8_t value = yes ? 1 : 0;
  form_.Tables().DistrictIndex[d].archery = value;
  form_.Document().District(d).SetArchery(value);
  FormatDistrictLine(d);
}

void DistrictsPage::CheckBoxDyLSClick() {
  if (CanEdit()) WriteRockfall(selected_, CheckBoxDyLS.Checked());
}
void DistrictsPage::CheckBoxDYSTClick() {
  if (CanEdit()) WriteArchery(selected_, CheckBoxDYST.Checked());
}

void DistrictsPage::spdbtnDyApllyallClick() {
  if (!CanEdit()) return;
  for (int d = 0; d < kDistrictCount; ++d) WriteRockfall(d, CheckBoxDyLS.Checked());
  for (int d = 0; d < kDistrictCount; ++d) WriteArchery(d, CheckBoxDYST.Checked());
}

}  // namespace scenwright
