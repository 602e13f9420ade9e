// Every Savewright page and dialog resolves its numbered controls into typed
// handles when it is built: a template that lacks one of them, or holds it
// as another kind, fails there, with the control's number in the message.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/ui/Form.h"
#include "common/ui/ListBox.h"
#include "save/pages/cities/CitiesControls.h"
#include "save/pages/cities/CitiesLayout.h"
#include "save/pages/districts/DistrictsControls.h"
#include "save/pages/districts/DistrictsLayout.h"
#include "save/pages/forces/ForcesControls.h"
#include "save/pages/forces/ForcesLayout.h"
#include "save/pages/officers/OfficerDialogsControls.h"
#include "save/pages/officers/OfficerDialogsLayout.h"
#include "save/pages/officers/OfficersControls.h"
#include "save/pages/officers/OfficersLayout.h"
#include "save/pages/treasures/PathDialog.h"
#include "save/pages/treasures/TreasuresControls.h"
#include "save/pages/treasures/TreasuresLayout.h"
#include "save/pages/units/UnitsControls.h"
#include "save/pages/units/UnitsLayout.h"
#include "save/shell/DialogTemplate.h"

namespace savewright {
namespace {

struct Form {
  std::span<const DialogItem> (*layout)();
  std::function<void(const DialogItems&)> build;
};

template <class Controls>
std::function<void(const DialogItems&)> Builds() {
  return [](const DialogItems& items) { Controls controls(items); };
}

const std::vector<std::pair<const char*, Form>>& Forms() {
  static const std::vector<std::pair<const char*, Form>> forms = {
      {"forces", {ForcesItems, Builds<ForcesControls>()}},
      {"officers", {OfficersItems, Builds<OfficersControls>()}},
      {"cities", {CitiesItems, Builds<CitiesControls>()}},
      {"districts", {DistrictsItems, Builds<DistrictsControls>()}},
      {"units", {UnitsItems, Builds<UnitsControls>()}},
      {"treasures", {TreasuresItems, Builds<TreasuresControls>()}},
      {"multi-edit options", {OptionsItems, Builds<MultiEditOptionsControls>()}},
      {"training viewer", {TrainingItems, Builds<TrainingViewerControls>()}},
      {"path", {PathDialogItems, Builds<PathDialogControls>()}},
  };
  return forms;
}

// Builds the form's controls over `items`; the message of the fault, or ""
// when they resolve.
std::string BuildFault(const Form& form, const std::vector<DialogItem>& items) {
  s9::ui::Form parent{"F", s9::ui::Toolkit::Win32};
  DialogItems dialog;
  dialog.Create(parent, items);
  try {
    form.build(dialog);
  } catch (const std::logic_error& fault) {
    return fault.what();
  }
  return "";
}

TEST(PageControls, EveryFormResolvesItsOwnTemplate) {
  for (const auto& [name, form] : Forms()) {
    const auto layout = form.layout();
    EXPECT_EQ(BuildFault(form, {layout.begin(), layout.end()}), "") << name;
  }
}

// Each numbered control of each template in turn: dropped, the build names
// it as missing; made a group box (a kind no handle takes), the build names
// it as of another kind. So every numbered control has its handle.
TEST(PageControls, AMissingControlOrOneOfAnotherKindFailsAtBuildNamingIt) {
  int checked = 0;
  for (const auto& [name, form] : Forms()) {
    const auto layout = form.layout();
    for (std::size_t i = 0; i < layout.size(); ++i) {
      const int id = layout[i].id;
      if (id == kNoItemId) continue;
      std::vector<DialogItem> dropped(layout.begin(), layout.end());
      dropped.erase(dropped.begin() + static_cast<std::ptrdiff_t>(i));
      EXPECT_EQ(BuildFault(form, dropped), "no dialog item " + std::to_string(id)) << name;

      std::vector<DialogItem> rekinded(layout.begin(), layout.end());
      rekinded[i].kind = ItemKind::GroupBox;
      EXPECT_EQ(BuildFault(form, rekinded),
                "dialog item " + std::to_string(id) + " is of another kind")
          << name;
      ++checked;
    }
  }
  EXPECT_GT(checked, 200);
}

// The lines "%-12s\t..." of the diplomacy and loyalty lists line up at the
// list's tab stops: Windows' default of 32 dialog units, in the pages' 6 x 12
// dialog font 48 pixels, the same for both front-ends.
TEST(PageControls, TheTemplatesListsStopTheirTabsAt32DialogUnits) {
  s9::ui::Form parent{"F", s9::ui::Toolkit::Win32};
  DialogItems forces, officers;
  forces.Create(parent, ForcesItems());
  officers.Create(parent, OfficersItems());
  ForcesControls forceControls(forces);
  OfficersControls officerControls(officers);
  EXPECT_EQ(forceControls.diplomacy.TabWidth(), 48);
  EXPECT_EQ(officerControls.loyalties.TabWidth(), 48);
  EXPECT_EQ(forceControls.forceList.TabWidth(), 48);
}

}  // namespace
}  // namespace savewright
