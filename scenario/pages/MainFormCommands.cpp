// The file commands of the main window: open, reload, save, save as.
#include <array>

#include "scenario/document/TableFills.h"
#include "scenario/pages/MainFormLayout.h"
#include "scenario/pages/MainFormPages.h"

namespace scenwright {

using LoadStatus = ScenarioDocument::LoadStatus;

void TForm1::Open1Click() {
  std::optional<std::string> chosen = services_.OpenFileDialog(layout::OpenDialogRequest());
  if (!chosen) return;
  OpenChosen(*chosen);
}

void TForm1::OpenChosen(const std::string& chosen) {
  const ScenarioDocument::PathState previousPath = document_.SavedPathState();
  const std::string previousStatus = StaBar.Text();
  ForEachPage([](auto& page) { page.ClearForOpen(); });
  s9::ui::BusyCursor busy(services_);

  document_.SetOpenedPath(chosen);
  StaBar.SetText("Opening file...");
  const ScenarioDocument::LoadResult result = document_.LoadScenarioFile();
  switch (result.status) {
    case LoadStatus::CannotOpen:
      StaBar.SetText("");
      ShowError("Can't open file " + document_.Path() + ".");
      EnterNoDocument();
      return;
    case LoadStatus::ReadFailed:
      // The buffer was left as it was; so are the path and the status line,
      // and the lists and grids the reset before reading disabled are
      // enabled again as after the open that loaded it.
      document_.RestorePathState(previousPath);
      StaBar.SetText(previousStatus);
      if (document_.Usable()) ForEachPage([](auto& page) { page.EnableAfterOpen(); });
      ShowError("读取文件 " + chosen + " 失败：" + result.reason);
      return;
    case LoadStatus::Loaded:
    case LoadStatus::Missing:
      break;
  }
  if (document_.Buffer().size() != kScenarioFileSize) {
    document_.ClearPath();
    ShowError("错误：剧本文件无效或已损坏。");
    Close();
    return;
  }
  if (document_.Path().find("D_Sce") == std::string::npos)
    ShowWarning("警告：可能为无效剧本文件。");
  StaBar.SetText(document_.Path() + ": " + std::to_string(document_.Buffer().size()) +
                 " bytes read.");
  SetDocumentCommandsEnabled(true);
  ForEachPage([](auto& page) { page.EnableAfterOpen(); });
  RunFills();
  ForgetHistory();
}

void TForm1::Reload1Click() {
  if (document_.Path().empty() || !document_.Usable()) return;
  s9::Bytes bytes;
  const ScenarioDocument::LoadResult result = document_.ReadScenarioFile(bytes);
  if (result.status == LoadStatus::CannotOpen || result.status == LoadStatus::ReadFailed) {
    ShowError("无法重新载入 " + document_.Path() + "：" + result.reason);
    return;
  }
  // Every page needs the whole file; a file that vanished or changed size
  // is refused and the open document stays as it is.
  if (bytes.size() != kScenarioFileSize) {
    ShowError("无法重新载入 " + document_.Path() + "：文件已不存在或大小不是 719714 字节。");
    return;
  }
  document_.MutableBuffer() = std::move(bytes);
  RunFills();
  ForEachPage([](auto& page) { page.ResetAfterReload(); });
  ForgetHistory();
}

bool TForm1::WriteScenarioFile() {
  const std::string file = document_.FilePath();
  if (std::optional<s9::FileError> failure = backups_.BeforeSave(file)) {
    ShowError("无法保存文件 " + document_.Path() + "：未能先备份旧文件：" + failure->reason);
    return false;
  }
  if (std::optional<s9::FileError> failure = document_.WriteScenarioFile()) {
    ShowError("无法保存文件 " + document_.Path() + "：" + failure->reason);
    return false;
  }
  backups_.Saved(file);
  StaBar.SetText(document_.Path() + " saved at " + services_.TimeOfDay());
  return true;
}

bool TForm1::SyncAndWrite() {
  std::array<std::uint8_t, kCityCount> owners;
  for (int c = 0; c < kCityCount; ++c) owners[c] = document_.U8(header::kCityOwners + c);
  SyncCityOwners(document_, tables_);
  if (WriteScenarioFile()) {
    // The owners follow from the tables on every save; they are no step of
    // the person's to undo.
    history_.Absorb(document_.Buffer(), header::kCityOwners, kCityCount);
    return true;
  }
  // A failed save leaves the document as it was before the command.
  for (int c = 0; c < kCityCount; ++c) document_.SetU8(header::kCityOwners + c, owners[c]);
  return false;
}

void TForm1::Save1Click() {
  if (!document_.Usable()) return;
  SyncAndWrite();
}

void TForm1::SavePageDocument(bool syncOwners) {
  if (!document_.Usable()) return;
  if (syncOwners)
    SyncAndWrite();
  else
    WriteScenarioFile();
}

void TForm1::SaveAsClick() {
  if (!document_.Usable()) return;
  std::optional<std::string> chosen = services_.SaveFileDialog(layout::SaveDialogRequest());
  if (!chosen) return;
  const ScenarioDocument::PathState previousPath = document_.SavedPathState();
  document_.SetSavedPath(*chosen);
  if (!SyncAndWrite()) document_.RestorePathState(previousPath);
}

}  // namespace scenwright
