// The treasures page's actions on many treasures at once: giving them to one
// officer, and the new-treasure file.
#include "common/FileIo.h"
#include "common/Format.h"
#include "common/ui/ComboBox.h"
#include "common/ui/DesktopServices.h"
#include "save/document/SaveDocument.h"
#include "save/pages/treasures/NewTreasureFile.h"
#include "save/pages/treasures/PathDialog.h"
#include "save/pages/treasures/TreasuresLayout.h"
#include "save/pages/treasures/TreasuresPage.h"
#include "save/shell/ControlUtilities.h"
#include "save/shell/PageFrame.h"
#include "save/shell/WindowsPath.h"

namespace savewright {
namespace {

constexpr int kTreasureCount = 120;
// Imported treasures are numbered from here in the list.
constexpr int kFirstNewTreasure = 100;
// The highest of the unearthed states 0-2 that LoadFields accepts as stored.
constexpr std::uint32_t kUnearthed = 2;

}  // namespace

// Goes through all 120 numbers, the new treasures included, writing straight to the document
// without waiting for Confirm.
void TreasuresPage::GiveTreasures(bool ownerlessOnly) {
  // "无" and an empty selection both give the treasures to nobody.
  const auto owner = static_cast<std::uint32_t>(ComboSelectedData(controls_.owner));
  SaveDocument& document = context_.document;
  for (int treasure = 0; treasure < kTreasureCount; ++treasure) {
    const SaveTreasure record = document.Treasure(treasure);
    // Ownerless means any number at or beyond the officer count, not just 65535: with 850
    // officers, owner 849 is skipped while 850 and 65535 are given away.
    if (ownerlessOnly && record.Owner() < document.OfficerCount()) continue;
    record.SetOwner(owner);
    record.SetUnearthed(kUnearthed);
    // The row is looked up because the list may be sorted. Column 3 is the only one to refresh, as
    // the unearthed state has no column.
    if (const int row = RowOfTreasure(treasure); row >= 0)
      SetListCellText(List(), row, 3, OwnerText(record.Owner()));
  }
  context_.services.MessageBox("设置完毕", ownerlessOnly ? "设置所有无归属宝物" : "设置所有宝物");
}

void TreasuresPage::Export() {
  const auto path =
      ConfirmPath(context_.services, DefaultNewTreasurePath(context_.frame.SaveFolder()));
  if (!path) return;
  // Remembered for Import, while Export itself starts from the default path each time.
  lastNewTreasurePath_ = *path;
  if (s9::WriteFileSafely(NativePath(*path), ExportNewTreasures(context_.document))) {
    context_.services.MessageBox("导出文件无法打开,请确认路径是否正确或有只读标志", "错误");
    return;
  }
  context_.services.MessageBox(s9::Format("新宝物资料已经成功导出到 %s", path->c_str()),
                               "导出新宝物");
}

void TreasuresPage::Import() {
  const auto path =
      ConfirmPath(context_.services, lastNewTreasurePath_.empty()
                                         ? DefaultNewTreasurePath(context_.frame.SaveFolder())
                                         : lastNewTreasurePath_);
  if (!path) return;
  // Stored before the file is read, so a path that fails is offered again for correction.
  lastNewTreasurePath_ = *path;
  const auto file = ReadNewTreasureFile(NativePath(*path));
  // Returns before the document is touched, so an unreadable file changes no treasure.
  if (!file) {
    context_.services.MessageBox("导入文件无法打开,请确认路径是否正确或文件是否存在", "错误");
    return;
  }
  const int imported = ImportNewTreasures(context_.document, *file);
  // Only the slots the import reports are redrawn: a result of 3 rewrites treasures 100, 101 and
  // 102, names included.
  for (int treasure = kFirstNewTreasure; treasure < kFirstNewTreasure + imported; ++treasure)
    if (const int row = RowOfTreasure(treasure); row >= 0) WriteRow(row, treasure, true);
  context_.services.MessageBox("新宝物资料已经成功导入", "导入新宝物");
}

}  // namespace savewright
