/*
 * Builds the main window and ties its pages to one document and one set of tables. The constructor
 * lays out tabs and menus from the layout rows, creates a page object on each sheet, and then runs
 * FormCreate() for the page defaults and catalogue names. Once a document is there, RunFills()
 * carries its contents to the pages in a fixed order, while EnterNoDocument() shuts the pages and
 * the file commands that need one.
 */
#include "scenario/pages/MainForm.h"

#include <stdexcept>
#include <string_view>

#include "scenario/document/TableFills.h"
#include "scenario/pages/MainFormLayout.h"
#include "scenario/pages/MainFormPages.h"
#include "scenario/pages/MainFormTexts.h"
#include "scenario/pages/about/AboutBox.h"

namespace scenwright {

using s9::ui::TabSheet;

// Members are initialised in the order the header declares them, not in the order of this list. A
// new control must therefore be declared after its parent there, as PageControl1 comes before the
// sheets and File1 before its items.
TForm1::TForm1(s9::ui::DesktopServices& services)
    : Form("Form1", s9::ui::Toolkit::Vcl),
      PageControl1(this, "PageControl1"),
      TabSheet1(&PageControl1, "TabSheet1"),
      TabSheet2(&PageControl1, "TabSheet2"),
      TabSheet6(&PageControl1, "TabSheet6"),
      TabSheet3(&PageControl1, "TabSheet3"),
      TabSheet4(&PageControl1, "TabSheet4"),
      TabSheet5(&PageControl1, "TabSheet5"),
      TabSheet7(&PageControl1, "TabSheet7"),
      TabSheet8(&PageControl1, "TabSheet8"),
      TabSheet9(&PageControl1, "TabSheet9"),
      TabSheet10(&PageControl1, "TabSheet10"),
      TabSheet11(&PageControl1, "TabSheet11"),
      TabSheet12(&PageControl1, "TabSheet12"),
      StaBar(this, "StaBar"),
      MainMenu1(this, "MainMenu1"),
      File1(&MainMenu1, "File1", ""),
      Open1(&File1, "Open1", ""),
      Reload1(&File1, "Reload1", ""),
      Save1(&File1, "Save1", ""),
      SaveAs(&File1, "SaveAs", ""),
      Exit1(&File1, "Exit1", ""),
      Edit1(&MainMenu1, "Edit1", ""),
      Undo1(&Edit1, "Undo1", ""),
      Redo1(&Edit1, "Redo1", ""),
      About1(&MainMenu1, "About1", ""),
      About2(&About1, "About2", ""),
      LabelCreditName(&TabSheet1, "LabelCreditName"),
      LabelCreditVersion(&TabSheet1, "LabelCreditVersion"),
      LabelCreditBy(&TabSheet1, "LabelCreditBy"),
      LabelCreditLine(&TabSheet1, "LabelCreditLine"),
      services_(services) {
  SetCaption(layout::kMainCaption);
  SetBounds(layout::kMainForm);
  SetFont({layout::kFontName, layout::kFontPixels});
  PageControl1.SetBounds(layout::kPageControl);
  // Tab order comes from the rows of kPages, not from the numbers in the sheet names.
  for (int i = 0; i < static_cast<int>(layout::kPages.size()); ++i) {
    TabSheet& sheet = Sheet(i);
    sheet.SetText(layout::kPages[i].caption);
    sheet.SetBounds(layout::kSheet);
    PageControl1.AddPage(&sheet);
  }
  PageControl1.SetActivePageIndex(0);
  PageControl1.OnChange = [this] { PageControl1Change(); };
  StaBar.SetBounds(layout::kStatusBar);

  // The three edit items are left out here because their rows come from a different table, which
  // also gives a shortcut.
  s9::ui::MenuItem* items[] = {&File1, &Open1, &Reload1, &Save1, &SaveAs, &Exit1, &About1, &About2};
  for (s9::ui::MenuItem* item : items) {
    const layout::MenuEntry& row = layout::MenuRow(item->Name());
    item->SetText(row.caption);
    item->SetEnabled(row.enabled);
  }
  Open1.OnClick = [this] { Open1Click(); };
  Reload1.OnClick = [this] { Reload1Click(); };
  Save1.OnClick = [this] { Save1Click(); };
  SaveAs.OnClick = [this] { SaveAsClick(); };
  Exit1.OnClick = [this] { Exit1Click(); };
  About2.OnClick = [this] { About2Click(); };
  for (s9::ui::MenuItem* item : {&Edit1, &Undo1, &Redo1}) {
    const layout::ShortcutEntry& row = layout::EditMenuRow(item->Name());
    item->SetText(row.caption);
    item->SetShortcut(row.shortcut);
  }
  Undo1.OnClick = [this] { Undo1Click(); };
  Redo1.OnClick = [this] { Redo1Click(); };
  UpdateEditMenu();
  // ActionRecorder is a private base, so this conversion compiles only inside the class.
  SetRecorder(this);

  s9::ui::Label* credits[] = {&LabelCreditName, &LabelCreditVersion, &LabelCreditBy,
                              &LabelCreditLine};
  for (std::size_t i = 0; i < layout::kCredits.size(); ++i) {
    credits[i]->SetText(layout::kCredits[i].caption);
    credits[i]->SetBounds(layout::kCredits[i].bounds);
    // A pixel size of 0 leaves the label's font as it is.
    if (layout::kCredits[i].pixels) credits[i]->SetFont({"", layout::kCredits[i].pixels});
  }

  // Pages get the window while it is still being built. The document, tables and sheets already
  // exist, but a page reached through an accessor such as Settings() is still null until its own
  // line has run, so a page constructor must not use a later page.
  tactics_ = std::make_unique<TacticsPage>(*this, TabSheet1);
  formations_ = std::make_unique<FormationsPage>(*this, TabSheet2);
  buildings_ = std::make_unique<BuildingsPage>(*this, TabSheet6);
  titles_ = std::make_unique<TitlesPage>(*this, TabSheet3);
  rulerRanks_ = std::make_unique<RulerRanksPage>(*this, TabSheet4);
  forces_ = std::make_unique<ForcesPage>(*this, TabSheet5);
  officers_ = std::make_unique<OfficersPage>(*this, TabSheet7);
  cities_ = std::make_unique<CitiesPage>(*this, TabSheet8);
  districts_ = std::make_unique<DistrictsPage>(*this, TabSheet9);
  map_ = std::make_unique<MapPage>(*this, TabSheet10);
  treasures_ = std::make_unique<TreasuresPage>(*this, TabSheet11);
  settings_ = std::make_unique<SettingsPage>(*this, TabSheet12);

  // Runs after the last page is made, since it calls Create() on the pages.
  FormCreate();
  aboutBox_ = std::make_unique<TAboutBox>(*this);
}

// Defined here because the header only forward-declares the page classes, and unique_ptr needs the
// full types to delete them. Members go in reverse order of declaration, so the pages are
// destroyed while the tables, document and sheets they were given still exist.
TForm1::~TForm1() = default;

// The sheet of tab `index`, by the name its layout row gives.
TabSheet& TForm1::Sheet(int index) {
  // The order of this array does not matter, since the match is by name; a new sheet has to be
  // added here as well as to kPages. An index outside kPages makes at() throw.
  TabSheet* sheets[] = {&TabSheet1, &TabSheet2, &TabSheet3, &TabSheet4,  &TabSheet5,  &TabSheet6,
                        &TabSheet7, &TabSheet8, &TabSheet9, &TabSheet10, &TabSheet11, &TabSheet12};
  const std::string_view name = layout::kPages.at(static_cast<std::size_t>(index)).sheet;
  for (TabSheet* sheet : sheets)
    if (sheet->Name() == name) return *sheet;
  throw std::logic_error("no tab sheet " + std::string(name));
}

void TForm1::FormCreate() {
  // The pages set their defaults (formation cursor, emptied editors, grid
  // headings) before and after the names as their own Create() decides;
  // the names go in once, the way FormCreate copies them.
  ForEachPage([](auto& page) { page.Create(); });
  LoadCatalogueNames(tables_);
}

void TForm1::ShowPage(int index) {
  // The cast keeps the comparison signed. An index outside the tabs is ignored and the current
  // page stays.
  if (index < 0 || index >= static_cast<int>(PageControl1.Pages().size())) return;
  PageControl1.SetActivePageIndex(index);
}

void TForm1::ShowMessage(const std::string& text) {
  services_.MessageBox(text, kApplicationTitle);
}

void TForm1::ShowError(const std::string& text) {
  services_.MessageBox(text, kErrorCaption, s9::ui::MessageButtons::Ok, s9::ui::MessageIcon::Error);
}

void TForm1::ShowWarning(const std::string& text) {
  services_.MessageBox(text, kWarningCaption, s9::ui::MessageButtons::Ok,
                       s9::ui::MessageIcon::Warning);
}

// Later fills read the tables earlier ones build: the officers' force
// column reads city and district owners, city owner names read the rulers.
void TForm1::RunFills() {
  // If officers ran before districts, an officer at location 60 would take the owner
  // DistrictIndex[10] held from the previous fill. The tactics, buildings and titles pages have no
  // fill in this sequence.
  formations_->FillFormations();
  rulerRanks_->FillRulerRanks();
  forces_->FillForces();
  cities_->FillCities();
  districts_->FillDistricts();
  officers_->FillOfficers();
  treasures_->FillTreasures();
  map_->BuildMapButtons();
  settings_->FillScenarioSettings();
}

// Open and Exit are not switched here, so having no document does not block opening one or
// leaving.
void TForm1::SetDocumentCommandsEnabled(bool enabled) {
  Reload1.SetEnabled(enabled);
  Save1.SetEnabled(enabled);
  SaveAs.SetEnabled(enabled);
}

void TForm1::EnterNoDocument() {
  SetDocumentCommandsEnabled(false);
  ForEachPage([](auto& page) { page.DisableAll(); });
  // The undo steps belong to the document just given up, so they are dropped with it.
  ForgetHistory();
}

void TForm1::Exit1Click() {
  Close();
}

void TForm1::About2Click() {
  // Shows the one box made at the end of the constructor instead of creating another.
  aboutBox_->Show();
}

}  // namespace scenwright
