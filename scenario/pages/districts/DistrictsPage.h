#pragma once
// The districts page (tab 地域): the 137 districts in one column-aligned
// list, and editors that write each change into DistrictIndex and the
// document at once. It also lists the officers located in the district.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/ui/Controls.h"
#include "scenario/document/ScenarioDocument.h"

namespace scenwright {

class TForm1;
struct DistrictRecord;

class DistrictsPage {
 private:
  TForm1& form_;
  s9::ui::TabSheet& sheet_;

 public:
  DistrictsPage(TForm1& form, s9::ui::TabSheet& sheet);

  // The window's hooks.
  void Create();
  void FillDistricts();
  void ClearForOpen();
  void EnableAfterOpen();
  void ResetAfterReload();
  void DisableAll();

  // Rebuilds (or appends) line d of the district list from DistrictIndex.
  void FormatDistrictLine(int district);
  void FillDistrictOfficers(int district);
  void ListBoxDYClick();
  void EnableDistrictEditors();
  void DisableDistrictEditors();

  void CbbDYCSCloseUp();
  void CbbDYSLCloseUp();
  void CbbDYJZCloseUp();
  void SeDYSJChange();
  void SeDYSJClick();
  void SeDYNJChange();
  void SeDYZBXChange();
  void SeDYZBYChange();
  void CheckBoxDyLSClick();
  void CheckBoxDYSTClick();
  void spdbtnDyApllyallClick();
  void ListBoxDYWJDblClick();

  // The district the editors show, or -1.
  int SelectedDistrict() const { return selected_; }
  // Row r of ListBoxDYWJ shows officer DistrictOfficerRows()[r].
  const std::vector<std::uint16_t>& DistrictOfficerRows() const { return officerRows_; }

  s9::ui::Label LabelDYList{&sheet_, "LabelDYList"};
  s9::ui::ListBox ListBoxDY{&sheet_, "ListBoxDY"};

  s9::ui::GroupBox GroupBoxDYSX{&sheet_, "GroupBoxDYSX"};
  s9::ui::Label LabelDYSX{&GroupBoxDYSX, "LabelDYSX"};
  s9::ui::ComboBox CbbDYCS{&GroupBoxDYSX, "CbbDYCS"};
  s9::ui::ComboBox CbbDYSL{&GroupBoxDYSX, "CbbDYSL"};

  s9::ui::GroupBox GroupBoxDYJZ{&sheet_, "GroupBoxDYJZ"};
  s9::ui::Label LabelDYJZ{&GroupBoxDYJZ, "LabelDYJZ"};
  s9::ui::ComboBox CbbDYJZ{&GroupBoxDYJZ, "CbbDYJZ"};
  s9::ui::SpinEdit SeDYSJ{&GroupBoxDYJZ, "SeDYSJ"};
  s9::ui::Label LabelDYZB{&GroupBoxDYJZ, "LabelDYZB"};
  s9::ui::Label LabelDYNJ{&GroupBoxDYJZ, "LabelDYNJ"};
  s9::ui::SpinEdit SeDYZBX{&GroupBoxDYJZ, "SeDYZBX"};
  s9::ui::SpinEdit SeDYZBY{&GroupBoxDYJZ, "SeDYZBY"};
  s9::ui::SpinEdit SeDYNJ{&GroupBoxDYJZ, "SeDYNJ"};
  s9::ui::CheckBox CheckBoxDyLS{&GroupBoxDYJZ, "CheckBoxDyLS"};
  s9::ui::CheckBox CheckBoxDYST{&GroupBoxDYJZ, "CheckBoxDYST"};
  s9::ui::SpeedButton spdbtnDyApllyall{&GroupBoxDYJZ, "spdbtnDyApllyall"};

  s9::ui::Label LabelDYWJ{&sheet_, "LabelDYWJ"};
  s9::ui::ListBox ListBoxDYWJ{&sheet_, "ListBoxDYWJ"};
  s9::ui::SpeedButton SbDYSav{&sheet_, "SbDYSav"};
  s9::ui::SpeedButton SbDYRel{&sheet_, "SbDYRel"};

 private:
  void ConnectHandlers();
  // Every control that the enable and disable operations switch together.
  std::vector<s9::ui::Control*> EditorControls();

  // An edit may act: a usable document and a district shown.
  bool CanEdit() const;
  DistrictRecord& Selected();
  using DistrictSetter = void (ScenDistrict::*)(std::uint32_t) const;
  ScenDistrict SelectedDistrict();
  void U16Change(s9::ui::SpinEdit& spin, std::uint16_t DistrictRecord::*field, DistrictSetter set);
  void WriteRockfall(int district, bool yes);
  void WriteArchery(int district, bool yes);

  int selected_ = -1;
  std::vector<std::uint16_t> officerRows_;
};

}  // namespace scenwright
