#pragma once
// Base of the headless controls that stand in for VCL and Win32. A control
// holds what a person can see and raises the events its toolkit raises. The
// program's side (setters) and the person's side (User... actions) are kept
// apart: a setter raises only what the toolkit raises for a change made in
// code; a User action first moves the focus, then changes state, then raises
// the events a person's input raises.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace s9::ui {

enum class Toolkit { Vcl, Win32 };

enum class Kind {
  Form,
  Dialog,
  Label,
  Static,
  GroupBox,
  Panel,
  Button,
  CheckBox,
  RadioButton,
  RadioGroup,
  Edit,
  Memo,
  MaskEdit,
  SpinEdit,
  UpDown,
  ListBox,
  ComboBox,
  StringGrid,
  SpeedButton,
  PaintBox,
  Image,
  ImageBox,
  StatusBar,
  PageControl,
  TabSheet,
  TabControl,
  ListView,
  TrackBar,
  MainMenu,
  MenuItem
};

// Lower-case name of a kind as scripts print it ("listbox", "spinedit" ...).
const char* KindName(Kind kind);

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
};

// Colours are 0xRRGGBB.
using Color = std::uint32_t;

struct Font {
  std::string name;  // empty: the form's font
  int pixels = 0;    // 0: the form's size
  bool bold = false;
  Color color = 0x000000;
};

class Form;

class Control {
 public:
  Control(Control* parent, std::string name, Kind kind);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  Kind GetKind() const { return kind_; }
  Control* Parent() const { return parent_; }
  const std::vector<Control*>& Children() const { return children_; }
  Form* OwnerForm();
  const Form* OwnerForm() const;
  Toolkit GetToolkit() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  // Enabled or visible together with every container above it: what a person
  // can reach.
  bool EffectivelyEnabled() const;
  bool EffectivelyVisible() const;
  // Whether a person can reach the control at all: a disabled or hidden
  // control, or one inside a disabled or hidden container, takes no input.
  // Every User... action starts by asking this and does nothing when it is
  // false, whichever front-end forwarded the input. The window's own
  // visibility is left to the window system, which gives a hidden window no
  // input to begin with.
  bool PersonCanReach() const;

  const Rect& Bounds() const { return bounds_; }
  void SetBounds(Rect bounds);
  // Caption or text, whichever the kind shows.
  const std::string& Text() const { return text_; }
  virtual void SetText(std::string text);
  const std::string& Hint() const { return hint_; }
  void SetHint(std::string hint);
  const Font& GetFont() const { return font_; }
  void SetFont(Font font);
  void SetFontColor(Color color);
  // Tab and dialog controls created at run time keep an order of creation;
  // some kinds take the focus when clicked, others (labels, images, speed
  // buttons) do not.
  virtual bool CanFocus() const { return false; }
  bool Focused() const;
  // Program side: moves the focus here (VCL SetFocus, Win32 SetFocus); a
  // kind that cannot take the focus leaves it where it is.
  void SetFocus();

  // Events every kind may raise.
  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  std::function<void()> OnMouseMove;
  // `other` is the control losing (OnEnter) or receiving (OnExit) the focus.
  std::function<void(Control* other)> OnEnter;
  std::function<void(Control* other)> OnExit;

  // Person's side, common to all kinds.
  virtual void UserClick();
  virtual void UserDblClick();
  void UserHover();
  // The person moves the focus here (a click into it, the Tab key).
  void UserFocus();

  // Observers hear of every change a person could see, including a child
  // control coming or going (told to the parent) and the control's own end:
  // during that last notice Destroying() is true and only the base part of
  // the control is left.
  using Observer = std::function<void(Control&)>;
  int AddObserver(Observer observer);
  void RemoveObserver(int id);
  bool Destroying() const { return destroying_; }

  // Focus bookkeeping run by the form; kinds with their own exit behaviour
  // (the spin edit's range correction) extend it.
  virtual void HandleEnter(Control* previous);
  virtual void HandleExit(Control* next);

 protected:
  void Changed();
  // The person's click on this control: the focus moves first when it can.
  void TakeFocusFromPerson();

 private:
  void AddChild(Control* child);
  void RemoveChild(Control* child);

  std::string name_;
  Kind kind_;
  Control* parent_;
  std::vector<Control*> children_;
  bool enabled_ = true;
  bool visible_ = true;
  Rect bounds_;
  std::string text_;
  std::string hint_;
  Font font_;
  std::map<int, Observer> observers_;
  int nextObserver_ = 1;
  bool destroying_ = false;
};

}  // namespace s9::ui
