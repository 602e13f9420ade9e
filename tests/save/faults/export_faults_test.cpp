// Exporting the new-treasure file where the file system refuses it: the
// page's error box comes up and an old D_TItem.s9 keeps every byte.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/ui/Controls.h"
#include "common/ui/ScriptedServices.h"
#include "save/pages/SavePages.h"
#include "tests/common/faults/FileSystemFaults.h"
#include "tests/common/faults/WriteRefusals.h"
#include "tools/fixtures/SaveFileBuilder.h"

namespace savewright {
namespace {

using s9::testing::FaultFolder;
using s9::testing::WriteRefusal;
using s9::testing::WriteRefusals;

const std::vector<WriteRefusal> kFaults = WriteRefusals("TItem", 64 * 1024);

TEST(ExportFaults, ARefusedExportKeepsTheOldFileAndShowsTheError) {
  std::string skipped;
  for (const WriteRefusal& fault : kFaults) {
    SCOPED_TRACE(fault.name);
    FaultFolder f;
    const std::string folder = fault.folder(f);
    if (folder.empty()) {
      skipped += std::string(fault.name) + "; ";
      continue;
    }
    const std::string path = folder + "/D_TItem.s9";
    const s9::Bytes old(2'524, 0x77);
    ASSERT_FALSE(s9::WriteFileSafely(path, old));
    if (!fault.refuse(f, folder, path)) {
      skipped += std::string(fault.name) + "; ";
      continue;
    }

    std::ostringstream log;
    s9::ui::ScriptedServices services(log);
    services.SetCurrentFolder(f.Path().string());
    // Dialog 150 answers with the path and "确定".
    services.RunModalActions = [&path](s9::ui::Dialog& dialog,
                                       const s9::ui::ScriptedServices::ModalAnswer&) {
      static_cast<s9::ui::Edit*>(dialog.FindControl("1007"))->SetText(path);
      dialog.FindControl("1")->UserClick();
    };
    services.QueueFolder("C:\\Game");
    auto main = CreateSavewright(services);
    // A person reaches the export button on the treasures page of a loaded save.
    ASSERT_TRUE(main->Document().LoadFromBytes(fixtures::BlankSaveFile(SaveVariant::Base),
                                               f.Path().string() + "/D_Sav01.S9"));
    main->Host().DocumentLoaded();
    main->Host().Tabs().UserSelectTab(5);
    log.str("");
    services.QueueModal({"150", {}});
    SavePage* page = main->Host().FindPage(135);
    ASSERT_NE(page, nullptr);
    page->Items().Get(1068).UserClick();
    EXPECT_EQ(log.str(), "box 错误 | 导出文件无法打开,请确认路径是否正确或有只读标志\n");
    EXPECT_EQ(s9::testing::ReadBytes(path), old);
  }
  if (!skipped.empty()) GTEST_SKIP() << "cannot be made here: " << skipped;
}

}  // namespace
}  // namespace savewright
