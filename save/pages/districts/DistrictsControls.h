#pragma once
// The districts page's controls (dialog 133) as typed handles, resolved from
// its dialog items when the page is built.
#include "common/ui/Button.h"
#include "common/ui/ComboBox.h"
#include "common/ui/Edit.h"
#include "common/ui/Label.h"
#include "common/ui/ListView.h"
#include "save/shell/ControlGroup.h"
#include "save/shell/DialogTemplate.h"

namespace savewright {

struct DistrictsControls {
  // Throws std::logic_error naming the number of a control the items lack
  // or hold as another kind.
  explicit DistrictsControls(const DialogItems& items);

  s9::ui::ListView& list;
  s9::ui::Label& name;
  s9::ui::Label& province;
  s9::ui::Label& city;

  s9::ui::ComboBox& state;
  s9::ui::ComboBox& feature;
  s9::ui::ComboBox& owner;
  s9::ui::ComboBox& facility;

  s9::ui::Edit& x;
  s9::ui::Edit& y;
  s9::ui::Edit& durability;
  s9::ui::Edit& troops;
  s9::ui::Edit& wounded;
  s9::ui::Edit& morale;

  s9::ui::Button& allMaximum;
  s9::ui::Button& confirm;

  ControlGroup<s9::ui::ComboBox> combos;
  ControlGroup<s9::ui::Edit> edits;
  ControlGroup<s9::ui::Button> buttons;
  // What "全部最大" puts into the edits.
  EditPresets maximum;
};

}  // namespace savewright
