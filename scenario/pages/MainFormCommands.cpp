// The file commands of the main window: open, reload, save, save as.
#include <array>

#include "common/FileTexts.h"
#include "scenario/document/TableFills.h"
#include "scenario/pages/MainFormLayout.h"
#include "scenario/pages/MainFormPages.h"
#include "scenario/pages/MainFormTexts.h"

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
  StaBar.SetText(kOpeningText);
  const ScenarioDocument::LoadResult result = document_.LoadScenarioFile();
  switch (result.status) {
    case LoadStatus::CannotOpen:
      StaBar.SetText("");
      ShowError(s9::Format(kCannotOpenFormat, document_.Path().c_str()));
      EnterNoDocument();
      return;
    case LoadStatus::ReadFailed:
      // The buffer was left as it was; so are the path and the status line,
      // and the lists and grids the reset before reading disabled are
      // enabled again as after the open that loaded it.
      document_.RestorePathState(previousPath);
      StaBar.SetText(previousStatus);
      if (document_.Usable()) ForEachPage([](auto& page) { page.EnableAfterOpen(); });
      ShowError(s9::Format(kReadFailedFormat, chosen.c_str(), result.reason.c_str()));
      return;
    case LoadStatus::Loaded:
    case LoadStatus::Missing:
      break;
  }
  if (document_.Buffer().size() != kScenarioFileSize) {
    document_.ClearPath();
    ShowError(kInvalidScenarioText);
    Close();
    return;
  }
  if (document_.Path().find("D_Sce") == std::string::npos) ShowWarning(kMaybeInvalidText);
  StaBar.SetText(s9::Format(kBytesReadFormat, document_.Path().c_str(), document_.Buffer().size()));
  SetDocumentCommandsEnabled(true);
  ForEachPage([](auto& page) { page.EnableAfterOpen(); });
  RunFills();
  ForgetHistory();
}

void TForm1::Reload1Click() {
  if (document_.Path().empty() || !document_.Usable()) return;
  s9::Bytes bytes;
  s9::FileIdentity identity;
  const ScenarioDocument::LoadResult result = document_.ReadScenarioFile(bytes, &identity);
  if (result.status == LoadStatus::CannotOpen || result.status == LoadStatus::ReadFailed) {
    ShowError(s9::Format(kReloadFailedFormat, document_.Path().c_str(), result.reason.c_str()));
    return;
  }
  // Every page needs the whole file; a file that vanished or changed size
  // is refused and the open document stays as it is.
  if (bytes.size() != kScenarioFileSize) {
    ShowError(ReloadWrongSizeText(document_.Path()));
    return;
  }
  document_.MutableBuffer() = std::move(bytes);
  document_.NoteRead(identity);
  RunFills();
  ForEachPage([](auto& page) { page.ResetAfterReload(); });
  ForgetHistory();
}

bool TForm1::WriteScenarioFile() {
  // A file another program (the game) wrote since it was read is not
  // overwritten without asking.
  if (document_.ChangedOnDisk() &&
      services_.MessageBox(s9::kChangedBehindQuestion, kApplicationTitle,
                           s9::ui::MessageButtons::YesNo,
                           s9::ui::MessageIcon::Question) != s9::ui::kIdYes)
    return false;
  const std::string file = document_.FilePath();
  if (std::optional<s9::FileError> failure = backups_.BeforeSave(file)) {
    ShowError(s9::Format(kBackupFailedFormat, document_.Path().c_str(), failure->reason.c_str()));
    return false;
  }
  if (std::optional<s9::FileError> failure = document_.WriteScenarioFile()) {
    ShowError(s9::Format(kSaveFailedFormat, document_.Path().c_str(), failure->reason.c_str()));
    return false;
  }
  backups_.Saved(file);
  StaBar.SetText(
      s9::Format(kSavedAtFormat, document_.Path().c_str(), services_.TimeOfDay().c_str()));
  return true;
}

bool TForm1::SyncAndWrite() {
  std::array<std::uint8_t, kCityCount> owners;
  for (int c = 0; c < kCityCount; ++c) owners[c] = document_.Header().CityOwner(c);
  SyncCityOwners(document_, tables_);
  if (WriteScenarioFile()) {
    // The owners follow from the tables on every save; they are no step of
    // the person's to undo.
    history_.Absorb(document_.Buffer(), fields::header::kCityOwner.offset, kCityCount);
    return true;
  }
  // A failed save leaves the document as it was before the command.
  for (int c = 0; c < kCityCount; ++c) document_.Header().SetCityOwner(c, owners[c]);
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
