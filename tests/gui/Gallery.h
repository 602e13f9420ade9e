#pragma once
// A form holding one control of every kind, for the renderer's tests and
// screenshots. Each event it hears is logged as "Name.event" (with a value
// where one helps), so a test can check what a person's input raised.
#include <string>
#include <vector>

#include "common/ui/Controls.h"

namespace s9::gui::test {

class Gallery : public ui::Form {
 public:
  Gallery();

  std::vector<std::string> log;

  ui::MainMenu Menu;
  ui::MenuItem FileMenu, OpenItem, SeparatorItem, ExitItem;
  ui::Label Label1;
  ui::Label Static1;
  ui::GroupBox GroupBox1;
  ui::Edit Edit1;
  ui::MaskEdit MaskEdit1;
  ui::SpinEdit SpinEdit1;
  ui::UpDown UpDown1;
  ui::CheckBox CheckBox1;
  ui::RadioButton Radio1, Radio2;
  ui::Memo Memo1;
  ui::RadioGroup RadioGroup1;
  ui::ListBox ListBox1;
  ui::ComboBox ComboBox1;
  ui::StringGrid Grid1;
  ui::SpeedButton Speed1, Speed2;
  ui::PaintBox PaintBox1;
  ui::Image Image1;
  ui::ImageList Faces{32, 40};
  ui::ImageBox Portrait1;
  ui::PageControl Pages1;
  ui::TabSheet Sheet1, Sheet2;
  ui::Label SheetLabel1, SheetLabel2;
  ui::TabControl Tabs1;
  ui::ListView ListView1;
  ui::TrackBar Track1;
  ui::Button Button1;
  ui::GroupBox Panel1;
  ui::StatusBar Status1;

 private:
  void Log(const ui::Control& control, const std::string& event, const std::string& value = "");
};

// A picture of the given size filled with a diagonal blend of `a` and `b`.
ui::Picture Blend(int width, int height, ui::Color a, ui::Color b);

}  // namespace s9::gui::test
