/*
 * Lists the cities of the loaded save and edits one record at a time. Loading a document runs
 * Fill, which rebuilds the combos and rows; a selection change runs LoadFields, which copies the
 * record into the controls; Confirm copies the controls back and refreshes the row. Sorting can
 * move rows, so the city number travels in each row's data and is read from there, not from the
 * row index. The values themselves stay in the context's document.
 */
#include "save/pages/cities/CitiesPage.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "common/ui/Button.h"
#include "common/ui/ComboBox.h"
#include "save/document/NameTables.h"
#include "save/document/SaveDocument.h"
#include "save/document/SaveFields.h"
#include "save/pages/cities/CitiesLayout.h"
#include "save/pages/cities/PlaceState.h"
#include "save/shell/ActiveForceList.h"
#include "save/shell/ControlUtilities.h"
#include "save/shell/DialogUnits.h"
#include "save/shell/FieldChoices.h"
#include "save/shell/FieldEdits.h"
#include "save/shell/ForceEntries.h"

namespace savewright {
namespace {

constexpr s9::ui::Rect kPageSize = DialogRect(0, 0, 396, 313);
constexpr int kCityCount = 50;
// Province, name, owner, support, population, troops.
constexpr int kCityCells = 6;
// Owner value behind the "无" entry, both shown and stored.
constexpr int kNoForce = 255;

std::string_view ProvinceOfCity(int city) {
  return ProvinceNameTable().Name(static_cast<std::size_t>(CityProvince(city)));
}

// Fields print as signed 32-bit numbers, so 2^31 and more read negative.
void WriteSignedColumn(std::string& cell, std::uint32_t value) {
  // For example, 0xFFFFFFFF prints as -1.
  WriteNumberText(cell, static_cast<std::int32_t>(value), 2);
}

// The merchant byte's bit 0 means resident, else bit 1 visiting.
int ShownMerchant(std::uint8_t merchant) {
  // Bit 0 wins when both are set, so 3 shows as 1; higher bits are ignored, so 4 shows as 0.
  if (merchant & 1) return 1;
  if (merchant & 2) return 2;
  return 0;
}

// The tactic combo's value: the first of its tactics whose bit is set.
template <class Record>
int ShownTactic(const Record& city) {
  const auto bits = CityTacticBits();
  // The lowest index wins, not the lowest choice made last: with bits 10 and 23 both set, index 1
  // matches first and the result is 2. Bits outside the table are not looked at.
  for (std::size_t i = 0; i < bits.size(); ++i)
    if (city.TacticSetBit(bits[i])) return static_cast<int>(i) + 1;
  return 0;
}

// Only the bits the combo offers change; the others stay as read.
void StoreTactic(const SaveCity& city, std::int64_t value) {
  const auto bits = CityTacticBits();
  // At most one bit of the table is left set. Value 2 sets bit 10 and clears the other seven; 0,
  // or -1 for no selection, clears all eight.
  for (std::size_t i = 0; i < bits.size(); ++i)
    city.SetTacticSetBit(bits[i], value == static_cast<std::int64_t>(i) + 1);
}

// Each number edit with the field it shows and writes back.
std::array<FieldEdit, 12> FieldEdits(const CitiesControls& c) {
  namespace f = fields::city;
  // LoadFields and Confirm both use this pairing, so an edit is written to the same field it was
  // filled from.
  return {{{c.support, f::kSupport},
           {c.income, f::kIncome},
           {c.harvest, f::kHarvest},
           {c.maxIncome, f::kMaxIncome},
           {c.maxHarvest, f::kMaxHarvest},
           {c.durability, f::kDurability},
           {c.maxDurability, f::kMaxDurability},
           {c.population, f::kPopulation},
           {c.conscripts, f::kConscripts},
           {c.troops, f::kTroops},
           {c.wounded, f::kWounded},
           {c.morale, f::kMorale}}};
}

}  // namespace

CitiesPage::CitiesPage(PageContext& context)
    : SavePage(context, kDialogId, kPageSize.width, kPageSize.height, CitiesItems()),
      controls_(items_) {
  // The base class is built first with the item table, which is why controls_ can already be
  // resolved from items_ at this point.
  AddListColumns(List(), CityColumns());
  List().OnNotify = [this](const s9::ui::ListViewNotification& n) { ListNotify(n); };
  controls_.allMaximum.OnClick = [this] { AllMaximum(); };
  controls_.confirm.OnClick = [this] { Confirm(); };
  controls_.buttons.SetEnabled(false);
}

bool CitiesPage::FullCityRecords() const {
  const SaveDocument& document = context_.document;
  return document.Variant() == SaveVariant::Extended && document.Revision() == kFullCityRevision;
}

void CitiesPage::OnDocumentLoaded() {
  Fill();
}

// The order matters: combos are emptied before entries are added, and the entries must be in place
// before a row is selected, because LoadFields picks them by value.
void CitiesPage::Fill() {
  ClearList(List());
  const CitiesControls& c = controls_;
  for (s9::ui::ComboBox* combo : c.combos.All()) ComboClear(*combo);
  for (s9::ui::Edit* edit : c.edits.All()) SetControlText(*edit, "");
  SetControlText(c.name, "");

  const bool full = FullCityRecords();
  c.maxIncome.SetEnabled(full);
  c.maxHarvest.SetEnabled(full);

  AddValueRows(c.merchant, fields::city::kMerchant);
  AddComboEntries(c.state, CityStateEntries());
  AddComboEntries(c.feature, CityFeatureEntries());
  AddComboEntries(c.tactic, CityTacticEntries());
  AddForceEntriesAndNone(c.owner, context_.activeForces, kNoForce);

  // Each line goes in whole, into the storage the last fill left.
  List().RewriteItems(kCityCount, [this](int city, s9::ui::ListViewItem& item) {
    std::vector<std::string>& cells = item.cells;
    // The item may still hold a previous fill's strings; resizing keeps them for reuse, and all
    // six cells are then overwritten, so no old text remains.
    cells.resize(kCityCells);
    cells[0] = ProvinceOfCity(city);
    cells[1] = CityNameTable().Name(city);
    WriteRecordCells(city, cells);
    item.image = city;
    // This is the number that LoadFields and Confirm read back through ListRowData, whatever row
    // the city has been sorted to.
    item.data = city;
  });
  SelectRow(List(), 0);
  FocusRow(List(), 0);
}

void CitiesPage::WriteRecordCells(int city, std::span<std::string> cells) const {
  const ConstSaveCity record = std::as_const(context_.document).City(city);
  // Null means the owner is not among the active forces, and the cell then reads "无".
  const std::string* owner = context_.activeForces.NameOfForce(record.Owner());
  cells[2] = owner ? std::string_view(*owner) : std::string_view("无");
  WriteSignedColumn(cells[3], record.PublicSupport());
  WriteSignedColumn(cells[4], record.Population());
  WriteSignedColumn(cells[5], record.Troops());
}

void CitiesPage::WriteRow(int row, int city) {
  std::array<std::string, kCityCells> cells;
  WriteRecordCells(city, cells);
  // Cells 0 and 1 are left empty by WriteRecordCells, so starting at 2 keeps the province and name
  // in the list from being blanked.
  for (int column = 2; column < kCityCells; ++column)
    SetListCellText(List(), row, column, std::move(cells[column]));
}

void CitiesPage::ListNotify(const s9::ui::ListViewNotification& notification) {
  if (SortOrSelectionChange(List(), notification, sort_, CityColumnIsNumeric)) LoadFields();
}

void CitiesPage::LoadFields() {
  const int row = NextFocusedRow(List(), -1);
  // Without a focused row the controls keep what they show.
  if (row < 0) return;
  const int city = static_cast<int>(ListRowData(List(), row));
  const ConstSaveCity record = std::as_const(context_.document).City(city);

  const CitiesControls& c = controls_;

  ShowFieldEdits(FieldEdits(c), record);

  ComboSelectData(c.merchant, ShownMerchant(record.Merchant()));
  if (const auto state = ShownState(record, context_.document.Variant()))
    ComboSelectData(c.state, *state);
  ComboSelectData(c.feature, ShownFeature(record));
  ComboSelectData(c.tactic, ShownTactic(record));
  // An owner that is not listed has no combo entry of its own, so it is shown as kNoForce.
  const bool ownerListed = context_.activeForces.NameOfForce(record.Owner()) != nullptr;
  ComboSelectData(c.owner, ownerListed ? record.Owner() : kNoForce);

  SetControlText(c.name, CityNameTable().Name(city));
  SetControlText(c.province, ProvinceOfCity(city));
  // Also turns the confirm button back on after Confirm has switched it off.
  c.buttons.SetEnabled(true);
}

void CitiesPage::AllMaximum() {
  // Fills the edits only; the record is untouched until Confirm runs.
  controls_.maximum.Apply();
}

void CitiesPage::Confirm() {
  const int row = NextSelectedRow(List(), -1);
  if (row < 0) return;
  const int city = static_cast<int>(ListRowData(List(), row));
  const SaveCity record = context_.document.City(city);
  const SaveVariant variant = context_.document.Variant();

  const CitiesControls& c = controls_;

  // A disabled control leaves its field as it is.
  if (c.merchant.Enabled())
    record.SetMerchant(static_cast<std::uint32_t>(ComboSelectedData(c.merchant)));
  // On extended saves, battle (2) is stored as code 1 with the abnormal-state bit set, which
  // ShownState reads back as 2.
  if (c.state.Enabled()) StoreState(record, variant, static_cast<int>(ComboSelectedData(c.state)));
  if (c.feature.Enabled()) StoreFeature(record, static_cast<int>(ComboSelectedData(c.feature)));
  // Feature and tactic share one bit set, so each store changes just its own bits instead of
  // replacing the whole value.
  if (c.tactic.Enabled()) StoreTactic(record, ComboSelectedData(c.tactic));
  if (c.owner.Enabled()) record.SetOwner(static_cast<std::uint32_t>(ComboSelectedData(c.owner)));

  WriteFieldEdits(FieldEdits(c), record);

  // Has to follow all the writes, because the row's texts are read again from the document.
  WriteRow(row, city);
  // Stays off until LoadFields next shows a city.
  c.confirm.SetEnabled(false);
}

}  // namespace savewright
