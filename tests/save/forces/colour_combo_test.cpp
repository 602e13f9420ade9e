// The colour list of the forces page draws its own entries: each carries the
// swatch of its colour number for the renderer to paint.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "common/ui/ComboBox.h"
#include "common/ui/ScriptedServices.h"
#include "save/pages/SavePages.h"
#include "save/pages/forces/SaveColourTable.h"
#include "tests/save/shell/TempFolder.h"
#include "tools/fixtures/SaveFileBuilder.h"

namespace savewright {
namespace {

TEST(ForcesColourList, EachEntryCarriesItsColourFromTheTable) {
  testing::TempFolder start;
  start.Write("SAVEWRIGHT.INI", "game\r\n");
  std::ostringstream log;
  s9::ui::ScriptedServices services(log);
  services.SetCurrentFolder(start.Path());
  std::unique_ptr<MainWindow> main = CreateSavewright(services);
  fixtures::SaveFileBuilder builder(SaveVariant::Base);
  builder.Set(SaveArea::Forces, 0, 30, 1, 44);
  ASSERT_TRUE(main->Document().LoadFromBytes(builder.Build(), start.File("D_Sav01.S9")));
  main->Host().DocumentLoaded();

  auto* colours = &main->Host().FindPage(128)->Items().Get<s9::ui::ComboBox>(1009);
  EXPECT_TRUE(colours->OwnerDrawn());
  ASSERT_EQ(colours->Count(), kSaveColourCount);
  for (int i = 0; i < kSaveColourCount; ++i) {
    EXPECT_EQ(colours->ItemData(i), i);
    EXPECT_EQ(colours->ItemColor(i), SaveColourTable()[i]) << "entry " << i;
  }
  EXPECT_EQ(colours->Items()[7], "颜色07");
  // Force 0 is shown first, with its colour 44, pure red.
  EXPECT_EQ(colours->ItemIndex(), 44);
  EXPECT_EQ(colours->ItemColor(44), 0xFF0000u);
  EXPECT_EQ(SaveColourTable().front(), 0x2928EFu);
  EXPECT_EQ(SaveColourTable().back(), 0xFF7942u);
}

}  // namespace
}  // namespace savewright
