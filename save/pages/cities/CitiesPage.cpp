#include "save/pages/cities/CitiesPage.h"

#include <cstdint>
#include <utility>

#include "common/Format.h"
#include "common/ui/Button.h"
#include "common/ui/ComboBox.h"
#include "save/document/NameTables.h"
#include "save/document/SaveDocument.h"
#include "save/pages/cities/CitiesLayout.h"
#include "save/pages/cities/PlaceState.h"
#include "save/shell/ActiveForceList.h"
#include "save/shell/ControlUtilities.h"
#include "save/shell/DialogUnits.h"
#include "save/shell/ForceEntries.h"

namespace savewright {
namespace {

constexpr s9::ui::Rect kPageSize = DialogRect(0, 0, 396, 313);
constexpr int kCityCount = 50;
constexpr int kNoForce = 255;

constexpr int kEdits[] = {kCitySupportEdit,       kCityIncomeEdit,     kCityHarvestEdit,
                          kCityMaxIncomeEdit,     kCityMaxHarvestEdit, kCityDurabilityEdit,
                          kCityMaxDurabilityEdit, kCityPopulationEdit, kCityConscriptsEdit,
                          kCityTroopsEdit,        kCityWoundedEdit,    kCityMoraleEdit};
constexpr int kCombos[] = {kCityMerchantCombo, kCityStateCombo, kCityFeatureCombo, kCityTacticCombo,
                           kCityOwnerCombo};
constexpr int kButtons[] = {kCityAllMaximumButton, kCityConfirmButton};

std::string ProvinceOfCity(int city) {
  return std::string(ProvinceNameTable().Name(static_cast<std::size_t>(CityProvince(city))));
}

// Fields print as signed 32-bit numbers, so 2^31 and more read negative.
std::string SignedColumn(std::uint32_t value) {
  return s9::Format("%2d", static_cast<std::int32_t>(value));
}

// The merchant byte's bit 0 means resident, else bit 1 visiting.
int ShownMerchant(std::uint8_t merchant) {
  if (merchant & 1) return 1;
  if (merchant & 2) return 2;
  return 0;
}

// The tactic combo's value: the first of its tactics whose bit is set.
template <class Record>
int ShownTactic(const Record& city) {
  const auto bits = CityTacticBits();
  for (std::size_t i = 0; i < bits.size(); ++i)
    if (city.TacticSetBit(bits[i])) return static_cast<int>(i) + 1;
  return 0;
}

// Only the bits the combo offers change; the others stay as read.
void StoreTactic(const SaveCity& city, std::int64_t value) {
  const auto bits = CityTacticBits();
  for (std::size_t i = 0; i < bits.size(); ++i)
    city.SetTacticSetBit(bits[i], value == static_cast<std::int64_t>(i) + 1);
}

}  // namespace

CitiesPage::CitiesPage(PageContext& context)
    : SavePage(context, kDialogId, kPageSize.width, kPageSize.height, CitiesItems()),
      list_(items_.Get<s9::ui::ListView>(kCityList)) {
  AddListColumns(List(), CityColumns());
  List().OnNotify = [this](const s9::ui::ListViewNotification& n) { ListNotify(n); };
  items_.Get(kCityAllMaximumButton).OnClick = [this] { AllMaximum(); };
  items_.Get(kCityConfirmButton).OnClick = [this] { Confirm(); };
  EnableControls(items_, kButtons, false);
}

bool CitiesPage::FullCityRecords() const {
  const SaveDocument& document = context_.document;
  return document.Variant() == SaveVariant::Extended && document.Revision() == kFullCityRevision;
}

void CitiesPage::OnDocumentLoaded() {
  Fill();
}

void CitiesPage::Fill() {
  ClearList(List());
  for (int id : kCombos) ComboClear(items_.Get<s9::ui::ComboBox>(id));
  for (int id : kEdits) SetControlText(items_.Get(id), "");
  SetControlText(items_.Get(kCityNameText), "");

  const bool full = FullCityRecords();
  items_.Get(kCityMaxIncomeEdit).SetEnabled(full);
  items_.Get(kCityMaxHarvestEdit).SetEnabled(full);

  AddComboEntries(items_.Get<s9::ui::ComboBox>(kCityMerchantCombo), CityMerchantEntries());
  AddComboEntries(items_.Get<s9::ui::ComboBox>(kCityStateCombo), CityStateEntries());
  AddComboEntries(items_.Get<s9::ui::ComboBox>(kCityFeatureCombo), CityFeatureEntries());
  AddComboEntries(items_.Get<s9::ui::ComboBox>(kCityTacticCombo), CityTacticEntries());
  AddForceEntriesAndNone(items_.Get<s9::ui::ComboBox>(kCityOwnerCombo), context_.activeForces,
                         kNoForce);

  for (int city = 0; city < kCityCount; ++city) {
    SetListCell(List(), city, ProvinceOfCity(city), 0, city);
    SetListCell(List(), city, std::string(CityNameTable().Name(city)), 1);
    WriteRow(city, city);
  }
  SelectRow(List(), 0);
  FocusRow(List(), 0);
}

void CitiesPage::WriteRow(int row, int city) {
  const ConstSaveCity record = std::as_const(context_.document).City(city);
  const std::string* owner = context_.activeForces.NameOfForce(record.Owner());
  SetListCellText(List(), row, 2, owner ? *owner : "无");
  SetListCellText(List(), row, 3, SignedColumn(record.PublicSupport()));
  SetListCellText(List(), row, 4, SignedColumn(record.Population()));
  SetListCellText(List(), row, 5, SignedColumn(record.Troops()));
}

void CitiesPage::ListNotify(const s9::ui::ListViewNotification& notification) {
  if (SortOrSelectionChange(List(), notification, sort_, CityColumnIsNumeric)) LoadFields();
}

void CitiesPage::LoadFields() {
  const int row = NextFocusedRow(List(), -1);
  if (row < 0) return;
  const int city = static_cast<int>(ListRowData(List(), row));
  const ConstSaveCity record = std::as_const(context_.document).City(city);

  SetNumberText(items_.Get(kCitySupportEdit), record.PublicSupport());
  SetNumberText(items_.Get(kCityIncomeEdit), record.Income());
  SetNumberText(items_.Get(kCityHarvestEdit), record.Harvest());
  SetNumberText(items_.Get(kCityMaxIncomeEdit), record.MaxIncome());
  SetNumberText(items_.Get(kCityMaxHarvestEdit), record.MaxHarvest());
  SetNumberText(items_.Get(kCityDurabilityEdit), record.Durability());
  SetNumberText(items_.Get(kCityMaxDurabilityEdit), record.MaxDurability());
  SetNumberText(items_.Get(kCityPopulationEdit), record.Population());
  SetNumberText(items_.Get(kCityConscriptsEdit), record.Conscripts());
  SetNumberText(items_.Get(kCityTroopsEdit), record.Troops());
  SetNumberText(items_.Get(kCityWoundedEdit), record.Wounded());
  SetNumberText(items_.Get(kCityMoraleEdit), record.Morale());

  ComboSelectData(items_.Get<s9::ui::ComboBox>(kCityMerchantCombo),
                  ShownMerchant(record.Merchant()));
  if (const auto state = ShownState(record, context_.document.Variant()))
    ComboSelectData(items_.Get<s9::ui::ComboBox>(kCityStateCombo), *state);
  ComboSelectData(items_.Get<s9::ui::ComboBox>(kCityFeatureCombo), ShownFeature(record));
  ComboSelectData(items_.Get<s9::ui::ComboBox>(kCityTacticCombo), ShownTactic(record));
  const bool ownerListed = context_.activeForces.NameOfForce(record.Owner()) != nullptr;
  ComboSelectData(items_.Get<s9::ui::ComboBox>(kCityOwnerCombo),
                  ownerListed ? record.Owner() : kNoForce);

  SetControlText(items_.Get(kCityNameText), CityNameTable().Name(city));
  SetControlText(items_.Get(kCityProvinceText), ProvinceOfCity(city));
  EnableControls(items_, kButtons, true);
}

void CitiesPage::AllMaximum() {
  items_.ApplyPresets(CityMaximumPresets());
}

void CitiesPage::Confirm() {
  const int row = NextSelectedRow(List(), -1);
  if (row < 0) return;
  const int city = static_cast<int>(ListRowData(List(), row));
  const SaveCity record = context_.document.City(city);
  const SaveVariant variant = context_.document.Variant();

  // A disabled control leaves its field as it is.
  auto enabled = [this](int id) { return items_.Get(id).Enabled(); };
  auto combo = [this](int id) { return ComboSelectedData(items_.Get<s9::ui::ComboBox>(id)); };
  auto number = [this](int id) { return GetControlBits(items_.Get(id)); };

  if (enabled(kCityMerchantCombo))
    record.SetMerchant(static_cast<std::uint32_t>(combo(kCityMerchantCombo)));
  if (enabled(kCityStateCombo))
    StoreState(record, variant, static_cast<int>(combo(kCityStateCombo)));
  if (enabled(kCityFeatureCombo)) StoreFeature(record, static_cast<int>(combo(kCityFeatureCombo)));
  if (enabled(kCityTacticCombo)) StoreTactic(record, combo(kCityTacticCombo));
  if (enabled(kCityOwnerCombo)) record.SetOwner(static_cast<std::uint32_t>(combo(kCityOwnerCombo)));

  if (enabled(kCitySupportEdit)) record.SetPublicSupport(number(kCitySupportEdit));
  if (enabled(kCityIncomeEdit)) record.SetIncome(number(kCityIncomeEdit));
  if (enabled(kCityHarvestEdit)) record.SetHarvest(number(kCityHarvestEdit));
  if (enabled(kCityMaxIncomeEdit)) record.SetMaxIncome(number(kCityMaxIncomeEdit));
  if (enabled(kCityMaxHarvestEdit)) record.SetMaxHarvest(number(kCityMaxHarvestEdit));
  if (enabled(kCityDurabilityEdit)) record.SetDurability(number(kCityDurabilityEdit));
  if (enabled(kCityMaxDurabilityEdit)) record.SetMaxDurability(number(kCityMaxDurabilityEdit));
  if (enabled(kCityPopulationEdit)) record.SetPopulation(number(kCityPopulationEdit));
  if (enabled(kCityConscriptsEdit)) record.SetConscripts(number(kCityConscriptsEdit));
  if (enabled(kCityTroopsEdit)) record.SetTroops(number(kCityTroopsEdit));
  if (enabled(kCityWoundedEdit)) record.SetWounded(number(kCityWoundedEdit));
  if (enabled(kCityMoraleEdit)) record.SetMorale(number(kCityMoraleEdit));

  WriteRow(row, city);
  items_.Get(kCityConfirmButton).SetEnabled(false);
}

}  // namespace savewright
