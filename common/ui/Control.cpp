/*
 * Keeps the tree of controls, the state they share and the two ways of changing it. Setters store
 * a value and end in Changed(), which tells the observers; User... actions first ask
 * PersonCanReach(), then move the focus or raise events. The focus itself lives in the owning
 * form, found by walking parent_ to the root, and the form calls back through HandleExit and
 * HandleEnter. A child links itself to its parent when constructed and unlinks when destroyed; the
 * child list holds plain pointers and deletes nothing.
 */
#include "common/ui/Control.h"

#include <algorithm>

#include "common/ui/Form.h"
#include "common/ui/PersonAction.h"

namespace s9::ui {

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Form:
      return "form";
    case Kind::Dialog:
      return "dialog";
    case Kind::Label:
      return "label";
    case Kind::Static:
      return "static";
    case Kind::GroupBox:
      return "groupbox";
    case Kind::Panel:
      return "panel";
    case Kind::Button:
      return "button";
    case Kind::CheckBox:
      return "checkbox";
    case Kind::RadioButton:
      return "radiobutton";
    case Kind::RadioGroup:
      return "radiogroup";
    case Kind::Edit:
      return "edit";
    case Kind::Memo:
      return "memo";
    case Kind::MaskEdit:
      return "maskedit";
    case Kind::SpinEdit:
      return "spinedit";
    case Kind::UpDown:
      return "updown";
    case Kind::ListBox:
      return "listbox";
    case Kind::ComboBox:
      return "combobox";
    case Kind::StringGrid:
      return "stringgrid";
    case Kind::SpeedButton:
      return "speedbutton";
    case Kind::PaintBox:
      return "paintbox";
    case Kind::Image:
      return "image";
    case Kind::ImageBox:
      return "portrait";
    case Kind::StatusBar:
      return "statusbar";
    case Kind::PageControl:
      return "pagecontrol";
    case Kind::TabSheet:
      return "tabsheet";
    case Kind::TabControl:
      return "tabcontrol";
    case Kind::ListView:
      return "listview";
    case Kind::TrackBar:
      return "trackbar";
    case Kind::MainMenu:
      return "mainmenu";
    case Kind::MenuItem:
      return "menuitem";
  }
  // Reached only by a value outside the enumeration, since each kind returns above.
  return "control";
}

Control::Control(Control* parent, std::string name, Kind kind)
    : name_(std::move(name)), kind_(kind), parent_(parent) {
  if (parent_) parent_->AddChild(this);
}

Control::~Control() {
  destroying_ = true;
  // Told while parent_ and the children are still linked, so an observer can still see where the
  // control stood.
  Changed();
  // Only a control with a parent can be known to a form; a form that ends
  // is no longer a Form here, so it must not be looked up as one.
  if (parent_) {
    if (Form* form = OwnerForm()) form->Forget(this);
    parent_->RemoveChild(this);
  }
  // Children that outlive this control become roots, so their own destructors skip the parent
  // instead of reaching into a dead one.
  for (Control* child : children_) child->parent_ = nullptr;
}

Form* Control::OwnerForm() {
  Control* c = this;
  while (c->parent_) c = c->parent_;
  // The kind is what makes the cast valid: only a Form or Dialog object may be built with these
  // two kinds. A root of another kind gives nullptr.
  return (c->kind_ == Kind::Form || c->kind_ == Kind::Dialog) ? static_cast<Form*>(c) : nullptr;
}

const Form* Control::OwnerForm() const {
  return const_cast<Control*>(this)->OwnerForm();
}

Toolkit Control::GetToolkit() const {
  const Form* form = OwnerForm();
  return form ? form->FormToolkit() : Toolkit::Vcl;
}

void Control::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Changed();
}

void Control::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  Changed();
}

bool Control::EffectivelyEnabled() const {
  for (const Control* c = this; c; c = c->parent_)
    if (!c->enabled_) return false;
  return true;
}

bool Control::EffectivelyVisible() const {
  for (const Control* c = this; c; c = c->parent_)
    if (!c->visible_) return false;
  return true;
}

bool Control::PersonCanReach() const {
  // The root's own visible flag is skipped. An enabled button on a form not yet shown is therefore
  // reachable, though EffectivelyVisible() is false for it.
  for (const Control* c = this; c; c = c->parent_)
    if (!c->enabled_ || (c->parent_ && !c->visible_)) return false;
  return true;
}

void Control::SetBounds(Rect bounds) {
  bounds_ = bounds;
  Changed();
}

void Control::SetText(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  Changed();
}

void Control::SetHint(std::string hint) {
  hint_ = std::move(hint);
  Changed();
}

void Control::SetFont(Font font) {
  font_ = std::move(font);
  Changed();
}

void Control::SetFontColor(Color color) {
  if (font_.color == color) return;
  font_.color = color;
  Changed();
}

bool Control::Focused() const {
  const Form* form = OwnerForm();
  return form && form->FocusedControl() == this;
}

void Control::SetFocus() {
  // Labels, images and speed buttons have no window to hold the focus.
  if (!CanFocus()) return;
  if (Form* form = OwnerForm()) form->FocusControl(this);
}

void Control::UserClick() {
  if (!PersonCanReach()) return;
  PersonAction action(*this);
  // The focus moves before OnClick, so the exit handler of the control left behind has run by the
  // time the click handler reads its values.
  TakeFocusFromPerson();
  if (OnClick) OnClick();
}

void Control::UserDblClick() {
  if (!PersonCanReach()) return;
  PersonAction action(*this);
  // A double click contains a whole click: OnClick comes first, then OnDblClick.
  UserClick();
  if (OnDblClick) OnDblClick();
}

void Control::UserFocus() {
  if (!PersonCanReach()) return;
  PersonAction action(*this);
  SetFocus();
}

void Control::UserHover() {
  if (!PersonCanReach()) return;
  if (OnMouseMove) OnMouseMove();
}

int Control::AddObserver(Observer observer) {
  // Numbers rise from 1 and are not reused, so a stale id cannot remove a later observer; the map
  // also keeps the observers in order of registration.
  int id = nextObserver_++;
  observers_.emplace(id, std::move(observer));
  return id;
}

void Control::RemoveObserver(int id) {
  observers_.erase(id);
}

void Control::HandleEnter(Control* previous) {
  Changed();
  if (OnEnter) OnEnter(previous);
}

void Control::HandleExit(Control* next) {
  Changed();
  if (OnExit) OnExit(next);
}

void Control::Changed() {
  if (observers_.empty()) return;
  // An observer may remove itself while being told.
  auto copy = observers_;
  for (auto& [id, observer] : copy) observer(*this);
}

void Control::TakeFocusFromPerson() {
  if (CanFocus()) SetFocus();
}

void Control::AddChild(Control* child) {
  children_.push_back(child);
  Changed();
}

void Control::RemoveChild(Control* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
  Changed();
}

}  // namespace s9::ui
