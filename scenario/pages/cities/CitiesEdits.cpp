// The cities page's write-through editors. Each writes the shown city's
// field into CityIndex and the document, and rebuilds its list line where
// the field shows there. Spin boxes write only while they have the focus;
// the three check boxes write on every change of state.
#include "scenario/pages/MainForm.h"
#include "scenario/pages/PageEditing.h"
#include "scenario/pages/cities/CitiesPage.h"

namespace scenwright {
namespace {

// The list line and the check box compare against this exact value, so the flag is stored as 0x80
// and not as 1 like the other two.
constexpr std::uint8_t kRockfallYes = 0x80;
// Document form of "no owner"; the one-byte owner in CityIndex uses 255 for the same state.
constexpr std::uint16_t kNoOwner = 0xFFFF;

}  // namespace

// Current() and CurrentCity() index with current_ unchecked, so each handler asks this first. It
// fails while current_ is -1, that is until a city is clicked.
bool CitiesPage::CanEdit() const {
  return current_ >= 0 && current_ < kCityCount && form_.Document().Usable();
}

// Returns a reference, so an assignment changes the very record from which FormatCityLine builds
// the list line.
CityRecord& CitiesPage::Current() {
  return form_.Tables().CityIndex[current_];
}

ScenCity CitiesPage::CurrentCity() {
  return form_.Document().City(current_);
}

// The member pointer names the field in CityIndex and the setter its counterpart in the document,
// which keeps both copies equal. The table is written before the line is rebuilt because
// FormatCityLine reads the table. Pass line as true just for fields that CityLineText prints.
void CitiesPage::U24Change(s9::ui::SpinEdit& spin, std::uint32_t CityRecord::*field, CitySetter set,
                           bool line) {
  int value = 0;
  // Without the focus condition, the SetValue calls in ListBoxCSClick would count as edits and be
  // written back.
  if (!FocusedSpinValue(spin, CanEdit(), value)) return;
  Current().*field = static_cast<std::uint32_t>(value);
  (CurrentCity().*set)(static_cast<std::uint32_t>(value));
  if (line) FormatCityLine(current_);
}

// Same path as U24Change for fields held in 16 bits. The layout limits these boxes to 9999 at
// most, so the cast drops nothing within that range.
void CitiesPage::U16Change(s9::ui::SpinEdit& spin, std::uint16_t CityRecord::*field, CitySetter set,
                           bool line) {
  int value = 0;
  if (!FocusedSpinValue(spin, CanEdit(), value)) return;
  Current().*field = static_cast<std::uint16_t>(value);
  (CurrentCity().*set)(static_cast<std::uint16_t>(value));
  if (line) FormatCityLine(current_);
}

void CitiesPage::CbbCSSLCloseUp() {
  const int row = CbbCSSL.ItemIndex();
  // A row of -1 means nothing is chosen and leaves the owner as it was.
  if (!CanEdit() || row < 0) return;
  const bool none = row >= kForceCount;
  // Rows below kForceCount are force numbers: row 3 stores 3 here and 3 in the document, while the
  // last row stores 255 here and FFFF there.
  Current().owner = none ? 255 : static_cast<std::uint8_t>(row);
  // The game reads both bytes: none is FF FF, a force is (f, 0).
  CurrentCity().SetOwner(none ? kNoOwner : static_cast<std::uint16_t>(row));
  FormatCityLine(current_);
}

// The row is the province number itself. The last row, "----", is stored as its own number, with
// no separate value for "none" as the owner has.
void CitiesPage::CbbCSZYCloseUp() {
  const int row = CbbCSZY.ItemIndex();
  if (!CanEdit() || row < 0) return;
  Current().province = static_cast<std::uint16_t>(row);
  CurrentCity().SetProvince(static_cast<std::uint8_t>(row));
  FormatCityLine(current_);
}

void CitiesPage::SeCSPMChange() {
  U24Change(SeCSPM, &CityRecord::population, &ScenCity::SetPopulation, true);
}
void CitiesPage::SeCSBYChange() {
  U24Change(SeCSBY, &CityRecord::conscripts, &ScenCity::SetConscripts, false);
}
void CitiesPage::SeCSSBChange() {
  U24Change(SeCSSB, &CityRecord::troops, &ScenCity::SetTroops, true);
}
void CitiesPage::SeCSMXChange() {
  U16Change(SeCSMX, &CityRecord::support, &ScenCity::SetSupport, false);
}
// The list prints the limits of income, harvest and durability, not the current values, so the
// three limit editors rebuild the line and their partners do not.
void CitiesPage::SeCSSYmaxChange() {
  U16Change(SeCSSYmax, &CityRecord::incomeLimit, &ScenCity::SetIncomeLimit, true);
}
void CitiesPage::SeCSSHmaxChange() {
  U16Change(SeCSSHmax, &CityRecord::harvestLimit, &ScenCity::SetHarvestLimit, true);
}
void CitiesPage::SeCSSYnowChange() {
  U16Change(SeCSSYnow, &CityRecord::income, &ScenCity::SetIncome, false);
}
void CitiesPage::SeCSSHnowChange() {
  U16Change(SeCSSHnow, &CityRecord::harvest, &ScenCity::SetHarvest, false);
}
void CitiesPage::SeCSNJnowChange() {
  U16Change(SeCSNJnow, &CityRecord::durability, &ScenCity::SetDurability, false);
}
void CitiesPage::SeCSNJmaxChange() {
  U16Change(SeCSNJmax, &CityRecord::durabilityLimit, &ScenCity::SetDurabilityLimit, true);
}
void CitiesPage::SeCSZBxChange() {
  U16Change(SeCSZBx, &CityRecord::x, &ScenCity::SetX, false);
}
void CitiesPage::SeCSZByChange() {
  U16Change(SeCSZBy, &CityRecord::y, &ScenCity::SetY, false);
}
void CitiesPage::secszbzChange() {
  U16Change(secszbz, &CityRecord::terrain, &ScenCity::SetTerrain, false);
}

// Takes the city as an argument so that one box and the apply-to-all button share it; the caller
// must pass a valid index.
void CitiesPage::WriteRockfall(int c, bool yes) {
  const std::uint8_t value = yes ? kRockfallYes : 0;
  form_.Tables().CityIndex[c].rockfall = value;
  form_.Document().City(c).SetRockfall(value);
  FormatCityLine(c);
}

// The city line has no archery column, so nothing is rebuilt here.
void CitiesPage::WriteArchery(int c, bool yes) {
  const std::uint8_t value = yes ? 1 : 0;
  form_.Tables().CityIndex[c].archery = value;
  form_.Document().City(c).SetArchery(value);
}

void CitiesPage::WriteMerchant(int c, bool yes) {
  const std::uint8_t value = yes ? 1 : 0;
  form_.Tables().CityIndex[c].merchant = value;
  // The game keeps the flag twice; the view writes both.
  form_.Document().City(c).SetMerchant(value);
  FormatCityLine(c);
}

// Also runs when ListBoxCSClick changes the box, which is why current_ must already be the new
// city by then.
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
  // A city must be shown even though all are written, because the boxes hold that city's flags as
  // the starting point.
  if (!CanEdit()) return;
  // An unchecked box clears its flag in every city.
  for (int c = 0; c < kCityCount; ++c) {
    WriteRockfall(c, CheckBoxCSLS.Checked());
    WriteArchery(c, CheckBoxCSST.Checked());
    WriteMerchant(c, CheckBoxCSSr.Checked());
  }
}

}  // namespace scenwright
