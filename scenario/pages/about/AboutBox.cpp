/*
 * Builds the about box and runs its hidden click sequence. One counter drives both click handlers:
 * the credit labels take it from 0 to 8, where the pictures swap, and the second picture takes it
 * on to 12, where a line is added to the titles list. The box reaches the beep, the message and
 * the titles page through the main window, which must outlive it.
 */
#include "scenario/pages/about/AboutBox.h"

#include "scenario/pages/MainForm.h"
#include "scenario/pages/about/AboutLayout.h"
#include "scenario/pages/about/AboutPictures.h"
#include "scenario/pages/about/AboutTexts.h"
#include "scenario/pages/titles/TitlesPage.h"

namespace scenwright {

TAboutBox::TAboutBox(TForm1& form)
    : Form("AboutBox", s9::ui::Toolkit::Vcl),
      Panel1(this, "Panel1", s9::ui::Kind::Panel),
      ImgT(&Panel1, "ImgT"),
      ImgMe(&Panel1, "ImgMe"),
      ProductName(&Panel1, "ProductName"),
      Version(&Panel1, "Version"),
      Label1(&Panel1, "Label1"),
      Label2(&Panel1, "Label2"),
      OKButton(this, "OKButton"),
      form_(form) {
  SetCaption(layout::kAboutCaption);
  SetBounds(layout::kAboutBox);
  SetFont(form.GetFont());
  Panel1.SetBounds(layout::kAboutPanel);
  ImgT.SetBounds(layout::kAboutPicture);
  // Decoded when the box first shows them, not while the program starts.
  ImgT.SetPictureSource(AboutTitlePicture);
  // Both pictures have the same bounds, so the second stays hidden and disabled until the eighth
  // label click shows it in place of the first.
  ImgMe.SetBounds(layout::kAboutPicture);
  ImgMe.SetPictureSource(AboutMePicture);
  ImgMe.SetVisible(false);
  ImgMe.SetEnabled(false);
  ProductName.SetBounds(layout::kProductName);
  ProductName.SetText(layout::kProductNameText);
  Version.SetBounds(layout::kVersion);
  Version.SetText(layout::kVersionText);
  Label1.SetBounds(layout::kCredit1);
  Label1.SetText(layout::kCredit1Text);
  Label2.SetBounds(layout::kCredit2);
  Label2.SetText(layout::kCredit2Text);
  OKButton.SetBounds(layout::kOkButton);
  OKButton.SetText(layout::kOkText);
  OKButton.SetDefault(true);

  Label1.OnClick = [this] { CreditLabelClick(); };
  Label2.OnClick = [this] { CreditLabelClick(); };
  ImgMe.OnClick = [this] { ImgMeClick(); };
  OKButton.OnClick = [this] { OKButtonClick(); };
}

// Clicks on either label add to the same count, so five on one and three on the other reach 8.
// Later label clicks return at once and cannot push the count into the picture's range.
void TAboutBox::CreditLabelClick() {
  if (aboutClickCount_ >= 8) return;
  ++aboutClickCount_;
  form_.Services().Beep();
  if (aboutClickCount_ == 8) {
    form_.ShowMessage(kCuriousText);
    ImgT.SetVisible(false);
    ImgMe.SetVisible(true);
    ImgMe.SetEnabled(true);
  }
}

// Continues from the 8 the labels left, so the fourth click on the picture makes 12.
void TAboutBox::ImgMeClick() {
  if (aboutClickCount_ >= 12) return;
  ++aboutClickCount_;
  form_.Services().Beep();
  // The equality holds for a single click in the whole run, since the guard above stops the count
  // at 12; the line is thus added once.
  if (aboutClickCount_ == 12) form_.Titles().ListBoxGW.Add(kUntitledLine);
}

}  // namespace scenwright
