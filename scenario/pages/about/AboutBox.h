#pragma once
// The about box: modeless, hidden rather than destroyed when closed, with a
// click counter that swaps its pictures and adds a line to the titles list.
#include <cstdint>

#include "common/ui/Controls.h"

namespace scenwright {

class TForm1;

class TAboutBox : public s9::ui::Form {
 public:
  explicit TAboutBox(TForm1& form);

  // Label1 and Label2 share this handler.
  void CreditLabelClick();
  void ImgMeClick();
  void OKButtonClick() { Hide(); }
  std::uint8_t AboutClickCount() const { return aboutClickCount_; }

  s9::ui::GroupBox Panel1;
  s9::ui::Image ImgT, ImgMe;
  s9::ui::Label ProductName, Version, Label1, Label2;
  s9::ui::Button OKButton;

 private:
  TForm1& form_;
  // Counts for the whole run; closing the box does not reset it.
  std::uint8_t aboutClickCount_ = 0;
};

}  // namespace scenwright
