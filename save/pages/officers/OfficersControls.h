#pragma once
// The officers page's controls (dialog 131) as typed handles, resolved from
// its dialog items when the page is built.
#include "common/ui/Button.h"
#include "common/ui/CheckBox.h"
#include "common/ui/ComboBox.h"
#include "common/ui/Edit.h"
#include "common/ui/Image.h"
#include "common/ui/Label.h"
#include "common/ui/ListBox.h"
#include "common/ui/ListView.h"
#include "save/shell/ControlGroup.h"
#include "save/shell/DialogTemplate.h"

namespace savewright {

struct OfficersControls {
  // Throws std::logic_error naming the number of a control the items lack
  // or hold as another kind.
  explicit OfficersControls(const DialogItems& items);

  s9::ui::ListView& officers;
  s9::ui::ListBox& loyalties;
  s9::ui::ImageBox& portrait;

  s9::ui::Label& name;
  s9::ui::Label& sex;
  s9::ui::Label& loyaltyForce;
  s9::ui::Label& wound;
  s9::ui::Label& loyalty;
  s9::ui::Label& general;

  s9::ui::Edit& war;
  s9::ui::Edit& reason;
  s9::ui::Edit& intelligence;
  s9::ui::Edit& politics;
  s9::ui::Edit& ambition;
  s9::ui::Edit& portraitNumber;
  s9::ui::Edit& leadership;
  s9::ui::Edit& birthYear;
  s9::ui::Edit& serviceYear;
  s9::ui::Edit& compatibility;
  s9::ui::Edit& lifespan;

  s9::ui::ComboBox& parent;
  s9::ui::ComboBox& personality;
  s9::ui::ComboBox& family;
  s9::ui::ComboBox& status;
  s9::ui::ComboBox& title;
  s9::ui::ComboBox& place;

  s9::ui::Button& allTactics;
  s9::ui::Button& allMaximum;
  s9::ui::Button& selectAll;
  s9::ui::Button& confirm;
  s9::ui::Button& multiEdit;
  s9::ui::Button& portraitDown;
  s9::ui::Button& portraitUp;
  s9::ui::Button& portraitGo;
  s9::ui::Button& widen;

  // The 31 tactic boxes in TacticNameTable order.
  ControlGroup<s9::ui::CheckBox> tactics;
  // The nine experience edits in ExperienceEdits order.
  ControlGroup<s9::ui::Edit> experience;
  // The edits that take digits only.
  ControlGroup<s9::ui::Edit> digitEdits;
  // The edits a refill empties.
  ControlGroup<s9::ui::Edit> edits;
  ControlGroup<s9::ui::ComboBox> combos;
  // The controls a multi-officer edit governs, in GovernedControls order.
  ControlGroup<s9::ui::Control> governed;
  // What "全部最大" puts into the edits.
  EditPresets maximum;
};

}  // namespace savewright
