#pragma once
// The main window of Scenwright: the page control with the twelve pages, the
// status line, the menu and the file commands. It owns the document and the
// shared tables; pages reach each other and the document through it.
//
// Every page class offers the hooks the window calls on all pages alike:
//   Create()            its share of FormCreate
//   ClearForOpen()      before a file is read (Open resets its editors)
//   EnableAfterOpen()   after a file passed the size check, before the fills
//   ResetAfterReload()  after the fills of a reload
//   DisableAll()        no usable document: nothing may read or write it
// and its fill operation, which the window runs in the fixed fill order.
#include <memory>
#include <string>

#include "common/SaveBackups.h"
#include "common/UndoHistory.h"
#include "common/ui/Controls.h"
#include "scenario/document/ScenarioDocument.h"
#include "scenario/document/ScenarioTables.h"

namespace scenwright {

class TacticsPage;
class FormationsPage;
class BuildingsPage;
class TitlesPage;
class RulerRanksPage;
class ForcesPage;
class OfficersPage;
class CitiesPage;
class DistrictsPage;
class MapPage;
class TreasuresPage;
class SettingsPage;
class TAboutBox;

// The application title set at program start.
inline constexpr const char* kApplicationTitle = "Scenwright正式版";

class TForm1 : public s9::ui::Form, private s9::ui::ActionRecorder {
 public:
  // Creates the window and its pages, runs FormCreate, then creates the
  // about box hidden, in the order of the program start.
  explicit TForm1(s9::ui::DesktopServices& services);
  ~TForm1() override;

  ScenarioDocument& Document() { return document_; }
  ScenarioTables& Tables() { return tables_; }
  s9::ui::DesktopServices& Services() { return services_; }
  TAboutBox& AboutBox() { return *aboutBox_; }

  TacticsPage& Tactics() { return *tactics_; }
  FormationsPage& Formations() { return *formations_; }
  BuildingsPage& Buildings() { return *buildings_; }
  TitlesPage& Titles() { return *titles_; }
  RulerRanksPage& RulerRanks() { return *rulerRanks_; }
  ForcesPage& Forces() { return *forces_; }
  OfficersPage& Officers() { return *officers_; }
  CitiesPage& Cities() { return *cities_; }
  DistrictsPage& Districts() { return *districts_; }
  MapPage& Map() { return *map_; }
  TreasuresPage& Treasures() { return *treasures_; }
  SettingsPage& Settings() { return *settings_; }

  // Makes page `index` (0..11, in tab order) the active page.
  void ShowPage(int index);

  // Message boxes as the pages show them: a plain message captioned with the
  // application title, an error and a warning.
  void ShowMessage(const std::string& text);
  void ShowError(const std::string& text);
  void ShowWarning(const std::string& text);

  // File commands.
  void Open1Click();
  // The open sequence after the dialog, for a file chosen there, named on
  // the command line or dropped on the window: the same checks and messages.
  void OpenChosen(const std::string& chosen);
  void Reload1Click();
  void Save1Click();
  void SaveAsClick();
  void Exit1Click();
  void About2Click();
  // Edit commands: the last person action's change taken back, or put again.
  void Undo1Click();
  void Redo1Click();
  const s9::UndoHistory& History() const { return history_; }
  // The pages' "保存修改": true runs SyncCityOwners first (the tactics,
  // formations, buildings and titles pages pass false).
  void SavePageDocument(bool syncOwners);
  // The pages' "重新载入".
  void ReloadDocument() { Reload1Click(); }
  void PageControl1Change() {}

  s9::ui::PageControl PageControl1;
  s9::ui::TabSheet TabSheet1, TabSheet2, TabSheet6, TabSheet3, TabSheet4, TabSheet5, TabSheet7,
      TabSheet8, TabSheet9, TabSheet10, TabSheet11, TabSheet12;
  s9::ui::StatusBar StaBar;
  s9::ui::MainMenu MainMenu1;
  // Declared in menu order: the items are the menu bar's children in this order.
  s9::ui::MenuItem File1, Open1, Reload1, Save1, SaveAs, Exit1, Edit1, Undo1, Redo1, About1, About2;
  // The credit block on the first page.
  s9::ui::Label LabelCreditName, LabelCreditVersion, LabelCreditBy, LabelCreditLine;

 private:
  void FormCreate();
  s9::ui::TabSheet& Sheet(int index);
  void RunFills();
  // Writes the whole buffer; on success the status line says so, on failure
  // an error box gives the reason. Returns whether it was written.
  bool WriteScenarioFile();
  // Syncs the header owners and writes; a failed write puts the header back.
  bool SyncAndWrite();
  void EnterNoDocument();
  void SetDocumentCommandsEnabled(bool enabled);
  template <typename F>
  void ForEachPage(F f);

  // ActionRecorder: one person action is one undo step.
  void BeginPersonAction() override;
  void EndPersonAction(const s9::ui::Control* typedInto) override;
  void UpdateEditMenu();
  // Open and reload start a new history.
  void ForgetHistory();
  struct PageViews;
  PageViews CaptureViews() const;
  void RestoreViews(const PageViews& views);
  void RefillAfterUndo();

  s9::ui::DesktopServices& services_;
  ScenarioDocument document_;
  ScenarioTables tables_;
  // The first save of the run over a file keeps its old contents.
  s9::SaveBackups backups_;
  std::unique_ptr<TacticsPage> tactics_;
  std::unique_ptr<FormationsPage> formations_;
  std::unique_ptr<BuildingsPage> buildings_;
  std::unique_ptr<TitlesPage> titles_;
  std::unique_ptr<RulerRanksPage> rulerRanks_;
  std::unique_ptr<ForcesPage> forces_;
  std::unique_ptr<OfficersPage> officers_;
  std::unique_ptr<CitiesPage> cities_;
  std::unique_ptr<DistrictsPage> districts_;
  std::unique_ptr<MapPage> map_;
  std::unique_ptr<TreasuresPage> treasures_;
  std::unique_ptr<SettingsPage> settings_;
  std::unique_ptr<TAboutBox> aboutBox_;
  s9::UndoHistory history_;
};

}  // namespace scenwright
