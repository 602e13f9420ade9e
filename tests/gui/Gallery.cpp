/*
 * Builds one window holding a sample of many control kinds, with fixed bounds, texts and values,
 * and records what happens to them as short text lines. The constructor sets each control up and
 * attaches handlers that pass the control, an event name and sometimes a value to Log, which
 * appends to the shared log. Starting values are set before the handlers are attached, so the
 * set-up itself leaves no lines. Blend supplies the pictures, so no image file is needed.
 */
#include "tests/gui/Gallery.h"

namespace s9::gui::test {

// Makes a diagonal gradient, row by row with three bytes a pixel in red, green, blue order. Each
// channel moves from a to b by (x + y) / (width + height), so the top left pixel is exactly a and
// the bottom right stops just short of b. For 100 by 60 and red going 32 to 240, the last pixel
// gets 32 + 208 * 158 / 160 = 237. A zero width or height visits no pixel, so the division is
// never reached.
ui::Picture Blend(int width, int height, ui::Color a, ui::Color b) {
  ui::Picture picture{width, height, {}};
  picture.rgb.reserve(static_cast<std::size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int shift : {16, 8, 0}) {
        // Signed values are needed because a channel may fall: blue going from 128 to 96 gives a
        // difference of -32.
        int from = static_cast<int>((a >> shift) & 0xFF),
            to = static_cast<int>((b >> shift) & 0xFF);
        picture.rgb.push_back(
            static_cast<std::uint8_t>(from + (to - from) * (x + y) / (width + height)));
      }
  return picture;
}

// Members are initialised in the order the class declares them, not in the order of this list, so
// a parent such as GroupBox1 or Pages1 has to be declared ahead of the controls that take its
// address. The handlers capture this, which ties them to the object at its present address.
Gallery::Gallery()
    : Form("Gallery", ui::Toolkit::Vcl),
      Menu(this, "Menu"),
      FileMenu(&Menu, "FileMenu", "&File"),
      OpenItem(&FileMenu, "OpenItem", "&Open"),
      SeparatorItem(&FileMenu, "SeparatorItem", "-"),
      ExitItem(&FileMenu, "ExitItem", "E&xit"),
      Label1(this, "Label1"),
      Static1(this, "Static1", ui::Kind::Static),
      GroupBox1(this, "GroupBox1"),
      Edit1(&GroupBox1, "Edit1"),
      MaskEdit1(&GroupBox1, "MaskEdit1"),
      SpinEdit1(&GroupBox1, "SpinEdit1"),
      UpDown1(&GroupBox1, "UpDown1"),
      CheckBox1(&GroupBox1, "CheckBox1"),
      Radio1(&GroupBox1, "Radio1"),
      Radio2(&GroupBox1, "Radio2"),
      Memo1(this, "Memo1"),
      RadioGroup1(this, "RadioGroup1"),
      ListBox1(this, "ListBox1"),
      ComboBox1(this, "ComboBox1"),
      Grid1(this, "Grid1"),
      Speed1(this, "Speed1"),
      Speed2(this, "Speed2"),
      PaintBox1(this, "PaintBox1"),
      Image1(this, "Image1"),
      Portrait1(this, "Portrait1"),
      Pages1(this, "Pages1"),
      Sheet1(&Pages1, "Sheet1"),
      Sheet2(&Pages1, "Sheet2"),
      SheetLabel1(&Sheet1, "SheetLabel1"),
      SheetLabel2(&Sheet2, "SheetLabel2"),
      Tabs1(this, "Tabs1"),
      ListView1(this, "ListView1"),
      Track1(this, "Track1"),
      Button1(this, "Button1"),
      Panel1(this, "Panel1", ui::Kind::Panel),
      Status1(this, "Status1") {
  SetCaption("控件一览 Gallery");
  SetBounds({0, 0, 640, 480});
  SetFont({"宋体", 12});

  OpenItem.OnClick = [this] { Log(OpenItem, "click"); };
  ExitItem.OnClick = [this] { Log(ExitItem, "click"); };

  Label1.SetBounds({8, 8, 120, 14});
  Label1.SetText("标签 Label");
  Label1.OnClick = [this] { Log(Label1, "click"); };
  Static1.SetBounds({8, 26, 120, 28});
  Static1.SetText("静态文本，两行的说明文字");

  GroupBox1.SetBounds({8, 58, 200, 170});
  GroupBox1.SetText("编辑");
  // Bounds inside the group box count from its own corner, not the form's.
  Edit1.SetBounds({8, 18, 100, 20});
  // The limit counts GBK bytes, so four Chinese characters fill the box.
  Edit1.SetMaxLength(8);
  Edit1.SetHint("最多八个字节");
  Edit1.OnChange = [this] { Log(Edit1, "change", Edit1.Text()); };
  // The other control may be null; the value is then empty and the line is just "Edit1.enter".
  Edit1.OnEnter = [this](ui::Control* other) { Log(Edit1, "enter", other ? other->Name() : ""); };
  Edit1.OnExit = [this](ui::Control* other) { Log(Edit1, "exit", other ? other->Name() : ""); };
  MaskEdit1.SetBounds({112, 18, 80, 20});
  MaskEdit1.SetText("0500");
  SpinEdit1.SetBounds({8, 44, 80, 20});
  // The range comes first because SetValue clamps to it, and the handler comes last because
  // SetValue raises OnChange.
  SpinEdit1.SetRange(0, 500);
  SpinEdit1.SetValue(42);
  SpinEdit1.OnChange = [this] { Log(SpinEdit1, "change", SpinEdit1.Text()); };
  SpinEdit1.OnEnter = [this](ui::Control* other) {
    Log(SpinEdit1, "enter", other ? other->Name() : "");
  };
  UpDown1.SetBounds({92, 44, 16, 22});
  UpDown1.SetRange(0, 10);
  UpDown1.OnArrowClick = [this](ui::UpDownButton b) {
    Log(UpDown1, b == ui::UpDownButton::Up ? "up" : "down", std::to_string(UpDown1.Position()));
  };
  CheckBox1.SetBounds({8, 72, 120, 18});
  CheckBox1.SetText("勾选框");
  CheckBox1.OnClick = [this] { Log(CheckBox1, "click", CheckBox1.Checked() ? "1" : "0"); };
  Radio1.SetBounds({8, 96, 90, 18});
  Radio1.SetText("单选一");
  Radio1.SetChecked(true);
  Radio1.OnClick = [this] { Log(Radio1, "click"); };
  Radio2.SetBounds({100, 96, 90, 18});
  Radio2.SetText("单选二");
  Radio2.OnClick = [this] { Log(Radio2, "click"); };

  Memo1.SetBounds({8, 234, 200, 50});
  Memo1.SetText("第一行\r\nsecond line");
  Memo1.OnChange = [this] { Log(Memo1, "change"); };

  RadioGroup1.SetBounds({8, 290, 200, 80});
  RadioGroup1.SetText("选项组");
  RadioGroup1.SetItems({"甲", "乙", "丙", "丁"});
  RadioGroup1.SetColumns(2);
  RadioGroup1.SetItemIndex(0);
  RadioGroup1.OnClick = [this] {
    Log(RadioGroup1, "click", std::to_string(RadioGroup1.ItemIndex()));
  };

  ListBox1.SetBounds({216, 8, 200, 110});
  ListBox1.SetItems({"曹操    72  武", "关羽    98  武", "诸葛亮  100 智", "Sun Jian 80 武",
                     "孙权    75  政", "刘备    78  魅", "吕布    100 武"});
  ListBox1.OnClick = [this] { Log(ListBox1, "click", std::to_string(ListBox1.ItemIndex())); };
  ListBox1.OnDblClick = [this] { Log(ListBox1, "dblclick", std::to_string(ListBox1.ItemIndex())); };

  ComboBox1.SetBounds({216, 124, 200, 20});
  ComboBox1.SetOwnerDrawn(true);
  // Colours are written 0xRRGGBB, the order Blend takes apart. The last item is added without one.
  ComboBox1.Add("红色势力", 0xE02020);
  ComboBox1.Add("蓝色势力", 0x2040E0);
  ComboBox1.Add("绿色势力", 0x20A040);
  ComboBox1.Add("无");
  ComboBox1.SetItemIndex(0);
  ComboBox1.OnDropDown = [this] { Log(ComboBox1, "dropdown"); };
  ComboBox1.OnClick = [this] { Log(ComboBox1, "click"); };
  ComboBox1.OnChange = [this] { Log(ComboBox1, "change", std::to_string(ComboBox1.ItemIndex())); };
  ComboBox1.OnCloseUp = [this] { Log(ComboBox1, "closeup"); };

  Grid1.SetBounds({216, 150, 200, 78});
  Grid1.SetSize(4, 3);
  Grid1.SetEditable(true);
  Grid1.SetDefaultRowHeight(22);
  // Four columns of 46 take 184 of the 200 pixels, and three rows of 22 take 66 of the 78, so the
  // whole grid fits.
  for (int c = 0; c < 4; ++c) Grid1.SetColWidth(c, 46);
  Grid1.SetCell(1, 0, "攻");
  Grid1.SetCell(2, 0, "防");
  Grid1.SetCell(3, 0, "速");
  Grid1.SetCell(0, 1, "一");
  Grid1.SetCell(0, 2, "二");
  Grid1.SetCell(1, 1, "10");
  // The cell is part of the event name: typing "5" into column 2, row 1 logs "Grid1.edit2,1:5".
  Grid1.OnSetEditText = [this](int col, int row, const std::string& text) {
    Log(Grid1, "edit" + std::to_string(col) + "," + std::to_string(row), text);
  };

  Speed1.SetBounds({216, 234, 60, 22});
  Speed1.SetText("按下");
  // A non-zero group index is what lets a VCL speed button stay pressed, so this handler logs
  // Down() while Speed2, set up without a group, logs only the click.
  Speed1.SetGroupIndex(1);
  Speed1.SetFontColor(0xD00000);
  Speed1.OnClick = [this] { Log(Speed1, "click", Speed1.Down() ? "down" : "up"); };
  Speed2.SetBounds({280, 234, 60, 22});
  Speed2.SetText("平面");
  Speed2.SetFlat(true);
  Speed2.OnClick = [this] { Log(Speed2, "click"); };

  PaintBox1.SetBounds({424, 8, 100, 100});
  PaintBox1.OnPaint = [](ui::Canvas& canvas) {
    canvas.SetBrushColor(0xFFFFFF);
    canvas.Rectangle(0, 0, 100, 100);
    canvas.SetBrushColor(0x3060C0);
    canvas.Ellipse(10, 10, 90, 90);
    canvas.SetBrushColor(0xE0A020);
    // The wedge runs counter-clockwise from (90, 50), at three o'clock, to (50, 10), at twelve:
    // the upper right quarter, matching the "25%" label. It is drawn after the disc so that it
    // covers it.
    canvas.Pie(10, 10, 90, 90, 90, 50, 50, 10);
    canvas.SetPenColor(0x800000);
    canvas.Line(0, 99, 99, 0);
    // The brush also fills the background of the text, which would otherwise be orange.
    canvas.SetBrushColor(0xFFFFFF);
    canvas.TextOut(4, 84, "25%");
  };
  PaintBox1.Invalidate();

  Image1.SetBounds({532, 8, 100, 60});
  Image1.SetPicture(Blend(100, 60, 0x204080, 0xF0D060));
  Faces.Add(Blend(32, 40, 0x800000, 0xFFC0C0));
  Faces.Add(Blend(32, 40, 0x008000, 0xC0FFC0));
  Portrait1.SetBounds({532, 72, 32, 40});
  // The portrait is given the address of Faces, so the list has to stay alive as long as the
  // portrait draws from it.
  Portrait1.SetList(&Faces);
  Portrait1.SetImageIndex(1);

  Pages1.SetBounds({424, 120, 208, 110});
  Sheet1.SetText("第一页");
  Sheet2.SetText("第二页");
  // Both sheets share one place, since only the active page shows. They start at 24 to leave room
  // for the tabs and end 4 pixels inside the control.
  Sheet1.SetBounds({4, 24, 200, 82});
  Sheet2.SetBounds({4, 24, 200, 82});
  Pages1.AddPage(&Sheet1);
  Pages1.AddPage(&Sheet2);
  Pages1.OnChange = [this] { Log(Pages1, "change", std::to_string(Pages1.ActivePageIndex())); };
  SheetLabel1.SetBounds({8, 8, 150, 14});
  SheetLabel1.SetText("第一页的内容");
  SheetLabel2.SetBounds({8, 8, 150, 14});
  SheetLabel2.SetText("第二页的内容");

  Tabs1.SetBounds({216, 262, 200, 40});
  Tabs1.AddTab("势力");
  Tabs1.AddTab("武将");
  Tabs1.AddTab("城市");
  Tabs1.OnSelChange = [this] { Log(Tabs1, "selchange", std::to_string(Tabs1.CurSel())); };

  ListView1.SetBounds({424, 236, 208, 120});
  ListView1.AddColumn({"名字", 70});
  ListView1.AddColumn({"武力", 50, true});
  ListView1.AddColumn({"所在", 70});
  const char* rows[][3] = {{"张飞", "97", "新野"},
                           {"赵云", "96", "江陵"},
                           {"马超", "95", "西凉"},
                           {"黄忠", "93", "长沙"}};
  // After the cell texts come the row's data and image, both set to the row number, and an empty
  // state.
  for (int r = 0; r < 4; ++r) ListView1.InsertItem({{rows[r][0], rows[r][1], rows[r][2]}, r, r, 0});
  // Other notifications, such as state changes, are left out of the log.
  ListView1.OnNotify = [this](const ui::ListViewNotification& n) {
    using Code = ui::ListViewNotification::Code;
    if (n.code == Code::ColumnClick) Log(ListView1, "column", std::to_string(n.column));
    if (n.code == Code::Click) Log(ListView1, "click", std::to_string(n.item));
  };

  Track1.SetBounds({216, 308, 200, 32});
  // The range is set before the ticks because a tick outside it is not kept.
  Track1.SetRange(0, 100);
  Track1.AddTic(20);
  Track1.AddTic(40);
  Track1.AddTic(60);
  Track1.AddTic(80);
  Track1.SetPosition(30);
  Track1.OnScroll = [this](ui::TrackBarCode code, int position) {
    // Only the end of a movement is logged, not each position passed on the way.
    if (code == ui::TrackBarCode::EndTrack) Log(Track1, "end", std::to_string(position));
  };

  Button1.SetBounds({216, 346, 90, 24});
  Button1.SetText("确认修改");
  Button1.OnClick = [this] { Log(Button1, "click"); };

  Panel1.SetBounds({312, 346, 104, 24});
  Panel1.SetText("面板");

  // 461 + 19 = 480 puts the bar on the form's bottom edge.
  Status1.SetBounds({0, 461, 640, 19});
  Status1.SetText("状态栏：就绪");
}

// Appends "Name.event:value", or "Name.event" when the value is empty. An Edit1 that has just been
// emptied therefore logs "Edit1.change" with no colon.
void Gallery::Log(const ui::Control& control, const std::string& event, const std::string& value) {
  log.push_back(control.Name() + "." + event + (value.empty() ? "" : ":" + value));
}

}  // namespace s9::gui::test
