#pragma once
// The forces page's controls (dialog 128) as typed handles, resolved from
// its dialog items when the page is built.
#include <array>

#include "common/ui/Button.h"
#include "common/ui/CheckBox.h"
#include "common/ui/ComboBox.h"
#include "common/ui/Edit.h"
#include "common/ui/Image.h"
#include "common/ui/Label.h"
#include "common/ui/ListBox.h"
#include "common/ui/RadioButton.h"
#include "save/shell/ControlGroup.h"
#include "save/shell/DialogTemplate.h"
#include "save/shell/FieldEdits.h"

namespace savewright {

struct ForcesControls {
  // Throws std::logic_error naming the number of a control the items lack
  // or hold as another kind.
  explicit ForcesControls(const DialogItems& items);

  s9::ui::ListBox& forceList;
  s9::ui::ListBox& diplomacy;
  s9::ui::ImageBox& portrait;

  s9::ui::Label& ruler;
  s9::ui::Label& barbarian;
  s9::ui::Label& attitude;
  s9::ui::Label& corps;

  s9::ui::RadioButton& allianceNone;
  s9::ui::RadioButton& allianceAlly;
  s9::ui::RadioButton& allianceTarget;
  s9::ui::RadioButton& allianceLeader;

  s9::ui::Edit& money;
  s9::ui::Edit& food;
  s9::ui::Edit& reputation;
  s9::ui::Edit& requestTerm;
  s9::ui::Edit& allianceTerm;

  s9::ui::ComboBox& parent;
  s9::ui::ComboBox& colour;
  s9::ui::ComboBox& policy;
  s9::ui::ComboBox& targetType;
  s9::ui::ComboBox& attackTarget;
  s9::ui::ComboBox& control;
  s9::ui::ComboBox& rulerRank;
  s9::ui::ComboBox& country;
  s9::ui::ComboBox& requesting;
  s9::ui::ComboBox& requestTarget;

  s9::ui::Button& allTactics;
  s9::ui::Button& confirm;

  // The 31 tactic boxes in TacticNameTable order.
  ControlGroup<s9::ui::CheckBox> tactics;
  ControlGroup<s9::ui::ComboBox> combos;
  ControlGroup<s9::ui::Edit> edits;
  // The money, food and reputation edits with the force fields they show
  // and write back.
  std::array<FieldEdit, 3> forceEdits;
};

}  // namespace savewright
