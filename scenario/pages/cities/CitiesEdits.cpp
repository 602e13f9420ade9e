// The cities page's write-through editors. Each writes the shown city's
// field into CityIndex and the document, and rebuilds its list line where
// the field shows there. Spin boxes write only while they have the focus;
// the three check boxes write on every change of state.
#include "scenario/pages/MainForm.h"
#include "scenario/pages/PageEditing.h"
#include "scenario/pages/cities/CitiesPage.h"

namespace scenwright {
namespace {

constexpr std::uint8_t kRockfallYes = 0x80;
constexpr std::uint16_t kNoOwner = 0xFFFF;

}  // namespace

bool CitiesPage::CanEdit() const {
  return current_ >= 0 && current_ < kCityCount && form_.Document().Usable();
}

CityRecord& CitiesPage::Current() {
  return form_.Tables().CityIndex[current_];
}

std::size_t CitiesPage::CurrentEntry() const {
  return kCityBlock.Entry(current_);
}

void CitiesPage::U24Change(s9::ui::SpinEdit& spin, std::uint32_t CityRecord::*field,
                           std::size_t offset, bool line) {
  int value = 0;
  if (!FocusedSpinValue(spin, CanEdit(), value)) return;
  Current().*field = static_cast<std::uint32_t>(value);
  form_.Document().SetU24(CurrentEntry() + offset, static_cast<std::uint32_t>(value));
  if (line) FormatCityLine(current_);
}

void CitiesPage::U16Change(s9::ui::SpinEdit& spin, std::uint16_t CityRecord::*field,
                           std::size_t offset, bool line) {
  int value = 0;
  if (!FocusedSpinValue(spin, CanEdit(), value)) return;
  Current().*field = static_cast<std::uint16_t>(value);
  form_.Document().SetU16(CurrentEntry() + offset, static_cast<std::uint16_t>(value));
  if (line) FormatCityLine(current_);
}

void CitiesPage::CbbCSSLCloseUp() {
  const int row = CbbCSSL.ItemIndex();
  if (!CanEdit() || row < 0) return;
  const bool none = row >= kForceCount;
  Current().owner = none ? 255 : static_cast<std::uint8_t>(row);
  // The game reads both bytes: none is FF FF, a force is (f, 0).
  form_.Document().SetU16(CurrentEntry() + city::kOwner,
                          none ? kNoOwner : static_cast<std::uint16_t>(row));
  FormatCityLine(current_);
}

void CitiesPage::CbbCSZYCloseUp() {
  const int row = CbbCSZY.ItemIndex();
  if (!CanEdit() || row < 0) return;
  Current().province = static_cast<std::uint16_t>(row);
  form_.Document().SetU8(CurrentEntry() + city::kProvince, static_cast<std::uint8_t>(row));
  FormatCityLine(current_);
}

void CitiesPage::SeCSPMChange() {
  U24Change(SeCSPM, &CityRecord::population, city::kPopulation, true);
}
void CitiesPage::SeCSBYChange() {
  U24Change(SeCSBY, &CityRecord::conscripts, city::kConscripts, false);
}
void CitiesPage::SeCSSBChange() {
  U24Change(SeCSSB, &CityRecord::troops, city::kTroops, true);
}
void CitiesPage::SeCSMXChange() {
  U16Change(SeCSMX, &CityRecord::support, city::kSupport, false);
}
void CitiesPage::SeCSSYmaxChange() {
  U16Change(SeCSSYmax, &CityRecord::incomeLimit, city::kIncomeLimit, true);
}
void CitiesPage::SeCSSHmaxChange() {
  U16Change(SeCSSHmax, &CityRecord::harvestLimit, city::kHarvestLimit, true);
}
void CitiesPage::SeCSSYnowChange() {
  U16Change(SeCSSYnow, &CityRecord::income, city::kIncome, false);
}
void CitiesPage::SeCSSHnowChange() {
  U16Change(SeCSSHnow, &CityRecord::harvest, city::kHarvest, false);
}
void CitiesPage::SeCSNJnowChange() {
  U16Change(SeCSNJnow, &CityRecord::durability, city::kDurability, false);
}
void CitiesPage::SeCSNJmaxChange() {
  U16Change(SeCSNJmax, &CityRecord::durabilityLimit, city::kDurabilityLimit, true);
}
void CitiesPage::SeCSZBxChange() {
  U16Change(SeCSZBx, &CityRecord::x, city::kX, false);
}
void CitiesPage::SeCSZByChange() {
  U16Change(SeCSZBy, &CityRecord::y, city::kY, false);
}
void CitiesPage::secszbzChange() {
  U16Change(secszbz, &CityRecord::terrain, city::kTerrain, false);
}

void CitiesPage::WriteRockfall(int c, bool yes) {
  const std::uint8_t value = yes ? kRockfallYes : 0;
  form_.Tables().CityIndex[c].rockfall = value;
  form_.Document().SetU8(kCityBlock.Entry(c) + city::kRockfall, value);
  FormatCityLine(c);
}

void CitiesPage::WriteArchery(int c, bool yes) {
  const std::uint8_t value = yes ? 1 : 0;
  form_.Tables().CityIndex[c].archery = value;
  form_.Document().SetU8(kCityBlock.Entry(c) + city::kArchery, value);
}

void CitiesPage::WriteMerchant(int c, bool yes) {
  const std::uint8_t value = yes ? 1 : 0;
  form_.Tables().CityIndex[c].merchant = value;
  // The game keeps the flag twice; both bytes always agree.
  form_.Document().SetU8(kCityBlock.Entry(c) + city::kMerchant, value);
  form_.Document().SetU8(kCityBlock.Entry(c) + city::kMerchant + 1, value);
  FormatCityLine(c);
}

void CitiesPage::CheckBoxCSLSClick() {
  if (CanEdit()) WriteRockfall(current_, CheckBoxCSLS.Checked());
}
void CitiesPage::CheckBoxCSSrClick() {
  if (CanEdit()) WriteMerchant(current_, CheckBoxCSSr.Checked());
}
void CitiesPage::CheckBoxCSSTClick() {
  if (CanEdit()) WriteArchery(current_, CheckBoxCSST.Checked());
}

void CitiesPage::SpdbtnCSallClick() {
  if (!CanEdit()) return;
  // An unchecked box clears its flag in every city.
  for (int c = 0; c < kCityCount; ++c) {
    WriteRockfall(c, CheckBoxCSLS.Checked());
    WriteArchery(c, CheckBoxCSST.Checked());
    WriteMerchant(c, CheckBoxCSSr.Checked());
  }
}

}  // namespace scenwright
