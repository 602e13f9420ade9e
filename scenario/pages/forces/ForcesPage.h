#pragma once
// The forces page (tab 势力): the 50 forces by their rulers, and editors
// that write each change into ForceIndex and the document at once. It also
// moves cities between forces (recolouring their map buttons), sets the
// loyalty of a force's officers and hands districts to their city's owner.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/ui/Controls.h"
#include "scenario/document/ScenarioDocument.h"
#include "scenario/document/ScenarioTables.h"
#include "scenario/document/TacticBits.h"

namespace scenwright {

class TForm1;
struct ForceRecord;

class ForcesPage {
 private:
  TForm1& form_;
  s9::ui::TabSheet& sheet_;

 public:
  ForcesPage(TForm1& form, s9::ui::TabSheet& sheet);

  // The window's hooks.
  void Create();
  void FillForces();
  void ClearForOpen();
  void EnableAfterOpen();
  void ResetAfterReload();
  void DisableAll();

  void ListBoxSLClick();
  void FormatDiplomacyList();
  void EnableForceEditors();
  void DisableForceEditors();

  void ListBoxSLWJClick();
  void ListBoxSLWJExit(s9::ui::Control* next);
  void SpinEditSLYHChange();
  void SpinEditSLYHExit(s9::ui::Control* next);
  void SpdBtnSLQTTZClick();
  void SpinEditSLJQChange();
  void SpinEditSLJLChange();
  void SpinEditSLSJXWChange();
  void SpinEditSLDQXWChange();
  void SpinEditSLJMQXChange();
  void ComboBoxSLGWChange();
  void ComboBoxSLGHChange();
  void RadioGroupSLJMZTClick();
  void ListBoxSLJZClick();
  void ListBoxSLCSClick();
  void ListBoxSLBFClick();
  void ListBoxSLDblClick();
  void SpdBtnSLZCQMClick();
  void SpdBtnSLZYQJClick();

  // The force the editors show, or -1.
  int ShownForce() const { return shown_; }

  s9::ui::Label LabelSLLB{&sheet_, "LabelSLLB"};
  s9::ui::ListBox ListBoxSL{&sheet_, "ListBoxSL"};
  s9::ui::Label LabelSLWJ{&sheet_, "LabelSLWJ"};
  s9::ui::ListBox ListBoxSLWJ{&sheet_, "ListBoxSLWJ"};
  s9::ui::Label LabelSLYH{&sheet_, "LabelSLYH"};
  s9::ui::SpinEdit SpinEditSLYH{&sheet_, "SpinEditSLYH"};
  s9::ui::SpeedButton SpdBtnSLQTTZ{&sheet_, "SpdBtnSLQTTZ"};
  s9::ui::Label LabelSLJZ{&sheet_, "LabelSLJZ"};
  s9::ui::ListBox ListBoxSLJZ{&sheet_, "ListBoxSLJZ"};
  s9::ui::Label LabelSLCS{&sheet_, "LabelSLCS"};
  s9::ui::ListBox ListBoxSLCS{&sheet_, "ListBoxSLCS"};
  s9::ui::Label LabelSLBF{&sheet_, "LabelSLBF"};
  s9::ui::ListBox ListBoxSLBF{&sheet_, "ListBoxSLBF"};
  s9::ui::RadioGroup RadioGroupSLJMZT{&sheet_, "RadioGroupSLJMZT"};
  s9::ui::Label LabelSLJMQX{&sheet_, "LabelSLJMQX"};
  s9::ui::SpinEdit SpinEditSLJMQX{&sheet_, "SpinEditSLJMQX"};
  s9::ui::Label LabelSLJQ{&sheet_, "LabelSLJQ"};
  s9::ui::SpinEdit SpinEditSLJQ{&sheet_, "SpinEditSLJQ"};
  s9::ui::Label LabelSLJL{&sheet_, "LabelSLJL"};
  s9::ui::SpinEdit SpinEditSLJL{&sheet_, "SpinEditSLJL"};
  s9::ui::Label LabelSLSJXW{&sheet_, "LabelSLSJXW"};
  s9::ui::SpinEdit SpinEditSLSJXW{&sheet_, "SpinEditSLSJXW"};
  s9::ui::Label LabelSLDQXW{&sheet_, "LabelSLDQXW"};
  s9::ui::SpinEdit SpinEditSLDQXW{&sheet_, "SpinEditSLDQXW"};
  s9::ui::Label LabelSLGW{&sheet_, "LabelSLGW"};
  s9::ui::ComboBox ComboBoxSLGW{&sheet_, "ComboBoxSLGW"};
  s9::ui::Label LabelSLGH{&sheet_, "LabelSLGH"};
  s9::ui::ComboBox ComboBoxSLGH{&sheet_, "ComboBoxSLGH"};
  s9::ui::SpeedButton SpdBtnSLZCQM{&sheet_, "SpdBtnSLZCQM"};
  s9::ui::SpeedButton SpdBtnSLZYQJ{&sheet_, "SpdBtnSLZYQJ"};
  s9::ui::SpeedButton SpdBtnSLSav{&sheet_, "SpdBtnSLSav"};
  s9::ui::SpeedButton SpdBtnSLRel{&sheet_, "SpdBtnSLRel"};

 private:
  void ConnectHandlers();
  // Every label and control of the page, switched together.
  std::vector<s9::ui::Control*> EditorControls();
  void SetFriendshipEditorEnabled(bool enabled);

  // An edit may act: a usable document and a force shown.
  bool CanEdit() const;
  ForceRecord& Shown();
  ScenForce ShownForce();
  void SetFriendship(int from, int to, int value);
  void SelectRulerRow();
  void SelectOwnedCities();
  void SelectTacticRows();
  // The cities and districts pages' owner combos take row f of the force list.
  void CopyForceRowToOwnerCombos(int force);

  // The ruler list's rows and the officer names they were cut from: the
  // names stay from one document to the next, so a fill cuts them once.
  const std::vector<std::string>& RulerRows(const ScenarioTables& tables);

  int shown_ = -1;
  TacticFlags tacticFlags_{};
  std::vector<std::string> rulerRows_;
  std::vector<std::string> rulerNames_;
};

}  // namespace scenwright
