#pragma once
// The units page's controls (dialog 134) as typed handles, resolved from its
// dialog items when the page is built.
#include "common/ui/Button.h"
#include "common/ui/CheckBox.h"
#include "common/ui/ComboBox.h"
#include "common/ui/Edit.h"
#include "common/ui/Label.h"
#include "common/ui/ListView.h"
#include "save/shell/ControlGroup.h"
#include "save/shell/DialogTemplate.h"

namespace savewright {

struct UnitsControls {
  // Throws std::logic_error naming the number of a control the items lack
  // or hold as another kind.
  explicit UnitsControls(const DialogItems& items);

  s9::ui::ListView& list;
  s9::ui::Label& name;

  s9::ui::ComboBox& kind;
  s9::ui::ComboBox& status;
  s9::ui::ComboBox& targetType;
  s9::ui::ComboBox& target;
  s9::ui::ComboBox& objectType;
  s9::ui::ComboBox& object;
  s9::ui::ComboBox& force;
  s9::ui::ComboBox& place;
  s9::ui::ComboBox& order;
  s9::ui::ComboBox& formation;
  s9::ui::ComboBox& ships;

  s9::ui::Edit& arrival;
  s9::ui::Edit& troops;
  s9::ui::Edit& wounded;
  s9::ui::Edit& morale;

  s9::ui::Button& allMaximum;
  s9::ui::Button& confirm;

  // Extra orders, the bits of the unit's `extra_orders` field in this order.
  ControlGroup<s9::ui::CheckBox> extraOrders;
  ControlGroup<s9::ui::ComboBox> combos;
  ControlGroup<s9::ui::Edit> edits;
  ControlGroup<s9::ui::Button> buttons;
  // What "全部最大" puts into the edits.
  EditPresets maximum;
};

}  // namespace savewright
