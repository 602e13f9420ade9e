// What the officers page writes: the two sliders at once, "确认修改" into
// every selected officer, and the buttons that only preset the controls.
#include <optional>

#include "common/Format.h"
#include "common/ui/CheckBox.h"
#include "common/ui/ComboBox.h"
#include "common/ui/Image.h"
#include "common/ui/ListBox.h"
#include "common/ui/ListView.h"
#include "save/document/SaveDocument.h"
#include "save/pages/officers/MultiEditOptions.h"
#include "save/pages/officers/OfficerPlace.h"
#include "save/pages/officers/OfficerRow.h"
#include "save/pages/officers/OfficersLayout.h"
#include "save/pages/officers/OfficersPage.h"
#include "save/pages/officers/OfficersTexts.h"
#include "save/pages/officers/WoundText.h"
#include "save/shell/ActiveForceList.h"
#include "save/shell/ControlUtilities.h"

namespace savewright {
namespace {

bool Meets(const s9::ui::Rect& a, const s9::ui::Rect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

// How much narrower than the page the widened list is.
constexpr int kWidenedMargin = 42;

}  // namespace

void OfficersPage::LoyaltyListSelect() {
  const int force = static_cast<int>(ListSelectedData(Loyalties()));
  if (officer_ < 0 || force < 0 || force >= SaveForce::kForceCount) return;
  const int loyalty = context_.document.Officer(officer_).Loyalty(force);
  SetTrackBarPos(*loyalty_, loyalty);
  SetControlText(items_.Get(kLoyaltyText), s9::Format("%d", loyalty));
  loyalty_->SetEnabled(true);
}

void OfficersPage::WoundScroll(s9::ui::TrackBarCode code, int position) {
  // One write per release of the slider.
  if (code != s9::ui::TrackBarCode::EndTrack || officer_ < 0) return;
  SetControlText(items_.Get(kWoundText), WoundText(position));
  s9::ui::ListView& list = Officers();
  for (int row = NextSelectedRow(list, -1); row >= 0; row = NextSelectedRow(list, row))
    context_.document.Officer(static_cast<int>(ListRowData(list, row))).SetWound(position);
}

void OfficersPage::LoyaltyScroll(s9::ui::TrackBarCode code, int position) {
  if (code != s9::ui::TrackBarCode::EndTrack || officer_ < 0) return;
  s9::ui::ListBox& lines = Loyalties();
  int line = -1;
  const int force = static_cast<int>(ListSelectedData(lines, &line));
  if (force < 0 || force >= SaveForce::kForceCount) return;
  SetControlText(items_.Get(kLoyaltyText), s9::Format("%d", position));
  const std::string* name = context_.activeForces.NameOfForce(force);
  ListDeleteEntry(lines, line);
  ListInsertEntry(lines, line, force,
                  s9::Format(kLoyaltyLineFormat, name ? name->c_str() : "", position));
  ListSelect(lines, line);
  s9::ui::ListView& list = Officers();
  for (int row = NextSelectedRow(list, -1); row >= 0; row = NextSelectedRow(list, row))
    context_.document.Officer(static_cast<int>(ListRowData(list, row))).SetLoyalty(force, position);
}

void OfficersPage::ConfirmClick() {
  s9::ui::ListView& list = Officers();
  for (int row = NextSelectedRow(list, -1); row >= 0; row = NextSelectedRow(list, row)) {
    const int officer = static_cast<int>(ListRowData(list, row));
    ConfirmOfficer(officer);
    SetRowCells(row, officer, 1);
  }
  items_.Get(kOfficerConfirmButton).SetEnabled(false);
}

void OfficersPage::ConfirmOfficer(int officer) {
  const SaveOfficer record = context_.document.Officer(officer);
  const auto combo = [this](int id) {
    return Writes(id) ? ComboChosenData(Combo(id)) : std::nullopt;
  };
  const auto edit = [this](int id) {
    return Writes(id) ? std::optional<std::uint32_t>(GetControlBits(items_.Get(id))) : std::nullopt;
  };

  if (auto v = combo(kOfficerParentCombo)) record.SetParent(*v);
  if (auto v = combo(kFamilyCombo)) record.SetFamily(*v);
  if (auto v = edit(kWarEdit)) record.SetWar(*v);
  if (auto v = edit(kIntelligenceEdit)) record.SetIntelligence(*v);
  if (auto v = edit(kPoliticsEdit)) record.SetPolitics(*v);
  if (auto v = edit(kLeadershipEdit)) record.SetLeadership(*v);
  if (auto v = edit(kPortraitEdit)) record.SetPortrait(*v);
  if (auto v = combo(kPersonalityCombo)) record.SetPersonality(*v);
  if (auto v = edit(kReasonEdit)) record.SetReason(*v);
  if (auto v = edit(kAmbitionEdit)) record.SetAmbition(*v);
  if (auto v = edit(kBirthYearEdit)) record.SetBirthYear(*v - kYearBase);
  if (auto v = edit(kServiceYearEdit)) record.SetServiceYear(*v - kYearBase);
  if (auto v = edit(kCompatibilityEdit)) record.SetCompatibility(*v);
  if (auto v = edit(kLifespanEdit)) record.SetLifespan(*v);
  if (auto v = combo(kStatusCombo)) record.SetStatus(*v);
  if (auto v = combo(kTitleCombo)) record.SetTitle(*v);
  // "移动中", "部队中" and "未知" are no place an officer can be put.
  if (auto v = combo(kPlaceCombo); v && *v < kFirstUnstorablePlaceEntry) record.SetPlace(*v);
  if (Writes(ExperienceEdits()[0]))
    for (int k = 0; k < kExperienceEditCount; ++k)
      record.SetExperience(k, GetControlBits(items_.Get(ExperienceEdits()[k])));
  if (Writes(OfficerTacticBoxes()[0])) {
    std::uint32_t tactics = 0;
    for (int k = 0; k < kTacticFlagCount; ++k)
      if (TacticBox(k).Checked()) tactics |= 1u << k;
    record.SetTactics(tactics);
  }
}

void OfficersPage::AllMaximumClick() {
  items_.ApplyPresets(AllMaximumPresets());
}

void OfficersPage::AllTacticsClick() {
  for (int k = 0; k < kTacticFlagCount; ++k) TacticBox(k).SetChecked(true);
  for (int id : ExperienceEdits()) SetControlText(items_.Get(id), kFullExperienceText);
}

void OfficersPage::SelectAllClick() {
  s9::ui::ListView& list = Officers();
  for (int row = 0; row < list.Count(); ++row) SelectRow(list, row);
  list.SetFocus();
}

void OfficersPage::MultiEditClick() {
  if (!RunMultiEditOptions(context_.services, multiEditFlags_)) return;
  const auto governed = GovernedControls();
  for (std::size_t i = 0; i < governed.size(); ++i)
    items_.Get(governed[i].id).SetEnabled(multiEditFlags_[i]);
}

void OfficersPage::PortraitStepClick(int step) {
  const long long number = GetControlNumber(items_.Get(kPortraitEdit));
  const long long next = number + step;
  if (step < 0 ? number <= 0 : number >= MaxPortrait()) return;
  SetNumberText(items_.Get(kPortraitEdit), next);
  DrawPortrait(static_cast<int>(next));
}

void OfficersPage::PortraitGoClick() {
  const long long number = GetControlNumber(items_.Get(kPortraitEdit));
  if (number < 0 || number > MaxPortrait()) return;
  DrawPortrait(static_cast<int>(number));
}

void OfficersPage::WidenClick() {
  s9::ui::ListView& list = Officers();
  s9::ui::Rect bounds = list.Bounds();
  if (widened_) {
    bounds.width = narrowWidth_;
    list.SetBounds(bounds);
    for (s9::ui::Control* control : hiddenByWidening_) control->SetVisible(true);
    hiddenByWidening_.clear();
    widened_ = false;
    return;
  }
  narrowWidth_ = bounds.width;
  // The band right of the list, to the page's right edge.
  const int right = bounds.left + bounds.width;
  const s9::ui::Rect band{right + 1, bounds.top, Bounds().width - right - 1, bounds.height};
  for (s9::ui::Control* control : Children())
    if (control != &list && control->Visible() && Meets(control->Bounds(), band)) {
      control->SetVisible(false);
      hiddenByWidening_.push_back(control);
    }
  bounds.width = Bounds().width - kWidenedMargin;
  list.SetBounds(bounds);
  widened_ = true;
}

}  // namespace savewright
