#include "common/ui/Form.h"

namespace s9::ui {

Form::Form(std::string name, Toolkit toolkit, Kind kind)
    : Control(nullptr, std::move(name), kind), toolkit_(toolkit) {
  SetVisible(false);
}

void Form::FocusControl(Control* control) {
  if (control == focused_) return;
  Control* previous = focused_;
  focused_ = control;
  if (previous) previous->HandleExit(control);
  // An exit handler may have moved the focus on; then that move stands.
  if (focused_ != control) return;
  if (control) control->HandleEnter(previous);
}

void Form::Forget(Control* control) {
  if (focused_ == control) focused_ = nullptr;
}

namespace {
Control* FindBelow(Control* root, const std::string& name) {
  for (Control* child : root->Children()) {
    if (child->Name() == name) return child;
    if (Control* found = FindBelow(child, name)) return found;
  }
  return nullptr;
}
}  // namespace

Control* Form::FindControl(const std::string& name) {
  return FindBelow(this, name);
}

void Form::SetResizable(bool resizable) {
  if (resizable_ == resizable) return;
  resizable_ = resizable;
  Changed();
}

void Form::Resize(int width, int height) {
  Rect bounds = Bounds();
  if (bounds.width == width && bounds.height == height) return;
  bounds.width = width;
  bounds.height = height;
  SetBounds(bounds);
  if (OnResize) OnResize();
}

bool Form::UserResize(int width, int height) {
  if (!PersonCanReach()) return false;
  if (!resizable_) return false;
  Resize(width, height);
  return true;
}

void Form::Show() {
  closed_ = false;
  bool wasVisible = Visible();
  SetVisible(true);
  if (!wasVisible && OnShow) OnShow();
}

void Form::Hide() {
  SetVisible(false);
}

void Form::Close() {
  closed_ = true;
  Hide();
  if (OnClose) OnClose();
  // Told once more after the close handler ran, so an observer that ends the
  // program sees the program's own state (ended, destroyed) already settled.
  Changed();
}

Dialog::Dialog(std::string name, Toolkit toolkit) : Form(std::move(name), toolkit, Kind::Dialog) {}

void Dialog::BeginModal() {
  running_ = true;
  result_ = 0;
  Show();
  if (OnInit) OnInit();
}

void Dialog::EndDialog(int result) {
  if (!running_) return;
  running_ = false;
  result_ = result;
  Hide();
}

}  // namespace s9::ui
