// The units page's fixed lists and the field table name values alike: each
// row of the page's list, shown as the page shows it, names the value the
// row stores, and the field has no value name the list lacks.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "common/ui/ComboBox.h"
#include "common/ui/ScriptedServices.h"
#include "save/document/SaveFields.h"
#include "save/pages/SavePages.h"
#include "save/pages/units/UnitsLayout.h"
#include "save/pages/units/UnitsPage.h"
#include "tests/save/shell/TempFolder.h"
#include "tools/fixtures/SaveFileBuilder.h"

namespace savewright {
namespace {

TEST(UnitLists, NamedValuesAreThePagesListRows) {
  testing::TempFolder start;
  start.Write("SAVEWRIGHT.INI", "game\r\n");
  std::ostringstream log;
  s9::ui::ScriptedServices services(log);
  services.SetCurrentFolder(start.Path());
  std::unique_ptr<MainWindow> main = CreateSavewright(services);
  fixtures::SaveFileBuilder builder(SaveVariant::Base);
  ASSERT_TRUE(main->Document().LoadFromBytes(builder.Build(), start.File("D_Sav01.S9")));
  main->Host().DocumentLoaded();
  const DialogItems& items = main->Host().FindPage(UnitsPage::kDialogId)->Items();

  struct Case {
    int combo;
    const s9::Field& field;
  };
  const Case cases[] = {
      {kUnitKindCombo, fields::unit::kSingle},
      {kUnitStatusCombo, fields::unit::kStatus},
      {kUnitTargetTypeCombo, fields::unit::kTargetType},
      {kUnitObjectTypeCombo, fields::unit::kObjectType},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field.name));
    const auto& combo = items.Get<s9::ui::ComboBox>(c.combo);
    ASSERT_TRUE(c.field.values) << "no value names";
    ASSERT_GT(combo.Count(), 0);
    ASSERT_EQ(c.field.values().size(), static_cast<std::size_t>(combo.Count()));
    for (int row = 0; row < combo.Count(); ++row) {
      EXPECT_EQ(s9::ValueNamed(c.field, combo.Items()[row]), combo.ItemData(row)) << "row " << row;
      EXPECT_EQ(s9::NameOfValue(c.field, combo.ItemData(row)), combo.Items()[row]) << "row " << row;
    }
  }
}

}  // namespace
}  // namespace savewright
