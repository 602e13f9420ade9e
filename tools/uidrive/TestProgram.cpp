/*
 * Hosts a form of sample controls that a script can drive and whose reactions can be read back as
 * text. The constructor fills the controls, attaches the handlers and then shows the form; after
 * that a handler turns its event into a short text, which Record appends to one label. Menu items
 * run small actions, several of which report through the same log, while Peek and Poke work on a
 * 16-byte memory that the write item saves to a file. Dialogs go through the ScriptedServices
 * reference, which must outlive the form.
 */
#include "tools/uidrive/TestProgram.h"

#include <functional>
#include <map>
#include <memory>

#include "common/Bytes.h"
#include "common/FileIo.h"
#include "common/ui/Controls.h"
#include "common/ui/ScriptedServices.h"
#include "tools/uidrive/DrivenProgram.h"
#include "tools/uidrive/NamedFields.h"
#include "tools/uidrive/PersonActions.h"

namespace uidrive {

using namespace s9::ui;

namespace {

class TestForm : public DrivenProgram {
 public:
  // Build runs before Wire, so changes made while the controls are filled meet no logging handler.
  // Show comes last, so events it raises can be logged.
  explicit TestForm(ScriptedServices& services) : services_(services), memory_(16, 0) {
    Build();
    Wire();
    form_.OnClose = [this] { ended_ = true; };
    form_.Show();
  }

  Control* FindControl(const std::string& name) override {
    return name == form_.Name() ? &form_ : form_.FindControl(name);
  }
  Control* PageTabs() override { return &pageControl_; }

  // The names are the keys of this map, not captions of MainMenu1, so the File item plays no part
  // here. A dialog that yields no path is logged with a dash, as in open=-. An unknown name comes
  // back as the refusal text; nullopt means the action ran.
  Refusal Menu(const std::string& item) override {
    const std::map<std::string, std::function<void()>> items = {
        {"clearlog", [this] { log_.SetText(""); }},
        {"box", [this] { services_.MessageBox("hello", "TestForm", MessageButtons::Ok, {}); }},
        {"beep", [this] { services_.Beep(); }},
        {"open", [this] { Record("open=" + services_.OpenFileDialog({}).value_or("-")); }},
        {"save", [this] { Record("save=" + services_.SaveFileDialog({}).value_or("-")); }},
        {"folder", [this] { Record("folder=" + services_.BrowseFolder("").value_or("-")); }},
        {"modal", [this] { RunDialog(); }},
        {"write", [this] { WriteMemory(); }},
        {"exit", [this] { ended_ = true; }},
    };
    auto it = items.find(item);
    if (it == items.end()) return "no menu item " + item;
    it->second();
    return std::nullopt;
  }

  // The words 4 and 2 read bytes 4 and 5. When Place refuses, value keeps what it held.
  Refusal Peek(const std::vector<std::string>& words, std::int64_t& value) override {
    std::size_t offset = 0, width = 0;
    if (auto r = Place(words, offset, width)) return r;
    value = s9::ReadLe(memory_, offset, width);
    return std::nullopt;
  }

  Refusal Poke(const std::vector<std::string>& words, const std::string& word) override {
    std::uint32_t value = 0;
    // The number is parsed before the place, so when both are wrong the refusal speaks of the
    // number. Memory changes only after both are accepted.
    if (auto r = ParsePokeNumber(word, value)) return r;
    std::size_t offset = 0, width = 0;
    if (auto r = Place(words, offset, width)) return r;
    s9::WriteLe(memory_, offset, width, value);
    return std::nullopt;
  }

  Refusal Refill() override {
    Record("refill");
    return std::nullopt;
  }

  // Ends by way of the OnClose handler set in the constructor, whereas the exit item sets ended_
  // directly and does not close the form.
  void Close() override { form_.Close(); }
  bool Ended() const override { return ended_; }

 private:
  Refusal Place(const std::vector<std::string>& words, std::size_t& offset, std::size_t& width) {
    std::uint64_t o, w;
    // The count must be tested first, because the later operands index words[0] and words[1]. The
    // chain stops at the first failure, so o and w are used only when both were parsed.
    if (words.size() != 2 || !ParseScriptNumber(words[0], o) || !ParseScriptNumber(words[1], w))
      return std::string("usage: OFFSET WIDTH");
    if (w < 1 || w > 4 || o + w > memory_.size()) return std::string("outside the memory");
    offset = o;
    width = w;
    return std::nullopt;
  }

  // Events are joined by single spaces, as in "Button1.click refill", and the first one after
  // clearlog has no space before it. An event may hold spaces itself, so the log cannot be split
  // back into events reliably.
  void Record(const std::string& event) {
    log_.SetText(log_.Text().empty() ? event : log_.Text() + " " + event);
  }

  void Build() {
    form_.SetCaption("Test Form");
    // The text holds non-ASCII letters, double quotes and a final backslash, the characters that
    // need care when a word is quoted for a script.
    label1_.SetText("名字 \"A\" \\");
    groupBox1_.SetText("Group");
    button1_.SetText("Press");
    checkBox1_.SetText("Check");
    radioGroup1_.SetText("Choice");
    memo1_.SetText("line 1\r\nline 2");
    statusBar1_.SetText("ready");
    buttonOff_.SetEnabled(false);
    buttonHidden_.SetVisible(false);
    radioGroup1_.SetItems({"A", "B", "C"});
    edit1_.SetMaxLength(5);
    spinEdit1_.SetRange(1, 50);
    spinEdit1_.SetValue(5);
    speedButton1_.SetGroupIndex(1);
    speedButton1_.SetAllowAllUp(true);
    speedButton1_.SetFontColor(0xFF0000);
    upDown1_.SetRange(0, 10);
    listBox1_.SetItems({"one", "two", "three"});
    comboBox1_.SetItems({"红", "绿", "蓝"});
    stringGrid1_.SetSize(3, 3);
    stringGrid1_.SetEditable(true);
    // The first row and the first column carry different labels, so a mix-up of the two indexes
    // shows.
    stringGrid1_.SetCell(1, 0, "x");
    stringGrid1_.SetCell(2, 0, "y");
    stringGrid1_.SetCell(0, 1, "1");
    stringGrid1_.SetCell(0, 2, "2");
    paintBox1_.OnPaint = [](Canvas& canvas) {
      canvas.SetBrushColor(0x00FF00);
      canvas.Pie(0, 0, 40, 40, 20, 0, 40, 20);
    };
    paintBox1_.Invalidate();
    image1_.SetPicture({4, 3, std::vector<std::uint8_t>(4 * 3 * 3, 0)});
    // Twelve bytes are 2 x 2 pixels at three bytes each, and the size matches the 2 by 2 given to
    // faces_. Three pictures make index 2, chosen below, the last one.
    for (int i = 0; i < 3; ++i) faces_.Add({2, 2, std::vector<std::uint8_t>(12, 0)});
    imageBox1_.SetList(&faces_);
    imageBox1_.SetImageIndex(2);
    pageControl_.AddPage(&tabSheet1_);
    pageControl_.AddPage(&tabSheet2_);
    for (const char* tab : {"a", "b", "c"}) tabControl1_.AddTab(tab);
    listView1_.AddColumn({"No", 40, true});
    listView1_.AddColumn({"Name", 80, false});
    listView1_.InsertItem({{"1", "甲"}, 100});
    listView1_.InsertItem({{"2", "乙"}, 200});
    listView1_.InsertItem({{"3", "丙"}, 300});
    trackBar1_.SetRange(0, 10);
  }

  // Every event a handler can hear goes into the log, named NAME.EVENT.
  void Wire() {
    // Only the controls listed here get the five common handlers. ButtonOff, ButtonHidden, the
    // group box, the paint box and the log label are among those left out; a new control must be
    // added to be heard.
    std::vector<Control*> all = {
        &label1_,    &button1_,   &checkBox1_,    &radioButton1_, &radioButton2_, &radioGroup1_,
        &edit1_,     &memo1_,     &maskEdit1_,    &spinEdit1_,    &speedButton1_, &upDown1_,
        &listBox1_,  &comboBox1_, &stringGrid1_,  &image1_,       &pageControl_,  &tabControl1_,
        &listView1_, &trackBar1_, &sheet1Button_, &sheet2Button_};
    for (Control* c : all) {
      // The handlers outlive this loop, so they capture the name by value.
      const std::string name = c->Name();
      c->OnClick = [this, name] { Record(name + ".click"); };
      c->OnDblClick = [this, name] { Record(name + ".dblclick"); };
      c->OnMouseMove = [this, name] { Record(name + ".hover"); };
      // A null control is logged as a dash: "Edit1.enter<Button1" names where the focus came from,
      // "Edit1.enter<-" says there was no such control.
      c->OnEnter = [this, name](Control* other) {
        Record(name + ".enter<" + (other ? other->Name() : "-"));
      };
      c->OnExit = [this, name, c](Control* other) {
        // The focus has moved already when the old control hears of it.
        Record(name + ".exit>" + (other ? other->Name() : "-") +
               (c->Focused() ? "(still focused)" : ""));
      };
    }
    // The pointer is captured by value and points at a member, so the handler reads the text as it
    // stands when the change is heard.
    for (Edit* e : std::vector<Edit*>{&edit1_, &memo1_, &maskEdit1_, &spinEdit1_})
      e->OnChange = [this, e] { Record(e->Name() + ".change=" + e->Text()); };
    comboBox1_.OnSelect = [this] { Record("ComboBox1.select=" + comboBox1_.Text()); };
    comboBox1_.OnDropDown = [this] { Record("ComboBox1.dropdown"); };
    comboBox1_.OnCloseUp = [this] { Record("ComboBox1.closeup"); };
    upDown1_.OnArrowClick = [this](UpDownButton b) {
      Record(std::string("UpDown1.arrow=") + (b == UpDownButton::Up ? "up" : "down"));
    };
    stringGrid1_.OnSetEditText = [this](int col, int row, const std::string& text) {
      Record("StringGrid1.edit(" + std::to_string(col) + "," + std::to_string(row) + ")=" + text);
    };
    pageControl_.OnChange = [this] { Record("PageControl1.change"); };
    tabControl1_.OnSelChange = [this] { Record("TabControl1.selchange"); };
    listView1_.OnNotify = [this](const ListViewNotification& n) {
      using Code = ListViewNotification::Code;
      // A code that matches none of the three tests is logged as colclick, so a further code needs
      // its own branch.
      std::string what = n.code == Code::ItemChanged ? "itemchanged"
                         : n.code == Code::Click     ? "click"
                         : n.code == Code::DblClick  ? "dblclick"
                                                     : "colclick";
      // A column click is located by its column and the others by their item, so the number in
      // brackets has two meanings.
      int at = n.code == Code::ColumnClick ? n.column : n.item;
      Record("ListView1." + what + "(" + std::to_string(at) + ")");
    };
    trackBar1_.OnScroll = [this](TrackBarCode code, int position) {
      // Indexed by the code's integer value, so the order and length of this array must follow
      // TrackBarCode. Value 1 at position 4 gives "TrackBar1.position=4".
      const char* names[] = {"track", "position", "end"};
      Record(std::string("TrackBar1.") + names[static_cast<int>(code)] + "=" +
             std::to_string(position));
    };
  }

  // When no path is chosen nothing is logged, unlike the save item, which logs a dash. Otherwise
  // all 16 bytes are written, pokes included.
  void WriteMemory() {
    auto path = services_.SaveFileDialog({});
    if (!path) return;
    auto error = s9::WriteFileSafely(*path, memory_);
    Record(error ? "write failed: " + error->reason : "wrote " + *path);
  }

  // A Win32 dialog whose OK reads its controls, as the save pages' dialogs do.
  void RunDialog() {
    // The dialog and its controls are locals that the handlers capture by reference, which holds
    // because RunModal is called before they go out of scope.
    Dialog dialog("300", Toolkit::Win32);
    Edit text(&dialog, "10");
    CheckBox check(&dialog, "11");
    Button ok(&dialog, "1");
    Button cancel(&dialog, "2");
    Button fill(&dialog, "12");
    text.SetText("start");
    fill.OnClick = [&] { text.SetText("filled"); };
    // The OK line is recorded before EndDialog, while the controls can still be read. Any other
    // id, such as that of the fill button, leaves the dialog open.
    dialog.OnCommand = [&](int id) {
      if (id == kIdOk)
        Record("300.ok text=" + text.Text() + " check=" + (check.Checked() ? "1" : "0"));
      if (id == kIdOk || id == kIdCancel) dialog.EndDialog(id);
    };
    // RunModal finishes before this Record starts, so events logged during the dialog stand ahead
    // of the modal= entry.
    Record("modal=" + std::to_string(services_.RunModal(dialog)));
  }

  ScriptedServices& services_;
  s9::Bytes memory_;
  bool ended_ = false;
  // Declared before imageBox1_, which is given its address, so it is destroyed after that control.
  ImageList faces_{2, 2};
  // Parents are declared before their children, which take their addresses on construction;
  // destruction then runs from the children back to the form. Keep this order when adding
  // controls.
  Form form_{"TestForm", Toolkit::Vcl};
  // First among the controls, so it is destroyed after the others whose handlers write to it.
  Label log_{&form_, "Log"};
  Label label1_{&form_, "Label1"};
  GroupBox groupBox1_{&form_, "GroupBox1"};
  RadioButton radioButton1_{&groupBox1_, "RadioButton1"};
  RadioButton radioButton2_{&groupBox1_, "RadioButton2"};
  Button button1_{&form_, "Button1"};
  Button buttonOff_{&form_, "ButtonOff"};
  Button buttonHidden_{&form_, "ButtonHidden"};
  CheckBox checkBox1_{&form_, "CheckBox1"};
  RadioGroup radioGroup1_{&form_, "RadioGroup1"};
  Edit edit1_{&form_, "Edit1"};
  Memo memo1_{&form_, "Memo1"};
  MaskEdit maskEdit1_{&form_, "MaskEdit1"};
  SpinEdit spinEdit1_{&form_, "SpinEdit1"};
  SpeedButton speedButton1_{&form_, "SpeedButton1"};
  UpDown upDown1_{&form_, "UpDown1"};
  ListBox listBox1_{&form_, "ListBox1"};
  ComboBox comboBox1_{&form_, "ComboBox1"};
  StringGrid stringGrid1_{&form_, "StringGrid1"};
  PaintBox paintBox1_{&form_, "PaintBox1"};
  Image image1_{&form_, "Image1"};
  ImageBox imageBox1_{&form_, "ImageBox1"};
  StatusBar statusBar1_{&form_, "StatusBar1"};
  PageControl pageControl_{&form_, "PageControl1"};
  TabSheet tabSheet1_{&pageControl_, "TabSheet1"};
  TabSheet tabSheet2_{&pageControl_, "TabSheet2"};
  Button sheet1Button_{&tabSheet1_, "Sheet1Button"};
  Button sheet2Button_{&tabSheet2_, "Sheet2Button"};
  TabControl tabControl1_{&form_, "TabControl1"};
  ListView listView1_{&form_, "ListView1"};
  TrackBar trackBar1_{&form_, "TrackBar1"};
  MainMenu mainMenu1_{&form_, "MainMenu1"};
  MenuItem file1_{&mainMenu1_, "File1", "File"};
};

}  // namespace

// Only stores a factory under the name testform; a form is built each time the factory is called,
// and extra words are refused before that.
void RegisterTestProgram() {
  RegisterProgram("testform",
                  [](const std::vector<std::string>& words,
                     ScriptedServices& services) -> std::unique_ptr<DrivenProgram> {
                    if (!words.empty()) throw RefusedError{"testform takes no words"};
                    return std::make_unique<TestForm>(services);
                  });
}

}  // namespace uidrive
