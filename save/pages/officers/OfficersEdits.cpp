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

// The comparisons are strict, so rectangles that only share an edge do not meet: with a.left 10
// and a.width 5, a b.left of 15 fails 15 < 15.
bool Meets(const s9::ui::Rect& a, const s9::ui::Rect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

// How much narrower than the page the widened list is.
constexpr int kWidenedMargin = 42;

}  // namespace

// Only shows a value and writes nothing to the record. The force number comes from the line's
// data, not from its position, and is checked against the range before the record is asked for it.
// The slider is enabled last, once both an officer and a force are known.
void OfficersPage::LoyaltyListSelect() {
  const int force = static_cast<int>(ListSelectedData(controls_.loyalties));
  if (officer_ < 0 || force < 0 || force >= SaveForce::kForceCount) return;
  const int loyalty = context_.document.Officer(officer_).Loyalty(force);
  SetTrackBarPos(*loyalty_, loyalty);
  SetControlText(controls_.loyalty, s9::Format("%d", loyalty));
  loyalty_->SetEnabled(true);
}

void OfficersPage::WoundScroll(s9::ui::TrackBarCode code, int position) {
  // One write per release of the slider.
  if (code != s9::ui::TrackBarCode::EndTrack || officer_ < 0) return;
  SetControlText(controls_.wound, WoundText(position));
  s9::ui::ListView& list = controls_.officers;
  // The search starts at -1 and goes on from the row just found until the answer is negative. The
  // officer's number is read from the row's data, so the order of the rows does not matter.
  for (int row = NextSelectedRow(list, -1); row >= 0; row = NextSelectedRow(list, row))
    context_.document.Officer(static_cast<int>(ListRowData(list, row))).SetWound(position);
}

void OfficersPage::LoyaltyScroll(s9::ui::TrackBarCode code, int position) {
  if (code != s9::ui::TrackBarCode::EndTrack || officer_ < 0) return;
  s9::ui::ListBox& lines = controls_.loyalties;
  int line = -1;
  const int force = static_cast<int>(ListSelectedData(lines, &line));
  if (force < 0 || force >= SaveForce::kForceCount) return;
  SetControlText(controls_.loyalty, s9::Format("%d", position));
  // The name can be null; the line then shows an empty name with its loyalty.
  const std::string* name = context_.activeForces.NameOfForce(force);
  // The line is rewritten by removing it and inserting another at the same index with the same
  // force number as its data. Selecting it again lets the next release of the slider find the
  // force it belongs to.
  ListDeleteEntry(lines, line);
  ListInsertEntry(lines, line, force,
                  s9::Format(kLoyaltyLineFormat, name ? name->c_str() : "", position));
  ListSelect(lines, line);
  s9::ui::ListView& list = controls_.officers;
  for (int row = NextSelectedRow(list, -1); row >= 0; row = NextSelectedRow(list, row))
    context_.document.Officer(static_cast<int>(ListRowData(list, row))).SetLoyalty(force, position);
}

void OfficersPage::ConfirmClick() {
  s9::ui::ListView& list = controls_.officers;
  // Each record is written before its row is made again, since the cells show fields that
  // ConfirmOfficer may have changed.
  for (int row = NextSelectedRow(list, -1); row >= 0; row = NextSelectedRow(list, row)) {
    const int officer = static_cast<int>(ListRowData(list, row));
    ConfirmOfficer(officer);
    SetRowCells(row, officer);
  }
  controls_.confirm.SetEnabled(false);
}

// Runs once for each selected row and reads the controls afresh, so all selected officers end up
// with the same values in the fields that are written. The setters write through to the document,
// so nothing has to be copied back.
void OfficersPage::ConfirmOfficer(int officer) {
  const SaveOfficer record = context_.document.Officer(officer);
  const OfficersControls& c = controls_;
  // A disabled control leaves its field as it is.
  const auto combo = [](const s9::ui::ComboBox& box) {
    // ComboChosenData returns an optional too, so an enabled box that yields no value also leaves
    // its field alone.
    return box.Enabled() ? ComboChosenData(box) : std::nullopt;
  };
  const auto edit = [](const s9::ui::Edit& box) {
    return box.Enabled() ? std::optional<std::uint32_t>(GetControlBits(box)) : std::nullopt;
  };

  if (auto v = combo(c.parent)) record.SetParent(*v);
  if (auto v = combo(c.family)) record.SetFamily(*v);
  if (auto v = edit(c.war)) record.SetWar(*v);
  if (auto v = edit(c.intelligence)) record.SetIntelligence(*v);
  if (auto v = edit(c.politics)) record.SetPolitics(*v);
  if (auto v = edit(c.leadership)) record.SetLeadership(*v);
  if (auto v = edit(c.portraitNumber)) record.SetPortrait(*v);
  if (auto v = combo(c.personality)) record.SetPersonality(*v);
  if (auto v = edit(c.reason)) record.SetReason(*v);
  if (auto v = edit(c.ambition)) record.SetAmbition(*v);
  // The edit holds the full year and the record the distance from kYearBase: 184 is passed on as
  // 54. The subtraction is unsigned, so an earlier year wraps: 100 gives a number whose low byte
  // is 226, which is -30 modulo 256.
  if (auto v = edit(c.birthYear)) record.SetBirthYear(*v - kYearBase);
  if (auto v = edit(c.serviceYear)) record.SetServiceYear(*v - kYearBase);
  if (auto v = edit(c.compatibility)) record.SetCompatibility(*v);
  if (auto v = edit(c.lifespan)) record.SetLifespan(*v);
  if (auto v = combo(c.status)) record.SetStatus(*v);
  if (auto v = combo(c.title)) record.SetTitle(*v);
  // "移动中", "部队中" and "未知" are no place an officer can be put.
  if (auto v = combo(c.place); v && *v < kFirstUnstorablePlaceEntry) record.SetPlace(*v);
  // The first edit answers for all nine, which share one option box in the layout and so are
  // governed together.
  if (c.experience[0].Enabled())
    for (int k = 0; k < kExperienceEditCount; ++k)
      record.SetExperience(k, GetControlBits(c.experience[k]));
  // Box k becomes bit k: with only boxes 0 and 3 ticked the value is 1 + 8 = 9. The whole set is
  // replaced, so an unticked box takes that tactic away from every selected officer.
  if (c.tactics[0].Enabled()) {
    std::uint32_t tactics = 0;
    for (int k = 0; k < kTacticFlagCount; ++k)
      if (c.tactics[k].Checked()) tactics |= 1u << k;
    record.SetTactics(tactics);
  }
}

void OfficersPage::AllMaximumClick() {
  controls_.maximum.Apply();
}

// Nothing here asks whether the controls are enabled; ConfirmOfficer does that before it reads
// them.
void OfficersPage::AllTacticsClick() {
  for (s9::ui::CheckBox* box : controls_.tactics.All()) box->SetChecked(true);
  for (s9::ui::Edit* edit : controls_.experience.All()) SetControlText(*edit, kFullExperienceText);
}

// Afterwards the sliders and ConfirmClick reach every row of the list, as they walk the selected
// rows.
void OfficersPage::SelectAllClick() {
  s9::ui::ListView& list = controls_.officers;
  for (int row = 0; row < list.Count(); ++row) SelectRow(list, row);
  list.SetFocus();
}

// A false result leaves the controls as they were. Otherwise flag i decides whether governed
// control i is enabled, and through that whether ConfirmOfficer writes its field.
void OfficersPage::MultiEditClick() {
  if (!RunMultiEditOptions(context_.services, multiEditFlags_)) return;
  for (std::size_t i = 0; i < controls_.governed.Size(); ++i)
    controls_.governed[i].SetEnabled(multiEditFlags_[i]);
}

// The limit is tested on the number before the step: with a step of -1, 1 becomes 0 and 0 stays.
// Only the edit and the picture change; the record waits for ConfirmClick.
void OfficersPage::PortraitStepClick(int step) {
  const long long number = GetControlNumber(controls_.portraitNumber);
  const long long next = number + step;
  if (step < 0 ? number <= 0 : number >= MaxPortrait()) return;
  SetNumberText(controls_.portraitNumber, next);
  DrawPortrait(static_cast<int>(next));
}

// Both 0 and MaxPortrait() itself are accepted. A number outside them leaves the picture as it is.
void OfficersPage::PortraitGoClick() {
  const long long number = GetControlNumber(controls_.portraitNumber);
  if (number < 0 || number > MaxPortrait()) return;
  DrawPortrait(static_cast<int>(number));
}

// Works as a switch: widened_ says which way the next press goes, and narrowWidth_ and
// hiddenByWidening_ hold what is needed to go back.
void OfficersPage::WidenClick() {
  s9::ui::ListView& list = controls_.officers;
  s9::ui::Rect bounds = list.Bounds();
  if (widened_) {
    bounds.width = narrowWidth_;
    list.SetBounds(bounds);
    // Only controls that the widening hid are shown again, so one that was already invisible stays
    // so. The list is then cleared, ready for the next widening.
    for (s9::ui::Control* control : hiddenByWidening_) control->SetVisible(true);
    hiddenByWidening_.clear();
    widened_ = false;
    return;
  }
  narrowWidth_ = bounds.width;
  // The band right of the list, to the page's right edge.
  const int right = bounds.left + bounds.width;
  // With the list at left 8 and 400 wide on a page 800 wide, right is 408 and the band runs from
  // 409 for 391 pixels, ending at 800. It must be worked out from the narrow bounds, before the
  // list grows.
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
