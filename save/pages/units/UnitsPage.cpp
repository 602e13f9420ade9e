/*
 * Lists the units that have an owner and an order from 20 to 52, shows the focused one in the
 * controls below the list, and writes those controls back into the selected one's record. Fill
 * collects the unit members, picks the listed units, writes the rows and refills the combos;
 * ListNotify then leads to LoadFields, and the confirm button to Confirm. A row carries its unit
 * number as item data, and LoadFields and Confirm go from row to record through that number, not
 * through the row's position. The record cells come from one writer, so a row redrawn after
 * Confirm reads as it would after a new Fill.
 */
#include "save/pages/units/UnitsPage.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "common/ui/CheckBox.h"
#include "common/ui/ComboBox.h"
#include "save/document/NameTables.h"
#include "save/document/SaveDocument.h"
#include "save/document/SaveFields.h"
#include "save/pages/units/UnitMembers.h"
#include "save/pages/units/UnitPlaces.h"
#include "save/pages/units/UnitsLayout.h"
#include "save/shell/ActiveForceList.h"
#include "save/shell/ControlUtilities.h"
#include "save/shell/DialogUnits.h"
#include "save/shell/FieldChoices.h"
#include "save/shell/FieldEdits.h"
#include "save/shell/ForceEntries.h"

namespace savewright {
namespace {

constexpr s9::ui::Rect kPageSize = DialogRect(0, 0, 396, 313);
constexpr int kFirstListedOrder = 20, kLastListedOrder = 52;
// Orders 20 and 21 keep a unit in the list but have no entry in the order combo, so LoadFields
// shows "无" for them.
constexpr int kFirstOfferedOrder = 22;
constexpr int kNoForce = 255;
constexpr int kNone = 255;

bool Listed(const ConstSaveUnit& unit) {
  return unit.Owner() != kNoForce && unit.Order() >= kFirstListedOrder &&
         unit.Order() <= kLastListedOrder;
}

std::string_view KindText(const ConstSaveUnit& unit) {
  // The looked-up name is dereferenced without a test, so kSingle has to name both 0 and 1.
  return *s9::NameOfValue(fields::unit::kSingle, unit.SingleOfficer() ? 1 : 0);
}

// The entries of the combos whose lists never change, made once.
struct FixedRows {
  std::vector<s9::ui::ComboRow> places, orders, formations, ships;
  std::vector<std::string> placeTexts;
};

const FixedRows& UnitFixedRows() {
  // Built on the first call, when the name tables are first needed, and shared by later fills; the
  // rows must therefore not depend on the loaded save.
  static const FixedRows rows = [] {
    FixedRows r;
    // The texts are completed before a row is made from them: a later push_back could move the
    // strings, which matters if a row refers to its text instead of copying it.
    for (int code = 0; code <= kLastDistrictPlace; ++code)
      r.placeTexts.push_back(UnitPlaceText(code));
    for (int code = 0; code <= kLastDistrictPlace; ++code)
      r.places.push_back({r.placeTexts[code], code});
    r.places.push_back({"无", kNone});
    for (int code = kFirstOfferedOrder; code <= kLastListedOrder; ++code)
      r.orders.push_back({CommandNameTable().Name(code), code});
    r.orders.push_back({"无", kNone});
    for (int code = 0; code <= kLastFormation; ++code)
      r.formations.push_back({FormationNameTable().Name(code), code});
    r.formations.push_back({"无", kNone});
    for (int code = kFirstShip; code <= kLastShip; ++code)
      r.ships.push_back({FormationNameTable().Name(code), code});
    r.ships.push_back({"无", kNone});
    return r;
  }();
  return rows;
}

// Each number edit with the field it shows and writes back, in the order the
// confirm writes them.
std::array<FieldEdit, 4> FieldEdits(const UnitsControls& c) {
  namespace f = fields::unit;
  // LoadFields and Confirm both go through this table, so an edit added here is shown and written
  // back without further code.
  return {{{c.arrival, f::kArrival},
           {c.morale, f::kMorale},
           {c.troops, f::kTroops},
           {c.wounded, f::kWounded}}};
}

}  // namespace

// The base class is built first, so items_ is ready when controls_ resolves its handles from it.
UnitsPage::UnitsPage(PageContext& context)
    : SavePage(context, kDialogId, kPageSize.width, kPageSize.height, UnitsItems()),
      controls_(items_) {
  const UnitsControls& c = controls_;
  AddListColumns(List(), UnitColumns());
  List().OnNotify = [this](const s9::ui::ListViewNotification& n) { ListNotify(n); };
  // A target number has meaning only together with its type, so choosing another type replaces the
  // list of numbers and leaves none selected.
  c.targetType.OnSelect = [this] {
    BuildTargetList(controls_.target, static_cast<int>(ComboSelectedData(controls_.targetType)));
  };
  c.objectType.OnSelect = [this] {
    BuildTargetList(controls_.object, static_cast<int>(ComboSelectedData(controls_.objectType)));
  };
  c.allMaximum.OnClick = [this] { AllMaximum(); };
  c.confirm.OnClick = [this] { Confirm(); };
  // The unit's kind is shown, never written.
  c.kind.SetEnabled(false);
  // The buttons stay off until LoadFields has shown a record.
  c.buttons.SetEnabled(false);
}

void UnitsPage::OnDocumentLoaded() {
  Fill();
}

void UnitsPage::Fill() {
  ClearList(List());
  // FillCombos adds rows to what a combo holds, so without this clearing a second load would list
  // the entries twice.
  for (s9::ui::ComboBox* combo : controls_.combos.All()) ComboClear(*combo);
  for (s9::ui::Edit* edit : controls_.edits.All()) SetControlText(*edit, "");
  SetControlText(controls_.name, "");
  unitNames_.clear();

  const SaveDocument& document = context_.document;
  // Must come before the loop below, which names a unit after the leader found here. The result is
  // indexed by unit number, not by row.
  CollectUnitMembers(document, members_);
  for (int unit = 0; unit < kListedUnitCount; ++unit)
    if (Listed(document.Unit(unit)))
      unitNames_.push_back({unit, UnitName(document, members_[unit].leader)});
  const auto writeLine = [&](int row, s9::ui::ListViewItem& item) {
    const int unit = unitNames_[row].unit;
    const std::vector<int>& crew = members_[unit].members;
    std::vector<std::string>& cells = item.cells;
    // The member columns follow the seven fixed ones, so a crew of three gives 7 + 3 = 10 cells.
    // The resize also drops surplus cells when the reused line belonged to a larger crew.
    cells.resize(kUnitFirstMemberColumn + crew.size());
    WriteNumberText(cells[0], unit);
    cells[1] = unitNames_[row].name;
    cells[2] = KindText(document.Unit(unit));
    WriteRecordCells(unit, cells);
    for (std::size_t i = 0; i < crew.size(); ++i)
      WriteNumberText(cells[kUnitFirstMemberColumn + i], crew[i]);
    item.image = row;
    item.data = unit;
  };
  // Each line goes in whole, into the storage the last fill left.
  List().RewriteItems(static_cast<int>(unitNames_.size()), writeLine);
  // The combos need their entries before a row gets the focus: LoadFields selects entries by their
  // data and would find none in an empty combo.
  FillCombos();
  SelectRow(List(), 0);
  // LoadFields looks for the focused row, so selecting the row is not enough to show its record.
  FocusRow(List(), 0);
}

void UnitsPage::FillCombos() {
  const UnitsControls& c = controls_;
  AddValueRows(c.kind, fields::unit::kSingle);
  AddValueRows(c.status, fields::unit::kStatus);
  AddValueRows(c.targetType, fields::unit::kTargetType);
  AddValueRows(c.objectType, fields::unit::kObjectType);

  // Unlike the fixed rows below, the forces come from the loaded save and are added afresh on each
  // fill.
  AddForceEntriesAndNone(c.force, context_.activeForces, kNoForce);

  const FixedRows& fixed = UnitFixedRows();
  c.place.AddRows(fixed.places);
  c.order.AddRows(fixed.orders);
  c.formation.AddRows(fixed.formations);
  c.ships.AddRows(fixed.ships);
}

// `cells` must reach at least to index 6; the cells before 3 are left untouched.
void UnitsPage::WriteRecordCells(int unit, std::span<std::string> cells) const {
  const ConstSaveUnit record = std::as_const(context_.document).Unit(unit);
  const std::string* owner = context_.activeForces.NameOfForce(record.Owner());
  // An owner without a ruler is not in the active list and reads "无" here, although the record
  // still holds its number.
  cells[3] = owner ? std::string_view(*owner) : std::string_view("无");
  cells[4] = UnitPlaceText(record.Place());
  cells[5] = OrderText(record.Order());
  WriteNumberText(cells[6], static_cast<std::int32_t>(record.Troops()), 2);
}

void UnitsPage::WriteRow(int row, int unit) {
  std::array<std::string, kUnitFirstMemberColumn> cells;
  WriteRecordCells(unit, cells);
  // Starts at 3 because the earlier cells of this array are empty, and because SetListCell would
  // insert a new row if it were given column 0.
  for (int column = 3; column < kUnitFirstMemberColumn; ++column)
    SetListCell(List(), row, std::move(cells[column]), column);
}

void UnitsPage::ListNotify(const s9::ui::ListViewNotification& notification) {
  if (SortOrSelectionChange(List(), notification, sort_, UnitColumnIsNumeric)) LoadFields();
}

void UnitsPage::LoadFields() {
  const int row = NextFocusedRow(List(), -1);
  // Without a focused row the controls keep what they last showed.
  if (row < 0) return;
  const int unit = static_cast<int>(ListRowData(List(), row));
  const ConstSaveUnit record = std::as_const(context_.document).Unit(unit);
  const UnitsControls& c = controls_;

  ShowFieldEdits(FieldEdits(c), record);

  ComboSelect(c.kind, record.SingleOfficer() ? 1 : 0);
  // Codes 9-254 select nothing.
  ComboSelectData(c.status, record.Status());
  // Box n stands for bit n: a value of 5 (binary 101) checks boxes 0 and 2 and clears the others.
  for (std::size_t bit = 0; bit < c.extraOrders.Size(); ++bit)
    c.extraOrders[bit].SetChecked((record.ExtraOrders() >> bit) & 1);
  ComboSelectData(c.targetType, ShownTargetType(record.TargetType()));
  ComboSelectData(c.objectType, ShownTargetType(record.ObjectType()));
  const bool forceListed = context_.activeForces.NameOfForce(record.Owner()) != nullptr;
  // The combo has entries just for listed forces, so an owner that is not listed is shown as the
  // none entry instead of leaving the combo blank.
  ComboSelectData(c.force, forceListed ? record.Owner() : kNoForce);
  // Places 187-249 select nothing.
  ComboSelectData(c.place, record.Place() >= kUnitFirstNoPlace ? kNone : record.Place());
  const int order = record.Order();
  // Order 22 selects its own entry, while 21 or 53 selects "无".
  ComboSelectData(c.order,
                  order >= kFirstOfferedOrder && order <= kLastListedOrder ? order : kNone);
  const int formation = record.Formation();
  ComboSelectData(c.formation, formation <= kLastFormation ? formation : kNone);
  const int ships = record.Ships();
  // Ships and formations take their names from one table but occupy separate code ranges, so this
  // one needs a lower bound as well.
  ComboSelectData(c.ships, ships >= kFirstShip && ships <= kLastShip ? ships : kNone);

  // Searched by unit number because unitNames_ keeps the order of the fill, which the rows need
  // not keep once the list is sorted.
  for (const NamedUnit& named : unitNames_)
    if (named.unit == unit) SetControlText(c.name, named.name);

  // The list is built before the number is selected, since building leaves nothing selected. The
  // record's own type is passed, not the one ShownTargetType gives the type combo.
  BuildTargetList(c.target, record.TargetType());
  ComboSelectData(c.target, record.Target());
  BuildTargetList(c.object, record.ObjectType());
  ComboSelectData(c.object, record.Object());
  c.buttons.SetEnabled(true);
}

// Changes the controls alone; the record gets the values when Confirm runs.
void UnitsPage::AllMaximum() {
  controls_.maximum.Apply();
}

void UnitsPage::Confirm() {
  const int row = NextSelectedRow(List(), -1);
  if (row < 0) return;
  const int unit = static_cast<int>(ListRowData(List(), row));
  // The setters act on the document through this handle, so no step is needed to store the record
  // afterwards.
  const SaveUnit record = context_.document.Unit(unit);

  const UnitsControls& c = controls_;

  // A disabled control leaves its field as it is; the kind combo always is.
  auto combo = [](const s9::ui::ComboBox& box) {
    return static_cast<std::uint32_t>(ComboSelectedData(box));
  };

  if (c.status.Enabled()) record.SetStatus(combo(c.status));
  if (c.order.Enabled()) record.SetOrder(combo(c.order));
  if (c.formation.Enabled()) record.SetFormation(combo(c.formation));
  if (c.ships.Enabled()) record.SetShips(combo(c.ships));
  if (c.targetType.Enabled()) record.SetTargetType(combo(c.targetType));
  if (c.target.Enabled()) record.SetTarget(combo(c.target));
  if (c.objectType.Enabled()) record.SetObjectType(combo(c.objectType));
  if (c.object.Enabled()) record.SetObject(combo(c.object));

  // Gathers the boxes the way LoadFields spread them: boxes 0 and 2 checked give 1 | 4 = 5.
  std::uint32_t extraOrders = 0;
  for (std::size_t bit = 0; bit < c.extraOrders.Size(); ++bit)
    if (c.extraOrders[bit].Checked()) extraOrders |= 1u << bit;
  record.SetExtraOrders(extraOrders);

  WriteFieldEdits(FieldEdits(c), record);

  // Reads the record again after the setters have run, so the row shows what was stored and not
  // what was typed.
  WriteRow(row, unit);
  c.confirm.SetEnabled(false);
}

}  // namespace savewright
