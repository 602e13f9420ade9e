#pragma once
// The cities page (tab 城市): the 50 cities with their key figures, and
// editors that write each change into CityIndex and the document at once.
// It also lists the officers stationed in the shown city.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/ui/Controls.h"
#include "scenario/document/ScenarioDocument.h"

namespace scenwright {

class TForm1;
struct CityRecord;

class CitiesPage {
 private:
  TForm1& form_;
  s9::ui::TabSheet& sheet_;

 public:
  CitiesPage(TForm1& form, s9::ui::TabSheet& sheet);

  // The window's hooks.
  void Create();
  void FillCities();
  void ClearForOpen();
  void EnableAfterOpen();
  void ResetAfterReload();
  void DisableAll();

  // Rebuilds (or appends) line c of the city list from CityIndex.
  void FormatCityLine(int city);
  void ListBoxCSClick();
  void FillCityOfficers(int city);
  void EnableCityEditors();
  void DisableCityEditors();

  void CbbCSSLCloseUp();
  void CbbCSZYCloseUp();
  void SeCSPMChange();
  void SeCSBYChange();
  void SeCSSBChange();
  void SeCSMXChange();
  void SeCSSYmaxChange();
  void SeCSSHmaxChange();
  void SeCSSYnowChange();
  void SeCSSHnowChange();
  void SeCSNJnowChange();
  void SeCSNJmaxChange();
  void SeCSZBxChange();
  void SeCSZByChange();
  void secszbzChange();
  void CheckBoxCSLSClick();
  void CheckBoxCSSrClick();
  void CheckBoxCSSTClick();
  void SpdbtnCSallClick();
  void ListBoxCSWJDblClick();
  void SpdbtnCSmapClick();

  // The city the editors show, or -1.
  int CurrentCity() const { return current_; }

  s9::ui::Label Label37{&sheet_, "Label37"};
  s9::ui::ListBox ListBoxCS{&sheet_, "ListBoxCS"};

  s9::ui::GroupBox GroupBoxCSYB{&sheet_, "GroupBoxCSYB"};
  s9::ui::Label LabelCS1{&GroupBoxCSYB, "LabelCS1"};
  s9::ui::ComboBox CbbCSSL{&GroupBoxCSYB, "CbbCSSL"};
  s9::ui::SpinEdit SeCSPM{&GroupBoxCSYB, "SeCSPM"};
  s9::ui::SpinEdit SeCSBY{&GroupBoxCSYB, "SeCSBY"};
  s9::ui::SpinEdit SeCSSB{&GroupBoxCSYB, "SeCSSB"};
  s9::ui::SpinEdit SeCSMX{&GroupBoxCSYB, "SeCSMX"};
  s9::ui::SpinEdit SeCSSYnow{&GroupBoxCSYB, "SeCSSYnow"};
  s9::ui::SpinEdit SeCSSYmax{&GroupBoxCSYB, "SeCSSYmax"};
  s9::ui::SpinEdit SeCSSHnow{&GroupBoxCSYB, "SeCSSHnow"};
  s9::ui::SpinEdit SeCSSHmax{&GroupBoxCSYB, "SeCSSHmax"};
  s9::ui::SpinEdit SeCSNJnow{&GroupBoxCSYB, "SeCSNJnow"};
  s9::ui::SpinEdit SeCSNJmax{&GroupBoxCSYB, "SeCSNJmax"};

  s9::ui::GroupBox GroupBoxCSTS{&sheet_, "GroupBoxCSTS"};
  s9::ui::Label LabelCS2{&GroupBoxCSTS, "LabelCS2"};
  s9::ui::ComboBox CbbCSZY{&GroupBoxCSTS, "CbbCSZY"};
  s9::ui::Label Label39{&GroupBoxCSTS, "Label39"};
  s9::ui::SpinEdit secszbz{&GroupBoxCSTS, "secszbz"};
  s9::ui::SpinEdit SeCSZBx{&GroupBoxCSTS, "SeCSZBx"};
  s9::ui::SpinEdit SeCSZBy{&GroupBoxCSTS, "SeCSZBy"};
  s9::ui::CheckBox CheckBoxCSSr{&GroupBoxCSTS, "CheckBoxCSSr"};
  s9::ui::CheckBox CheckBoxCSLS{&GroupBoxCSTS, "CheckBoxCSLS"};
  s9::ui::CheckBox CheckBoxCSST{&GroupBoxCSTS, "CheckBoxCSST"};
  s9::ui::SpeedButton SpdbtnCSall{&GroupBoxCSTS, "SpdbtnCSall"};

  s9::ui::Label Label38{&sheet_, "Label38"};
  s9::ui::ListBox ListBoxCSWJ{&sheet_, "ListBoxCSWJ"};
  s9::ui::SpeedButton SpdbtnCSmap{&sheet_, "SpdbtnCSmap"};
  s9::ui::SpeedButton SpdbtnCSSav{&sheet_, "SpdbtnCSSav"};
  s9::ui::SpeedButton SpdBTnCSRel{&sheet_, "SpdBTnCSRel"};

 private:
  void ConnectHandlers();
  // Every control that the enable and clear operations switch together.
  std::vector<s9::ui::Control*> EditorControls();

  // An edit may act: a usable document and a city shown.
  bool CanEdit() const;
  CityRecord& Current();
  using CitySetter = void (ScenCity::*)(std::uint32_t) const;
  ScenCity CurrentCity();
  void U24Change(s9::ui::SpinEdit& spin, std::uint32_t CityRecord::*field, CitySetter set,
                 bool line);
  void U16Change(s9::ui::SpinEdit& spin, std::uint16_t CityRecord::*field, CitySetter set,
                 bool line);
  // The three flags of one city, from the check boxes' states.
  void WriteRockfall(int city, bool yes);
  void WriteMerchant(int city, bool yes);
  void WriteArchery(int city, bool yes);

  int current_ = -1;
};

}  // namespace scenwright
