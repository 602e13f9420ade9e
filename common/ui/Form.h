#pragma once
// A top-level window: a VCL form or a Win32 dialog. The form owns the focus,
// so "while the editor has the input focus" is a question it answers.
#include <functional>
#include <string>

#include "common/ui/Control.h"
#include "common/ui/PersonAction.h"

namespace s9::ui {

class Form : public Control {
 public:
  Form(std::string name, Toolkit toolkit, Kind kind = Kind::Form);

  Toolkit FormToolkit() const { return toolkit_; }
  // The text of the title bar; the client area's size is the bounds' size.
  const std::string& Caption() const { return Text(); }
  void SetCaption(std::string caption) { SetText(std::move(caption)); }

  Control* FocusedControl() const { return focused_; }
  // Moves the focus as the toolkit does: the new control is focused first,
  // then the old one hears OnExit (knowing the new one), then the new one
  // hears OnEnter (knowing the old one).
  void FocusControl(Control* control);
  // Forgets a control that is going away.
  void Forget(Control* control);

  // Finds a control below this form by name (depth first); nullptr if none.
  Control* FindControl(const std::string& name);

  // Whether the border can be dragged to resize the window.
  bool Resizable() const { return resizable_; }
  void SetResizable(bool resizable);
  // Raised after the client area's size changed, in code or by a person
  // (WM_SIZE).
  std::function<void()> OnResize;
  // Program side: a new client size (MoveWindow); raises OnResize.
  void Resize(int width, int height);
  // Person's side: the person drags the border until the client area is
  // width x height. Only a resizable window has a border to drag: returns
  // false and changes nothing otherwise.
  bool UserResize(int width, int height);

  // Showing and closing. Closing hides the window and raises OnClose.
  void Show();
  void Hide();
  void Close();
  bool Closed() const { return closed_; }
  std::function<void()> OnClose;
  std::function<void()> OnShow;

  // Hears where each person action on this window starts and ends.
  ActionRecorder* Recorder() const { return recorder_; }
  void SetRecorder(ActionRecorder* recorder) { recorder_ = recorder; }

 private:
  Toolkit toolkit_;
  ActionRecorder* recorder_ = nullptr;
  Control* focused_ = nullptr;
  bool resizable_ = false;
  bool closed_ = false;
};

// A dialog that runs modally through the desktop services: EndDialog ends
// the loop with a result (1 OK, 2 Cancel, or a button's number).
class Dialog : public Form {
 public:
  Dialog(std::string name, Toolkit toolkit);

  bool Running() const { return running_; }
  int Result() const { return result_; }
  void BeginModal();
  void EndDialog(int result);
  // Raised when the dialog starts (WM_INITDIALOG, OnShow).
  std::function<void()> OnInit;
  // Raised for a button's press inside the dialog (WM_COMMAND); the default
  // ends the dialog with the button's number for 1 and 2.
  std::function<void(int button)> OnCommand;

 private:
  bool running_ = false;
  int result_ = 0;
};

}  // namespace s9::ui
