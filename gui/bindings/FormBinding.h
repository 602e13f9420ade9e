#pragma once
// A headless form or dialog as a top-level window: a main window (with a menu
// bar when the form has a main menu) or a dialog box. The client area has the
// form's size; the border is fixed unless the form is resizable.
#include <QPointer>

#include "common/ui/Form.h"
#include "gui/Binding.h"

class QMainWindow;
class QDialog;

namespace s9::gui {

class FormBinding : public Binding {
 public:
  FormBinding(Renderer& renderer, ui::Form& form);

  QWidget* ChildHost() override { return client_; }
  QMenuBar* MenuBar() override;
  QWidget* FocusWidget() const override { return nullptr; }

  // Runs the dialog's window as a modal dialog box until the headless dialog
  // ends (Dialog::Running() false).
  void RunModal(ui::Dialog& dialog);

 protected:
  void Update() override;
  bool PlacedByBounds() const override { return false; }
  bool ShowsVisibility() const override { return false; }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplySize();
  // The person closed the window with its close box or Escape.
  void PersonCloses();

  ui::Form& form_;
  QMainWindow* main_ = nullptr;
  QDialog* dialog_ = nullptr;
  QPointer<QWidget> client_;
  bool modal_ = false;
  bool placed_ = false;
};

}  // namespace s9::gui
