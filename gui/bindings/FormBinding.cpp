/*
 * Keeps a top-level Qt window in step with a headless form. Update pushes the title, size and
 * visibility out to the window, while the event filter carries closing, Escape and resizing back
 * to the form. Closing never hides the window directly: the form is told, and the next Update
 * follows its visibility. The constructor sets either main_ or dialog_, and the other stays null.
 * During RunModal the dialog's own exec loop shows the window, and Update just ends that loop once
 * the form is hidden.
 */
#include "gui/bindings/FormBinding.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

#include "common/ui/DesktopServices.h"

#include "gui/Renderer.h"
#include "gui/bindings/Bindings.h"

namespace s9::gui {
namespace {

// CustomizeWindowHint drops Qt's default title bar buttons, so just the listed ones appear: a main
// window can be minimized but has no maximize button.
QWidget* MakeWindow(ui::Form& form) {
  if (form.GetKind() == ui::Kind::Dialog) {
    auto* dialog = new QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    return dialog;
  }
  return new QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                      Qt::WindowCloseButtonHint);
}

}  // namespace

FormBinding::FormBinding(Renderer& renderer, ui::Form& form)
    : Binding(renderer, form, MakeWindow(form)), form_(form) {
  QWidget* window = Widget();
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  if (form.GetKind() == ui::Kind::Dialog) {
    dialog_ = static_cast<QDialog*>(window);
    client_ = dialog_;
  } else {
    main_ = static_cast<QMainWindow*>(window);
    client_ = new QWidget(main_);
    client_->setObjectName(QStringLiteral("client"));
    main_->setCentralWidget(client_);
  }
  window->installEventFilter(this);
  // For a dialog the client is the window itself, which already has the filter.
  if (client_ != window) client_->installEventFilter(this);
}

QMenuBar* FormBinding::MenuBar() {
  return main_ ? main_->menuBar() : nullptr;
}

void FormBinding::Update() {
  QWidget* window = Widget();
  window->setWindowTitle(QString::fromStdString(form_.Caption()));
  ApplySize();
  if (modal_) {
    // done makes exec return; RunModal then checks whether the dialog is still running.
    if (!form_.Visible() && window->isVisible()) dialog_->done(0);
    return;
  }
  if (!placed_) {
    // Centred on the screen, as the described windows open; a program that
    // wants another place moves the window once it has it.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      QRect area = screen->availableGeometry();
      // Needs the size set by ApplySize above. On an area centred at (960, 540), a 400 by 300
      // window goes to (760, 390).
      window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
    }
    placed_ = true;
  }
  if (form_.Visible() && !window->isVisible()) {
    window->show();
  } else if (!form_.Visible() && window->isVisible()) {
    window->hide();
  }
}

// The form's bounds measure the client area, so a main window is made taller by its menu bar: 640
// by 480 with a 22 pixel menu gives a 640 by 502 window.
void FormBinding::ApplySize() {
  const ui::Rect& bounds = form_.Bounds();
  QWidget* window = Widget();
  if (bounds.width <= 0 || bounds.height <= 0) return;
  int menuHeight = 0;
  // menuBar() creates a bar when there is none, so menuWidget() is asked first.
  if (main_ && main_->menuWidget() && !main_->menuBar()->actions().isEmpty())
    menuHeight = main_->menuBar()->sizeHint().height();
  if (!form_.Resizable()) {
    if (main_) {
      client_->setFixedSize(bounds.width, bounds.height);
      window->setFixedSize(bounds.width, bounds.height + menuHeight);
    } else {
      window->setFixedSize(bounds.width, bounds.height);
    }
    return;
  }
  // Lifts the limits an earlier setFixedSize may have left, which would otherwise clamp the resize
  // below.
  window->setMinimumSize(0, 0);
  window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  if (main_) {
    client_->setMinimumSize(0, 0);
    client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  if (client_->width() != bounds.width || client_->height() != bounds.height)
    window->resize(bounds.width, bounds.height + menuHeight);
}

void FormBinding::PersonCloses() {
  if (!Alive()) return;
  ui::Form* form = &form_;
  if (dialog_ && static_cast<ui::Dialog*>(form)->Running()) {
    auto* dialog = static_cast<ui::Dialog*>(form);
    // A dialog's close box is its Cancel button (IDCANCEL).
    Person([dialog] {
      // A dialog with a handler decides for itself whether to end; one without ends at once.
      if (dialog->OnCommand)
        dialog->OnCommand(ui::kIdCancel);
      else
        dialog->EndDialog(ui::kIdCancel);
    });
    return;
  }
  Person([form] { form->Close(); });
}

bool FormBinding::eventFilter(QObject* watched, QEvent* event) {
  if (!Alive()) return false;
  QWidget* window = Widget();
  if (watched == window && event->type() == QEvent::Close) {
    // Ignored so that Qt leaves the window open and the form can refuse to close.
    event->ignore();
    PersonCloses();
    return true;
  }
  // QDialog would answer Escape by rejecting itself, hiding the window without the form knowing.
  if (watched == window && dialog_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    PersonCloses();
    return true;
  }
  if (watched == client_ && event->type() == QEvent::Resize && form_.Resizable()) {
    QSize size = client_->size();
    const ui::Rect& bounds = form_.Bounds();
    // A resize made by ApplySize already matches the bounds and is not reported back, which stops
    // an endless exchange.
    if (size.width() != bounds.width || size.height() != bounds.height) {
      ui::Form* form = &form_;
      Person([form, size] { form->UserResize(size.width(), size.height()); });
    }
  }
  return Binding::eventFilter(watched, event);
}

// Enters exec again whenever it returns while the headless dialog is still running, so the
// dialog's own state decides when the call ends.
void FormBinding::RunModal(ui::Dialog& dialog) {
  if (!dialog_) return;
  if (!dialog_->parentWidget()) {
    // The window flags are passed along because setParent without them would turn the dialog into
    // a plain child widget.
    if (QWidget* owner = QApplication::activeWindow(); owner && owner != dialog_)
      dialog_->setParent(owner, dialog_->windowFlags());
  }
  // Set before the flush, so that an Update from here on leaves showing the window to exec.
  modal_ = true;
  dialog.BeginModal();
  renderer_.Flush();
  while (Alive() && dialog.Running()) dialog_->exec();
  modal_ = false;
}

// The cast is unchecked: the control must be a ui::Form.
std::unique_ptr<Binding> MakeFormBinding(Renderer& renderer, ui::Control& control) {
  return std::make_unique<FormBinding>(renderer, static_cast<ui::Form&>(control));
}

}  // namespace s9::gui
