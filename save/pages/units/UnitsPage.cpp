#include "save/pages/units/UnitsPage.h"

#include <cstdint>
#include <utility>

#include "common/Format.h"
#include "common/ui/CheckBox.h"
#include "common/ui/ComboBox.h"
#include "save/document/NameTables.h"
#include "save/document/SaveDocument.h"
#include "save/pages/units/UnitMembers.h"
#include "save/pages/units/UnitPlaces.h"
#include "save/pages/units/UnitsLayout.h"
#include "save/shell/ActiveForceList.h"
#include "save/shell/ControlUtilities.h"
#include "save/shell/DialogUnits.h"
#include "save/shell/ForceEntries.h"

namespace savewright {
namespace {

constexpr s9::ui::Rect kPageSize = DialogRect(0, 0, 396, 313);
constexpr int kFirstListedOrder = 20, kLastListedOrder = 52;
constexpr int kFirstOfferedOrder = 22;
constexpr int kNoForce = 255;
constexpr int kNone = 255;

constexpr int kEdits[] = {kUnitArrivalEdit, kUnitTroopsEdit, kUnitWoundedEdit, kUnitMoraleEdit};
constexpr int kCombos[] = {kUnitKindCombo,      kUnitStatusCombo,     kUnitTargetTypeCombo,
                           kUnitTargetCombo,    kUnitObjectTypeCombo, kUnitObjectCombo,
                           kUnitForceCombo,     kUnitPlaceCombo,      kUnitOrderCombo,
                           kUnitFormationCombo, kUnitShipsCombo};
constexpr int kButtons[] = {kUnitAllMaximumButton, kUnitConfirmButton};

bool Listed(const ConstSaveUnit& unit) {
  return unit.Owner() != kNoForce && unit.Order() >= kFirstListedOrder &&
         unit.Order() <= kLastListedOrder;
}

std::string KindText(const ConstSaveUnit& unit) {
  return unit.SingleOfficer() ? "单人行动" : "部队行动";
}

}  // namespace

UnitsPage::UnitsPage(PageContext& context)
    : SavePage(context, kDialogId, kPageSize.width, kPageSize.height, UnitsItems()),
      list_(items_.Get<s9::ui::ListView>(kUnitList)) {
  AddListColumns(List(), UnitColumns());
  List().OnNotify = [this](const s9::ui::ListViewNotification& n) { ListNotify(n); };
  auto& targetType = items_.Get<s9::ui::ComboBox>(kUnitTargetTypeCombo);
  targetType.OnSelect = [this, &targetType] {
    BuildTargetList(kUnitTargetCombo, static_cast<int>(ComboSelectedData(targetType)));
  };
  auto& objectType = items_.Get<s9::ui::ComboBox>(kUnitObjectTypeCombo);
  objectType.OnSelect = [this, &objectType] {
    BuildTargetList(kUnitObjectCombo, static_cast<int>(ComboSelectedData(objectType)));
  };
  items_.Get(kUnitAllMaximumButton).OnClick = [this] { AllMaximum(); };
  items_.Get(kUnitConfirmButton).OnClick = [this] { Confirm(); };
  // The unit's kind is shown, never written.
  items_.Get(kUnitKindCombo).SetEnabled(false);
  EnableControls(items_, kButtons, false);
}

void UnitsPage::OnDocumentLoaded() {
  Fill();
}

void UnitsPage::Fill() {
  ClearList(List());
  for (int id : kCombos) ComboClear(items_.Get<s9::ui::ComboBox>(id));
  for (int id : kEdits) SetControlText(items_.Get(id), "");
  SetControlText(items_.Get(kUnitNameText), "");
  unitNames_.clear();

  const SaveDocument& document = context_.document;
  const std::vector<UnitMembers> members = CollectUnitMembers(document);
  for (int unit = 0; unit < kListedUnitCount; ++unit) {
    const ConstSaveUnit record = document.Unit(unit);
    if (!Listed(record)) continue;
    const int row = List().Count();
    const UnitMembers& crew = members[unit];
    unitNames_.push_back({unit, UnitName(document, crew.leader)});
    SetListCell(List(), row, s9::Format("%d", unit), 0, unit);
    SetListCell(List(), row, unitNames_.back().name, 1);
    SetListCell(List(), row, KindText(record), 2);
    WriteRow(row, unit);
    for (std::size_t i = 0; i < crew.members.size(); ++i)
      SetListCell(List(), row, s9::Format("%d", crew.members[i]),
                  kUnitFirstMemberColumn + static_cast<int>(i));
  }
  FillCombos();
  SelectRow(List(), 0);
  FocusRow(List(), 0);
}

void UnitsPage::FillCombos() {
  AddComboEntries(items_.Get<s9::ui::ComboBox>(kUnitKindCombo), UnitKindEntries());
  AddComboEntries(items_.Get<s9::ui::ComboBox>(kUnitStatusCombo), UnitStatusEntries());
  AddComboEntries(items_.Get<s9::ui::ComboBox>(kUnitTargetTypeCombo), UnitTargetTypeEntries());
  AddComboEntries(items_.Get<s9::ui::ComboBox>(kUnitObjectTypeCombo), UnitTargetTypeEntries());

  AddForceEntriesAndNone(items_.Get<s9::ui::ComboBox>(kUnitForceCombo), context_.activeForces,
                         kNoForce);

  auto& place = items_.Get<s9::ui::ComboBox>(kUnitPlaceCombo);
  for (int code = 0; code <= kLastDistrictPlace; ++code)
    ComboAddEntry(place, place.Count(), code, UnitPlaceText(code));
  ComboAddEntry(place, place.Count(), kNone, "无");

  auto& order = items_.Get<s9::ui::ComboBox>(kUnitOrderCombo);
  for (int code = kFirstOfferedOrder; code <= kLastListedOrder; ++code)
    ComboAddEntry(order, order.Count(), code, std::string(CommandNameTable().Name(code)));
  ComboAddEntry(order, order.Count(), kNone, "无");

  auto& formation = items_.Get<s9::ui::ComboBox>(kUnitFormationCombo);
  for (int code = 0; code <= kLastFormation; ++code)
    ComboAddEntry(formation, formation.Count(), code, std::string(FormationNameTable().Name(code)));
  ComboAddEntry(formation, formation.Count(), kNone, "无");

  auto& ships = items_.Get<s9::ui::ComboBox>(kUnitShipsCombo);
  for (int code = kFirstShip; code <= kLastShip; ++code)
    ComboAddEntry(ships, ships.Count(), code, std::string(FormationNameTable().Name(code)));
  ComboAddEntry(ships, ships.Count(), kNone, "无");
}

void UnitsPage::WriteRow(int row, int unit) {
  const ConstSaveUnit record = std::as_const(context_.document).Unit(unit);
  const std::string* owner = context_.activeForces.NameOfForce(record.Owner());
  SetListCell(List(), row, owner ? *owner : "无", 3);
  SetListCell(List(), row, UnitPlaceText(record.Place()), 4);
  SetListCell(List(), row, OrderText(record.Order()), 5);
  SetListCell(List(), row, s9::Format("%2d", static_cast<std::int32_t>(record.Troops())), 6);
}

void UnitsPage::ListNotify(const s9::ui::ListViewNotification& notification) {
  if (SortOrSelectionChange(List(), notification, sort_, UnitColumnIsNumeric)) LoadFields();
}

void UnitsPage::LoadFields() {
  const int row = NextFocusedRow(List(), -1);
  if (row < 0) return;
  const int unit = static_cast<int>(ListRowData(List(), row));
  const ConstSaveUnit record = std::as_const(context_.document).Unit(unit);
  auto combo = [this](int id) -> s9::ui::ComboBox& { return items_.Get<s9::ui::ComboBox>(id); };

  SetNumberText(items_.Get(kUnitArrivalEdit), record.Arrival());
  SetNumberText(items_.Get(kUnitTroopsEdit), record.Troops());
  SetNumberText(items_.Get(kUnitWoundedEdit), record.Wounded());
  SetNumberText(items_.Get(kUnitMoraleEdit), record.Morale());

  ComboSelect(combo(kUnitKindCombo), record.SingleOfficer() ? 1 : 0);
  // Codes 9-254 select nothing.
  ComboSelectData(combo(kUnitStatusCombo), record.Status());
  for (std::size_t bit = 0; bit < std::size(kUnitExtraOrderBoxes); ++bit)
    items_.Get<s9::ui::CheckBox>(kUnitExtraOrderBoxes[bit])
        .SetChecked((record.ExtraOrders() >> bit) & 1);
  ComboSelectData(combo(kUnitTargetTypeCombo), ShownTargetType(record.TargetType()));
  ComboSelectData(combo(kUnitObjectTypeCombo), ShownTargetType(record.ObjectType()));
  const bool forceListed = context_.activeForces.NameOfForce(record.Owner()) != nullptr;
  ComboSelectData(combo(kUnitForceCombo), forceListed ? record.Owner() : kNoForce);
  // Places 187-249 select nothing.
  ComboSelectData(combo(kUnitPlaceCombo),
                  record.Place() >= kUnitFirstNoPlace ? kNone : record.Place());
  const int order = record.Order();
  ComboSelectData(combo(kUnitOrderCombo),
                  order >= kFirstOfferedOrder && order <= kLastListedOrder ? order : kNone);
  const int formation = record.Formation();
  ComboSelectData(combo(kUnitFormationCombo), formation <= kLastFormation ? formation : kNone);
  const int ships = record.Ships();
  ComboSelectData(combo(kUnitShipsCombo),
                  ships >= kFirstShip && ships <= kLastShip ? ships : kNone);

  for (const NamedUnit& named : unitNames_)
    if (named.unit == unit) SetControlText(items_.Get(kUnitNameText), named.name);

  BuildTargetList(kUnitTargetCombo, record.TargetType());
  ComboSelectData(combo(kUnitTargetCombo), record.Target());
  BuildTargetList(kUnitObjectCombo, record.ObjectType());
  ComboSelectData(combo(kUnitObjectCombo), record.Object());
  EnableControls(items_, kButtons, true);
}

void UnitsPage::AllMaximum() {
  items_.ApplyPresets(UnitMaximumPresets());
}

void UnitsPage::Confirm() {
  const int row = NextSelectedRow(List(), -1);
  if (row < 0) return;
  const int unit = static_cast<int>(ListRowData(List(), row));
  const SaveUnit record = context_.document.Unit(unit);

  // A disabled control leaves its field as it is; the kind combo always is.
  auto enabled = [this](int id) { return items_.Get(id).Enabled(); };
  auto combo = [this](int id) {
    return static_cast<std::uint32_t>(ComboSelectedData(items_.Get<s9::ui::ComboBox>(id)));
  };
  auto number = [this](int id) { return GetControlBits(items_.Get(id)); };

  if (enabled(kUnitStatusCombo)) record.SetStatus(combo(kUnitStatusCombo));
  if (enabled(kUnitOrderCombo)) record.SetOrder(combo(kUnitOrderCombo));
  if (enabled(kUnitFormationCombo)) record.SetFormation(combo(kUnitFormationCombo));
  if (enabled(kUnitShipsCombo)) record.SetShips(combo(kUnitShipsCombo));
  if (enabled(kUnitTargetTypeCombo)) record.SetTargetType(combo(kUnitTargetTypeCombo));
  if (enabled(kUnitTargetCombo)) record.SetTarget(combo(kUnitTargetCombo));
  if (enabled(kUnitObjectTypeCombo)) record.SetObjectType(combo(kUnitObjectTypeCombo));
  if (enabled(kUnitObjectCombo)) record.SetObject(combo(kUnitObjectCombo));

  std::uint32_t extraOrders = 0;
  for (std::size_t bit = 0; bit < std::size(kUnitExtraOrderBoxes); ++bit) {
    const auto& box = items_.Get<s9::ui::CheckBox>(kUnitExtraOrderBoxes[bit]);
    if (box.Checked()) extraOrders |= 1u << bit;
  }
  record.SetExtraOrders(extraOrders);

  if (enabled(kUnitArrivalEdit)) record.SetArrival(number(kUnitArrivalEdit));
  if (enabled(kUnitMoraleEdit)) record.SetMorale(number(kUnitMoraleEdit));
  if (enabled(kUnitTroopsEdit)) record.SetTroops(number(kUnitTroopsEdit));
  if (enabled(kUnitWoundedEdit)) record.SetWounded(number(kUnitWoundedEdit));

  WriteRow(row, unit);
  items_.Get(kUnitConfirmButton).SetEnabled(false);
}

}  // namespace savewright
