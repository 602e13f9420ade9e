/*
 * Turns the page's control numbers into typed references once, so that handlers reach a control by
 * member and not by number. Single controls are looked up with the kind they are expected to have,
 * while the groups are built from number lists, some kept here and some taken from the layout. One
 * control can therefore be reached through its own member and through several groups at once. The
 * references do not own the controls, so this object must not be used after they are gone.
 */
#include "save/pages/officers/OfficersControls.h"

#include <vector>

#include "save/pages/officers/OfficersLayout.h"

namespace savewright {
namespace {

// The same edits as kEdits without kLifespanEdit, so what is done to the digit group does not
// reach that one. A new edit has to be entered in each list it belongs to.
constexpr int kDigitEdits[] = {
    kWarEdit,      kReasonEdit,     kIntelligenceEdit, kPoliticsEdit,    kAmbitionEdit,
    kPortraitEdit, kLeadershipEdit, kBirthYearEdit,    kServiceYearEdit, kCompatibilityEdit,
};
// The nine experience edits are not listed here; they are reached through the experience group.
constexpr int kEdits[] = {kWarEdit,         kReasonEdit,        kIntelligenceEdit, kPoliticsEdit,
                          kAmbitionEdit,    kPortraitEdit,      kLeadershipEdit,   kBirthYearEdit,
                          kServiceYearEdit, kCompatibilityEdit, kLifespanEdit};
constexpr int kCombos[] = {kOfficerParentCombo, kFamilyCombo, kPersonalityCombo,
                           kStatusCombo,        kTitleCombo,  kPlaceCombo};

// The order of GovernedControls is kept, because MultiEditClick pairs the control at index i with
// the flag at index i.
std::vector<int> GovernedIds() {
  std::vector<int> ids;
  for (const GovernedControl& control : GovernedControls()) ids.push_back(control.id);
  return ids;
}

}  // namespace

// A reference member must be bound here and cannot be bound again later, so a lookup that throws
// leaves no half-built object. Members are initialised in the order the header declares them,
// whatever order is written here.
OfficersControls::OfficersControls(const DialogItems& items)
    : officers(items.Get<s9::ui::ListView>(kOfficerList)),
      loyalties(items.Get<s9::ui::ListBox>(kLoyaltyList)),
      portrait(items.Get<s9::ui::ImageBox>(kOfficerPortraitBox)),
      name(items.Get<s9::ui::Label>(kNameText)),
      sex(items.Get<s9::ui::Label>(kSexText)),
      loyaltyForce(items.Get<s9::ui::Label>(kLoyaltyForceText)),
      wound(items.Get<s9::ui::Label>(kWoundText)),
      loyalty(items.Get<s9::ui::Label>(kLoyaltyText)),
      general(items.Get<s9::ui::Label>(kGeneralText)),
      war(items.Get<s9::ui::Edit>(kWarEdit)),
      reason(items.Get<s9::ui::Edit>(kReasonEdit)),
      intelligence(items.Get<s9::ui::Edit>(kIntelligenceEdit)),
      politics(items.Get<s9::ui::Edit>(kPoliticsEdit)),
      ambition(items.Get<s9::ui::Edit>(kAmbitionEdit)),
      portraitNumber(items.Get<s9::ui::Edit>(kPortraitEdit)),
      leadership(items.Get<s9::ui::Edit>(kLeadershipEdit)),
      birthYear(items.Get<s9::ui::Edit>(kBirthYearEdit)),
      serviceYear(items.Get<s9::ui::Edit>(kServiceYearEdit)),
      compatibility(items.Get<s9::ui::Edit>(kCompatibilityEdit)),
      lifespan(items.Get<s9::ui::Edit>(kLifespanEdit)),
      parent(items.Get<s9::ui::ComboBox>(kOfficerParentCombo)),
      personality(items.Get<s9::ui::ComboBox>(kPersonalityCombo)),
      family(items.Get<s9::ui::ComboBox>(kFamilyCombo)),
      status(items.Get<s9::ui::ComboBox>(kStatusCombo)),
      title(items.Get<s9::ui::ComboBox>(kTitleCombo)),
      place(items.Get<s9::ui::ComboBox>(kPlaceCombo)),
      allTactics(items.Get<s9::ui::Button>(kOfficerAllTacticsButton)),
      allMaximum(items.Get<s9::ui::Button>(kAllMaximumButton)),
      selectAll(items.Get<s9::ui::Button>(kSelectAllButton)),
      confirm(items.Get<s9::ui::Button>(kOfficerConfirmButton)),
      multiEdit(items.Get<s9::ui::Button>(kMultiEditButton)),
      portraitDown(items.Get<s9::ui::Button>(kPortraitDownButton)),
      portraitUp(items.Get<s9::ui::Button>(kPortraitUpButton)),
      portraitGo(items.Get<s9::ui::Button>(kPortraitGoButton)),
      widen(items.Get<s9::ui::Button>(kWidenButton)),
      tactics(items, OfficerTacticBoxes()),
      experience(items, ExperienceEdits()),
      digitEdits(items, kDigitEdits),
      edits(items, kEdits),
      combos(items, kCombos),
      governed(items, GovernedIds()),
      maximum(items, AllMaximumPresets()) {}

}  // namespace savewright
