#include "save/pages/treasures/TreasuresPage.h"

#include <cstdint>
#include <utility>

#include "common/Format.h"
#include "common/Gbk.h"
#include "common/ui/ComboBox.h"
#include "save/document/NameTables.h"
#include "save/document/OfficerDisplayName.h"
#include "save/document/SaveDocument.h"
#include "save/document/TextConversion.h"
#include "save/pages/treasures/TreasuresLayout.h"
#include "save/pages/units/OfficerChoices.h"
#include "save/shell/ControlUtilities.h"
#include "save/shell/DialogUnits.h"

namespace savewright {
namespace {

constexpr s9::ui::Rect kPageSize = DialogRect(0, 0, 396, 313);
constexpr int kTreasureCount = 120;
constexpr int kFirstNewTreasure = 100;
constexpr int kNoOwner = 65535;
constexpr int kUnknownKind = 13;
constexpr int kUnknownTactic = 255;
constexpr int kOfferedTactics = 31;
constexpr int kLastPlace = 186;
constexpr int kLastPicture = 99;
constexpr int kLastUnearthed = 2;
// What a new treasure's texts may take in the game, in GBK (= BIG5) bytes.
constexpr std::size_t kNameLimit = 12;
constexpr std::size_t kDescriptionLimit = 86;

constexpr int kCombos[] = {kTreasureOwnerCombo,  kTreasureKindCombo,  kTreasureUnearthedCombo,
                           kTreasureTacticCombo, kTreasurePlaceCombo, kTreasurePictureCombo};

std::string KindText(int kind) {
  const NameTable& kinds = TreasureKindNameTable();
  return kinds.Contains(static_cast<std::size_t>(kind)) ? std::string(kinds.Name(kind)) : "未知";
}

}  // namespace

TreasuresPage::TreasuresPage(PageContext& context)
    : SavePage(context, kDialogId, kPageSize.width, kPageSize.height, TreasuresItems()),
      list_(items_.Get<s9::ui::ListView>(kTreasureList)) {
  AddListColumns(List(), TreasureColumns());
  List().OnNotify = [this](const s9::ui::ListViewNotification& n) { ListNotify(n); };
  items_.Get(kTreasureConfirmButton).OnClick = [this] { Confirm(); };
  items_.Get(kGiveAllButton).OnClick = [this] { GiveTreasures(false); };
  items_.Get(kGiveOwnerlessButton).OnClick = [this] { GiveTreasures(true); };
  items_.Get(kExportButton).OnClick = [this] { Export(); };
  items_.Get(kImportButton).OnClick = [this] { Import(); };
  items_.Get(kTreasureConfirmButton).SetEnabled(false);
}

void TreasuresPage::OnDocumentLoaded() {
  Fill();
}

void TreasuresPage::Fill() {
  ClearList(List());
  for (int id : kCombos) ComboClear(items_.Get<s9::ui::ComboBox>(id));
  for (int id : {kTreasureAbilityEdit, kNewTreasureNameEdit, kNewTreasureDescriptionEdit})
    SetControlText(items_.Get(id), "");
  SetControlText(items_.Get(kTreasureNameText), "");

  for (int treasure = 0; treasure < kTreasureCount; ++treasure) {
    SetListCell(List(), treasure, TreasureName(treasure), 0, treasure);
    WriteRow(treasure, treasure, false);
  }
  FillCombos();
  SelectRow(List(), 0);
  FocusRow(List(), 0);
}

void TreasuresPage::FillCombos() {
  auto add = [](s9::ui::ComboBox& combo, std::int64_t value, std::string text) {
    ComboAddEntry(combo, combo.Count(), value, std::move(text));
  };
  auto& owner = items_.Get<s9::ui::ComboBox>(kTreasureOwnerCombo);
  for (int officer : OfficerChoices(context_.document))
    add(owner, officer, OfficerDisplayName(context_.document, officer));
  add(owner, kNoOwner, "无");

  auto& kind = items_.Get<s9::ui::ComboBox>(kTreasureKindCombo);
  for (std::size_t k = 0; k < TreasureKindNameTable().Count(); ++k)
    add(kind, static_cast<std::int64_t>(k), std::string(TreasureKindNameTable().Name(k)));
  add(kind, kUnknownKind, "未知");

  AddComboEntries(items_.Get<s9::ui::ComboBox>(kTreasureUnearthedCombo),
                  TreasureUnearthedEntries());

  auto& tactic = items_.Get<s9::ui::ComboBox>(kTreasureTacticCombo);
  for (int t = 0; t < kOfferedTactics; ++t) add(tactic, t, std::string(TacticNameTable().Name(t)));
  add(tactic, kUnknownTactic, "未知");

  auto& place = items_.Get<s9::ui::ComboBox>(kTreasurePlaceCombo);
  for (std::size_t city = 0; city < CityNameTable().Count(); ++city)
    add(place, static_cast<std::int64_t>(city), std::string(CityNameTable().Name(city)));
  for (std::size_t district = 0; district < DistrictNameTable().Count(); ++district)
    add(place, static_cast<std::int64_t>(CityNameTable().Count() + district),
        std::string(DistrictNameTable().Name(district)));

  auto& picture = items_.Get<s9::ui::ComboBox>(kTreasurePictureCombo);
  for (int n = 0; n <= kLastPicture; ++n)
    add(picture, n, s9::Format("%d(%s)", n, std::string(TreasureNameTable().Name(n)).c_str()));
}

std::string TreasuresPage::TreasureName(int treasure) const {
  if (treasure < kFirstNewTreasure) return std::string(TreasureNameTable().Name(treasure));
  return Big5ToUtf8(context_.document.NewTreasure(treasure - kFirstNewTreasure).NameBig5());
}

// Soldiers read "[士兵%2d]" here, which for their three-digit numbers is the
// display name itself.
std::string TreasuresPage::OwnerText(int owner) const {
  if (owner >= context_.document.OfficerCount()) return "未知";
  return OfficerDisplayName(context_.document, owner);
}

int TreasuresPage::RowOfTreasure(int treasure) const {
  for (int row = 0; row < List().Count(); ++row)
    if (ListRowData(List(), row) == treasure) return row;
  return -1;
}

void TreasuresPage::WriteRow(int row, int treasure, bool withName) {
  const ConstSaveTreasure record = std::as_const(context_.document).Treasure(treasure);
  if (withName) SetListCellText(List(), row, 0, TreasureName(treasure));
  SetListCell(List(), row, KindText(record.Kind()), 1);
  SetListCell(List(), row, s9::Format("%d", record.Ability()), 2);
  SetListCell(List(), row, OwnerText(record.Owner()), 3);
}

void TreasuresPage::ListNotify(const s9::ui::ListViewNotification& notification) {
  if (SortOrSelectionChange(List(), notification, sort_, TreasureColumnIsNumeric)) LoadFields();
}

void TreasuresPage::LoadFields() {
  const int row = NextFocusedRow(List(), -1);
  if (row < 0) return;
  const int treasure = static_cast<int>(ListRowData(List(), row));
  const ConstSaveTreasure record = std::as_const(context_.document).Treasure(treasure);
  const bool isNew = treasure >= kFirstNewTreasure;
  auto combo = [this](int id) -> s9::ui::ComboBox& { return items_.Get<s9::ui::ComboBox>(id); };

  items_.Get(kNewTreasureNameEdit).SetEnabled(isNew);
  items_.Get(kNewTreasureDescriptionEdit).SetEnabled(isNew);
  SetNumberText(items_.Get(kTreasureAbilityEdit), record.Ability());
  SetNumberText(items_.Get(kTreasureLoyaltyEdit), record.AddedLoyalty());

  const int owner = record.Owner();
  ComboSelectData(combo(kTreasureOwnerCombo),
                  owner >= context_.document.OfficerCount() ? kNoOwner : owner);
  ComboSelectData(combo(kTreasureKindCombo),
                  record.Kind() < kUnknownKind ? record.Kind() : kUnknownKind);
  ComboSelectData(combo(kTreasureUnearthedCombo),
                  record.Unearthed() <= kLastUnearthed ? record.Unearthed() : 0);
  ComboSelectData(combo(kTreasureTacticCombo),
                  record.AddedTactic() < kOfferedTactics ? record.AddedTactic() : kUnknownTactic);
  ComboSelect(combo(kTreasurePlaceCombo), record.Place() <= kLastPlace ? record.Place() : -1);
  ComboSelect(combo(kTreasurePictureCombo),
              record.Picture() <= kLastPicture ? record.Picture() : -1);

  if (isNew) {
    const ConstSaveNewTreasure texts =
        std::as_const(context_.document).NewTreasure(treasure - kFirstNewTreasure);
    SetControlText(items_.Get(kNewTreasureDescriptionEdit), Big5ToUtf8(texts.DescriptionBig5()));
    SetControlText(items_.Get(kNewTreasureNameEdit), Big5ToUtf8(texts.NameBig5()));
  }
  SetControlText(items_.Get(kTreasureNameText), TreasureName(treasure));
  items_.Get(kTreasureConfirmButton).SetEnabled(true);
}

void TreasuresPage::Confirm() {
  const int row = NextSelectedRow(List(), -1);
  if (row < 0) return;
  const int treasure = static_cast<int>(ListRowData(List(), row));
  const SaveTreasure record = context_.document.Treasure(treasure);

  // A disabled control leaves its field as it is.
  auto enabled = [this](int id) { return items_.Get(id).Enabled(); };
  auto combo = [this](int id) {
    return static_cast<std::uint32_t>(ComboSelectedData(items_.Get<s9::ui::ComboBox>(id)));
  };
  auto number = [this](int id) { return GetControlBits(items_.Get(id)); };

  if (enabled(kTreasureOwnerCombo)) record.SetOwner(combo(kTreasureOwnerCombo));
  if (enabled(kTreasureKindCombo)) record.SetKind(combo(kTreasureKindCombo));
  if (enabled(kTreasureAbilityEdit)) record.SetAbility(number(kTreasureAbilityEdit));
  if (enabled(kTreasureUnearthedCombo)) record.SetUnearthed(combo(kTreasureUnearthedCombo));
  if (enabled(kTreasureLoyaltyEdit)) record.SetAddedLoyalty(number(kTreasureLoyaltyEdit));
  if (enabled(kTreasureTacticCombo)) record.SetAddedTactic(combo(kTreasureTacticCombo));
  if (enabled(kTreasurePlaceCombo)) record.SetPlace(combo(kTreasurePlaceCombo));
  if (enabled(kTreasurePictureCombo)) record.SetPicture(combo(kTreasurePictureCombo));

  // Texts too long for the game's fields are refused, the rest is stored.
  const bool isNew = treasure >= kFirstNewTreasure;
  if (isNew) {
    const SaveNewTreasure texts = context_.document.NewTreasure(treasure - kFirstNewTreasure);
    const std::string name = GetControlText(items_.Get(kNewTreasureNameEdit));
    if (enabled(kNewTreasureNameEdit) && s9::GbkWidth(name) <= kNameLimit)
      texts.SetNameBig5(Utf8ToBig5(name));
    const std::string description = GetControlText(items_.Get(kNewTreasureDescriptionEdit));
    if (enabled(kNewTreasureDescriptionEdit) && s9::GbkWidth(description) <= kDescriptionLimit)
      texts.SetDescriptionBig5(Utf8ToBig5(description));
  }

  WriteRow(row, treasure, isNew);
  items_.Get(kTreasureConfirmButton).SetEnabled(false);
}

}  // namespace savewright
