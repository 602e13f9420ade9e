#pragma once
// A main menu and its items. A person's choice of an enabled item raises
// OnClick; Win32 menus carry a command number instead, which the window's
// command handler receives.
#include "common/ui/Control.h"

namespace s9::ui {

class MenuItem : public Control {
 public:
  MenuItem(Control* parent, std::string name, std::string caption, int command = 0)
      : Control(parent, std::move(name), Kind::MenuItem), command_(command) {
    SetText(std::move(caption));
  }
  int Command() const { return command_; }
  bool Separator() const { return Text() == "-"; }
  // Shortcut text shown beside the caption ("Alt+?").
  const std::string& Shortcut() const { return shortcut_; }
  void SetShortcut(std::string shortcut) { shortcut_ = std::move(shortcut); }

 private:
  int command_;
  std::string shortcut_;
};

class MainMenu : public Control {
 public:
  MainMenu(Control* parent, std::string name) : Control(parent, std::move(name), Kind::MainMenu) {}
};

}  // namespace s9::ui
