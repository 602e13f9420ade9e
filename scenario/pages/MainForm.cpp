#include "scenario/pages/MainForm.h"

#include "scenario/document/TableFills.h"
#include "scenario/pages/MainFormLayout.h"
#include "scenario/pages/MainFormPages.h"
#include "scenario/pages/about/AboutBox.h"

namespace scenwright {

using s9::ui::TabSheet;

TForm1::TForm1(s9::ui::DesktopServices& services)
    : Form("Form1", s9::ui::Toolkit::Vcl),
      PageControl1(this, "PageControl1"),
      TabSheet1(&PageControl1, layout::kPages[0].sheet),
      TabSheet2(&PageControl1, layout::kPages[1].sheet),
      TabSheet6(&PageControl1, layout::kPages[2].sheet),
      TabSheet3(&PageControl1, layout::kPages[3].sheet),
      TabSheet4(&PageControl1, layout::kPages[4].sheet),
      TabSheet5(&PageControl1, layout::kPages[5].sheet),
      TabSheet7(&PageControl1, layout::kPages[6].sheet),
      TabSheet8(&PageControl1, layout::kPages[7].sheet),
      TabSheet9(&PageControl1, layout::kPages[8].sheet),
      TabSheet10(&PageControl1, layout::kPages[9].sheet),
      TabSheet11(&PageControl1, layout::kPages[10].sheet),
      TabSheet12(&PageControl1, layout::kPages[11].sheet),
      StaBar(this, "StaBar"),
      MainMenu1(this, "MainMenu1"),
      File1(&MainMenu1, "File1", layout::kMenu[0].caption),
      Open1(&File1, "Open1", layout::kMenu[1].caption),
      Reload1(&File1, "Reload1", layout::kMenu[2].caption),
      Save1(&File1, "Save1", layout::kMenu[3].caption),
      SaveAs(&File1, "SaveAs", layout::kMenu[4].caption),
      Exit1(&File1, "Exit1", layout::kMenu[5].caption),
      Edit1(&MainMenu1, "Edit1", layout::kEditMenu[0].caption),
      Undo1(&Edit1, "Undo1", layout::kEditMenu[1].caption),
      Redo1(&Edit1, "Redo1", layout::kEditMenu[2].caption),
      About1(&MainMenu1, "About1", layout::kMenu[6].caption),
      About2(&About1, "About2", layout::kMenu[7].caption),
      LabelCreditName(&TabSheet1, "LabelCreditName"),
      LabelCreditVersion(&TabSheet1, "LabelCreditVersion"),
      LabelCreditBy(&TabSheet1, "LabelCreditBy"),
      LabelCreditLine(&TabSheet1, "LabelCreditLine"),
      services_(services) {
  SetCaption(layout::kMainCaption);
  SetBounds(layout::kMainForm);
  SetFont({layout::kFontName, layout::kFontPixels});
  PageControl1.SetBounds(layout::kPageControl);
  for (int i = 0; i < 12; ++i) {
    TabSheet& sheet = Sheet(i);
    sheet.SetText(layout::kPages[i].caption);
    sheet.SetBounds(layout::kSheet);
    PageControl1.AddPage(&sheet);
  }
  PageControl1.SetActivePageIndex(0);
  PageControl1.OnChange = [this] { PageControl1Change(); };
  StaBar.SetBounds(layout::kStatusBar);

  s9::ui::MenuItem* items[] = {&File1, &Open1, &Reload1, &Save1, &SaveAs, &Exit1, &About1, &About2};
  for (std::size_t i = 0; i < layout::kMenu.size(); ++i)
    items[i]->SetEnabled(layout::kMenu[i].enabled);
  Open1.OnClick = [this] { Open1Click(); };
  Reload1.OnClick = [this] { Reload1Click(); };
  Save1.OnClick = [this] { Save1Click(); };
  SaveAs.OnClick = [this] { SaveAsClick(); };
  Exit1.OnClick = [this] { Exit1Click(); };
  About2.OnClick = [this] { About2Click(); };
  Undo1.SetShortcut(layout::kEditMenu[1].shortcut);
  Redo1.SetShortcut(layout::kEditMenu[2].shortcut);
  Undo1.OnClick = [this] { Undo1Click(); };
  Redo1.OnClick = [this] { Redo1Click(); };
  UpdateEditMenu();
  SetRecorder(this);

  s9::ui::Label* credits[] = {&LabelCreditName, &LabelCreditVersion, &LabelCreditBy,
                              &LabelCreditLine};
  for (std::size_t i = 0; i < layout::kCredits.size(); ++i) {
    credits[i]->SetText(layout::kCredits[i].caption);
    credits[i]->SetBounds(layout::kCredits[i].bounds);
    if (layout::kCredits[i].pixels) credits[i]->SetFont({"", layout::kCredits[i].pixels});
  }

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

  FormCreate();
  aboutBox_ = std::make_unique<TAboutBox>(*this);
}

TForm1::~TForm1() = default;

TabSheet& TForm1::Sheet(int index) {
  TabSheet* sheets[] = {&TabSheet1, &TabSheet2, &TabSheet6, &TabSheet3,  &TabSheet4,  &TabSheet5,
                        &TabSheet7, &TabSheet8, &TabSheet9, &TabSheet10, &TabSheet11, &TabSheet12};
  return *sheets[index];
}

void TForm1::FormCreate() {
  // The pages set their defaults (formation cursor, emptied editors, grid
  // headings) before and after the names as their own Create() decides;
  // the names go in once, the way FormCreate copies them.
  ForEachPage([](auto& page) { page.Create(); });
  LoadCatalogueNames(tables_);
}

void TForm1::ShowPage(int index) {
  if (index < 0 || index >= static_cast<int>(PageControl1.Pages().size())) return;
  PageControl1.SetActivePageIndex(index);
}

void TForm1::ShowMessage(const std::string& text) {
  services_.MessageBox(text, kApplicationTitle);
}

void TForm1::ShowError(const std::string& text) {
  services_.MessageBox(text, "错误", s9::ui::MessageButtons::Ok, s9::ui::MessageIcon::Error);
}

void TForm1::ShowWarning(const std::string& text) {
  services_.MessageBox(text, "警告", s9::ui::MessageButtons::Ok, s9::ui::MessageIcon::Warning);
}

// Later fills read the tables earlier ones build: the officers' force
// column reads city and district owners, city owner names read the rulers.
void TForm1::RunFills() {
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

void TForm1::SetDocumentCommandsEnabled(bool enabled) {
  Reload1.SetEnabled(enabled);
  Save1.SetEnabled(enabled);
  SaveAs.SetEnabled(enabled);
}

void TForm1::EnterNoDocument() {
  SetDocumentCommandsEnabled(false);
  ForEachPage([](auto& page) { page.DisableAll(); });
  ForgetHistory();
}

void TForm1::Exit1Click() {
  Close();
}

void TForm1::About2Click() {
  aboutBox_->Show();
}

}  // namespace scenwright
