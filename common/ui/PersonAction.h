#pragma once
// Marks one person action: a User... call on a control, a menu command, the
// focus moved by a person. The window the control sits on hears where the
// action starts and ends, so it can tell what the action changed (undo steps)
// without knowing how the handlers inside it write. Actions nest: a double
// click is also a click, a modal dialog runs inside a button's handler.
namespace s9::ui {

class Control;

class ActionRecorder {
 public:
  virtual ~ActionRecorder() = default;
  virtual void BeginPersonAction() = 0;
  // `typedInto`: the editor, when the action was typing into it (a key, a
  // spin arrow); null for any other action.
  virtual void EndPersonAction(const Control* typedInto) = 0;
};

class PersonAction {
 public:
  enum Kind { Other, Typing };
  explicit PersonAction(Control& control, Kind kind = Other);
  ~PersonAction();
  PersonAction(const PersonAction&) = delete;
  PersonAction& operator=(const PersonAction&) = delete;

 private:
  ActionRecorder* recorder_;
  const Control* typedInto_;
};

}  // namespace s9::ui
