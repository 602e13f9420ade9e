/*
 * Shows the save's treasures as list rows and edits one of them through combos and edit boxes.
 * Fill writes the rows and combo lists once a document is loaded; a selection change goes through
 * ListNotify to LoadFields, which copies the record into the controls, and Confirm copies the
 * controls back and rewrites the row. The treasure number travels as the row's data, because
 * sorting separates it from the row index. Numbers from 100 on also have a name and a description
 * in the document, reached as the number minus 100.
 */
#include "save/pages/treasures/TreasuresPage.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "common/Format.h"
#include "common/Gbk.h"
#include "common/ui/ComboBox.h"
#include "save/document/NameTables.h"
#include "save/document/OfficerDisplayName.h"
#include "save/document/SaveDocument.h"
#include "save/document/SaveFields.h"
#include "save/document/TextConversion.h"
#include "save/pages/treasures/TreasuresLayout.h"
#include "save/pages/units/OfficerChoices.h"
#include "save/shell/ControlUtilities.h"
#include "save/shell/DialogUnits.h"
#include "save/shell/FieldChoices.h"
#include "save/shell/FieldEdits.h"

namespace savewright {
namespace {

constexpr s9::ui::Rect kPageSize = DialogRect(0, 0, 396, 313);
constexpr int kTreasureCount = 120;
// Name, kind, ability, owner.
constexpr int kTreasureCells = 4;
// Below 100 a name comes from the fixed table and cannot be edited; 100-119 are the new treasures,
// so treasure 105 is new treasure 5.
constexpr int kFirstNewTreasure = 100;
// The data value of the "无" entry, written to the record as it is when that entry is confirmed.
constexpr int kNoOwner = 65535;
// Kinds 0-12 select their own entry; 13 and above share the "未知" entry.
constexpr int kUnknownKind = 13;
constexpr int kUnknownTactic = 255;
constexpr int kOfferedTactics = 31;
// Places count the cities first and the districts after them: 50 cities make 0-49, and 50-186 are
// districts 0-136.
constexpr int kLastPlace = 186;
constexpr int kLastPicture = 99;
constexpr int kLastUnearthed = 2;
// What a new treasure's texts may take in the game, in GBK (= BIG5) bytes.
constexpr std::size_t kNameLimit = 12;
constexpr std::size_t kDescriptionLimit = 86;

// A negative kind becomes a huge size_t in the cast, so the one table check covers both ends of
// the range.
std::string_view KindText(int kind) {
  const NameTable& kinds = TreasureKindNameTable();
  return kinds.Contains(static_cast<std::size_t>(kind)) ? kinds.Name(kind) : "未知";
}

// The entries of the combos whose lists never change, made once.
struct FixedRows {
  std::vector<s9::ui::ComboRow> kinds, tactics, places, pictures;
  std::vector<std::string> pictureTexts;
};

// The rows are built on the first call and the same object is returned afterwards, so the
// reference stays valid and later fills cost no formatting.
const FixedRows& TreasureFixedRows() {
  static const FixedRows rows = [] {
    FixedRows r;
    const NameTable& kinds = TreasureKindNameTable();
    for (std::size_t k = 0; k < kinds.Count(); ++k)
      r.kinds.push_back({kinds.Name(k), static_cast<std::int64_t>(k)});
    r.kinds.push_back({"未知", kUnknownKind});
    for (int t = 0; t < kOfferedTactics; ++t) r.tactics.push_back({TacticNameTable().Name(t), t});
    r.tactics.push_back({"未知", kUnknownTactic});
    const NameTable& cities = CityNameTable();
    for (std::size_t city = 0; city < cities.Count(); ++city)
      r.places.push_back({cities.Name(city), static_cast<std::int64_t>(city)});
    const NameTable& districts = DistrictNameTable();
    // A district's value continues after the last city: with 50 cities, district 3 gets 53. Row
    // index and value therefore agree, which LoadFields needs when it selects a place by index.
    for (std::size_t district = 0; district < districts.Count(); ++district)
      r.places.push_back(
          {districts.Name(district), static_cast<std::int64_t>(cities.Count() + district)});
    for (int n = 0; n <= kLastPicture; ++n)
      r.pictureTexts.push_back(
          s9::Format("%d(%s)", n, std::string(TreasureNameTable().Name(n)).c_str()));
    // A second loop, because adding to pictureTexts can move its strings; rows are made only once
    // the texts have their final place, so a row that merely refers to its text stays valid.
    for (int n = 0; n <= kLastPicture; ++n) r.pictures.push_back({r.pictureTexts[n], n});
    return r;
  }();
  return rows;
}

// Each number edit with the field it shows and writes back.
std::array<FieldEdit, 2> FieldEdits(const TreasuresControls& c) {
  namespace f = fields::treasure;
  return {{{c.ability, f::kAbility}, {c.loyalty, f::kLoyalty}}};
}

}  // namespace

// The base class is built before controls_, so items_ already holds the dialog's controls when the
// handles are resolved. Confirm starts disabled and is enabled by LoadFields, once there is a
// record to write to.
TreasuresPage::TreasuresPage(PageContext& context)
    : SavePage(context, kDialogId, kPageSize.width, kPageSize.height, TreasuresItems()),
      controls_(items_) {
  const TreasuresControls& c = controls_;
  AddListColumns(List(), TreasureColumns());
  List().OnNotify = [this](const s9::ui::ListViewNotification& n) { ListNotify(n); };
  c.confirm.OnClick = [this] { Confirm(); };
  c.giveAll.OnClick = [this] { GiveTreasures(false); };
  c.giveOwnerless.OnClick = [this] { GiveTreasures(true); };
  c.exportFile.OnClick = [this] { Export(); };
  c.importFile.OnClick = [this] { Import(); };
  c.confirm.SetEnabled(false);
}

void TreasuresPage::OnDocumentLoaded() {
  Fill();
}

void TreasuresPage::Fill() {
  ClearList(List());
  const TreasuresControls& c = controls_;
  SetControlText(c.ability, "");
  SetControlText(c.newName, "");
  SetControlText(c.newDescription, "");
  SetControlText(c.name, "");

  // Each line goes in whole, into the storage the last fill left.
  List().RewriteItems(kTreasureCount, [this](int treasure, s9::ui::ListViewItem& item) {
    item.cells.resize(kTreasureCells);
    item.cells[0] = TreasureName(treasure);
    WriteRecordCells(treasure, item.cells);
    item.image = treasure;
    item.data = treasure;
  });
  // The combo lists come before the selection, so that LoadFields finds the entries it selects.
  FillCombos();
  SelectRow(List(), 0);
  FocusRow(List(), 0);
}

// Every combo's list is set whole, as a clear and its adds would leave it;
// the entries that come out as they were stay untouched.
void TreasuresPage::FillCombos() {
  const TreasuresControls& c = controls_;
  std::vector<s9::ui::ComboRow>& owners = ownerRows_;
  // Clearing keeps the vector's capacity, so the next fill can reuse the memory.
  owners.clear();
  // The choices leave out empty slots, so an entry's position can differ from its officer number;
  // the number goes along as data and is what gets selected and stored.
  for (int officer : OfficerChoices(context_.document))
    owners.push_back({context_.officerNames[officer], officer});
  owners.push_back({"无", kNoOwner});
  c.owner.SetRows(owners);
  owners.clear();

  const FixedRows& fixed = TreasureFixedRows();
  c.kind.SetRows(fixed.kinds);
  ComboClear(c.unearthed);
  AddValueRows(c.unearthed, fields::treasure::kUnearthed);
  c.tactic.SetRows(fixed.tactics);
  c.place.SetRows(fixed.places);
  c.picture.SetRows(fixed.pictures);
}

std::string TreasuresPage::TreasureName(int treasure) const {
  if (treasure < kFirstNewTreasure) return std::string(TreasureNameTable().Name(treasure));
  return Big5ToUtf8(context_.document.NewTreasure(treasure - kFirstNewTreasure).NameBig5());
}

// Soldiers read "[士兵%2d]" here, which for their three-digit numbers is the
// display name itself.
std::string TreasuresPage::OwnerText(int owner) const {
  // The check must come first: a number at or beyond the officer count, such as the one for no
  // owner, has no officer record to take a name from.
  if (owner >= context_.document.OfficerCount()) return "未知";
  return OfficerDisplayName(context_.document, owner);
}

// Scans the rows by their data, since a sort may have put a treasure anywhere in the list.
int TreasuresPage::RowOfTreasure(int treasure) const {
  for (int row = 0; row < List().Count(); ++row)
    if (ListRowData(List(), row) == treasure) return row;
  return -1;
}

// Leaves cells[0] alone, so the span must hold four cells although only 1-3 are written. Fill and
// WriteRow both use it, which keeps a fresh row and an updated one alike.
void TreasuresPage::WriteRecordCells(int treasure, std::span<std::string> cells) const {
  const ConstSaveTreasure record = std::as_const(context_.document).Treasure(treasure);
  cells[1] = KindText(record.Kind());
  WriteNumberText(cells[2], record.Ability());
  cells[3] = OwnerText(record.Owner());
}

void TreasuresPage::WriteRow(int row, int treasure, bool withName) {
  if (withName) SetListCellText(List(), row, 0, TreasureName(treasure));
  std::array<std::string, kTreasureCells> cells;
  WriteRecordCells(treasure, cells);
  for (int column = 1; column < kTreasureCells; ++column)
    SetListCell(List(), row, std::move(cells[column]), column);
}

// sort_ outlives the call and so carries the sort state from one notification to the next. The
// numeric test puts ability 9 before 10, where a text comparison would put "10" first.
void TreasuresPage::ListNotify(const s9::ui::ListViewNotification& notification) {
  if (SortOrSelectionChange(List(), notification, sort_, TreasureColumnIsNumeric)) LoadFields();
}

// Copies the focused row's record into the controls and changes nothing when no row has the focus.
// Stored numbers without an entry of their own are mapped to a fallback before selecting.
void TreasuresPage::LoadFields() {
  const int row = NextFocusedRow(List(), -1);
  if (row < 0) return;
  const int treasure = static_cast<int>(ListRowData(List(), row));
  const ConstSaveTreasure record = std::as_const(context_.document).Treasure(treasure);
  const bool isNew = treasure >= kFirstNewTreasure;
  const TreasuresControls& c = controls_;

  // Confirm skips disabled controls, so this also decides whether the two texts can be written.
  c.newName.SetEnabled(isNew);
  c.newDescription.SetEnabled(isNew);
  ShowFieldEdits(FieldEdits(c), record);

  const int owner = record.Owner();
  // Numbers that name no officer all show as "无", whatever the exact stored value.
  ComboSelectData(c.owner, owner >= context_.document.OfficerCount() ? kNoOwner : owner);
  ComboSelectData(c.kind, record.Kind() < kUnknownKind ? record.Kind() : kUnknownKind);
  ComboSelectData(c.unearthed, record.Unearthed() <= kLastUnearthed ? record.Unearthed() : 0);
  // Tactics 0-30 select themselves; 31 or 200, for example, both select the "未知" entry with value
  // 255.
  ComboSelectData(c.tactic,
                  record.AddedTactic() < kOfferedTactics ? record.AddedTactic() : kUnknownTactic);
  // Place and picture are selected by index, not by data, which works because their rows are in
  // value order from 0. Larger numbers pass -1, which is no entry's index.
  ComboSelect(c.place, record.Place() <= kLastPlace ? record.Place() : -1);
  ComboSelect(c.picture, record.Picture() <= kLastPicture ? record.Picture() : -1);

  if (isNew) {
    const ConstSaveNewTreasure texts =
        std::as_const(context_.document).NewTreasure(treasure - kFirstNewTreasure);
    SetControlText(c.newDescription, Big5ToUtf8(texts.DescriptionBig5()));
    SetControlText(c.newName, Big5ToUtf8(texts.NameBig5()));
  }
  SetControlText(c.name, TreasureName(treasure));
  c.confirm.SetEnabled(true);
}

// Writes the controls into the selected row's record, then renders the row from the document
// again, so the list shows what was stored and not what was typed.
void TreasuresPage::Confirm() {
  const int row = NextSelectedRow(List(), -1);
  if (row < 0) return;
  const int treasure = static_cast<int>(ListRowData(List(), row));
  const SaveTreasure record = context_.document.Treasure(treasure);

  const TreasuresControls& c = controls_;

  // A disabled control leaves its field as it is.
  auto combo = [](const s9::ui::ComboBox& box) {
    return static_cast<std::uint32_t>(ComboSelectedData(box));
  };

  if (c.owner.Enabled()) record.SetOwner(combo(c.owner));
  if (c.kind.Enabled()) record.SetKind(combo(c.kind));
  // The ability shares its byte with the kind, written first; the loyalty's
  // byte is its own, so writing it before the unearthed state changes nothing.
  WriteFieldEdits(FieldEdits(c), record);
  if (c.unearthed.Enabled()) record.SetUnearthed(combo(c.unearthed));
  if (c.tactic.Enabled()) record.SetAddedTactic(combo(c.tactic));
  if (c.place.Enabled()) record.SetPlace(combo(c.place));
  if (c.picture.Enabled()) record.SetPicture(combo(c.picture));

  // Texts too long for the game's fields are refused, the rest is stored.
  const bool isNew = treasure >= kFirstNewTreasure;
  if (isNew) {
    const SaveNewTreasure texts = context_.document.NewTreasure(treasure - kFirstNewTreasure);
    const std::string name = GetControlText(c.newName);
    // The width is measured in bytes: six two-byte characters make 12 and fit, a seventh makes 14
    // and the stored name stays. Name and description are checked separately, so one can be stored
    // while the other is refused.
    if (c.newName.Enabled() && s9::GbkWidth(name) <= kNameLimit)
      texts.SetNameBig5(Utf8ToBig5(name));
    const std::string description = GetControlText(c.newDescription);
    if (c.newDescription.Enabled() && s9::GbkWidth(description) <= kDescriptionLimit)
      texts.SetDescriptionBig5(Utf8ToBig5(description));
  }

  // Only a new treasure's name can have changed, so column 0 is rewritten just for those.
  WriteRow(row, treasure, isNew);
  // Stays disabled until LoadFields runs again.
  c.confirm.SetEnabled(false);
}

}  // namespace savewright
