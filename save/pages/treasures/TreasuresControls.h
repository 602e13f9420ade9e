#pragma once
// The treasures page's controls (dialog 135) as typed handles, resolved from
// its dialog items when the page is built.
#include "common/ui/Button.h"
#include "common/ui/ComboBox.h"
#include "common/ui/Edit.h"
#include "common/ui/Label.h"
#include "common/ui/ListView.h"
#include "save/shell/DialogTemplate.h"

namespace savewright {

struct TreasuresControls {
  // Throws std::logic_error naming the number of a control the items lack
  // or hold as another kind.
  explicit TreasuresControls(const DialogItems& items);

  s9::ui::ListView& list;
  s9::ui::Label& name;

  s9::ui::ComboBox& owner;
  s9::ui::ComboBox& kind;
  s9::ui::ComboBox& unearthed;
  s9::ui::ComboBox& tactic;
  s9::ui::ComboBox& place;
  s9::ui::ComboBox& picture;

  s9::ui::Edit& ability;
  s9::ui::Edit& loyalty;
  s9::ui::Edit& newName;
  s9::ui::Memo& newDescription;

  s9::ui::Button& giveAll;
  s9::ui::Button& giveOwnerless;
  s9::ui::Button& confirm;
  s9::ui::Button& exportFile;
  s9::ui::Button& importFile;
};

}  // namespace savewright
