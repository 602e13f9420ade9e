/*
 * Carries out requests for dialogs, the busy cursor, the clock and the current folder with Qt,
 * taking and returning UTF-8 strings. Message boxes, file dialogs and the folder browser flush the
 * renderer before they open, so the windows behind them show the controls' latest state, and they
 * take Owner() as parent. Open and save share RunFileDialog, which leaves the chosen file's folder
 * in defaultFolder_; the folder browser starts from that field but does not change it. Headless
 * modal dialogs run through their renderer binding instead.
 */
#include "gui/QtServices.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLocale>
#include <QMessageBox>
#include <QSpacerItem>
#include <QTime>

#include "common/ui/Form.h"
#include "gui/FileFilter.h"
#include "gui/Renderer.h"
#include "gui/bindings/FormBinding.h"

namespace s9::gui {

QtServices::QtServices(Renderer& renderer) : renderer_(renderer) {}

// A box raised from inside a modal dialog has to belong to that dialog, so the modal widget is
// asked for first. The result is null when the application has no active window, and the new
// dialog then has no parent.
QWidget* QtServices::Owner() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

int QtServices::MessageBox(const std::string& text, const std::string& caption,
                           ui::MessageButtons buttons, ui::MessageIcon icon) {
  QMessageBox::Icon qtIcon = QMessageBox::NoIcon;
  switch (icon) {
    case ui::MessageIcon::None:
      qtIcon = QMessageBox::NoIcon;
      break;
    case ui::MessageIcon::Information:
      qtIcon = QMessageBox::Information;
      break;
    case ui::MessageIcon::Warning:
      qtIcon = QMessageBox::Warning;
      break;
    case ui::MessageIcon::Error:
      qtIcon = QMessageBox::Critical;
      break;
    case ui::MessageIcon::Question:
      qtIcon = QMessageBox::Question;
      break;
  }
  QMessageBox::StandardButtons qtButtons = QMessageBox::Ok;
  switch (buttons) {
    case ui::MessageButtons::Ok:
      qtButtons = QMessageBox::Ok;
      break;
    case ui::MessageButtons::OkCancel:
      qtButtons = QMessageBox::Ok | QMessageBox::Cancel;
      break;
    case ui::MessageButtons::YesNo:
      qtButtons = QMessageBox::Yes | QMessageBox::No;
      break;
    case ui::MessageButtons::YesNoCancel:
      qtButtons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
      break;
  }
  QString title = caption.empty() ? applicationTitle_ : QString::fromStdString(caption);
  renderer_.Flush();
  QMessageBox box(qtIcon, title, QString::fromStdString(text), qtButtons, Owner());
  // Qt guesses the format by default, and a message that looks like HTML would have its tags
  // interpreted instead of shown.
  box.setTextFormat(Qt::PlainText);
  // A small box must still be wide enough for the window manager to show
  // its whole caption beside the title bar's icon and buttons.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(MessageBoxWidthForCaption(title), 0, QSizePolicy::Minimum,
                                  QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  switch (box.exec()) {
    case QMessageBox::Yes:
      return ui::kIdYes;
    case QMessageBox::No:
      return ui::kIdNo;
    case QMessageBox::Cancel:
      return ui::kIdCancel;
    default:
      // Closing a box that has no Cancel button gives its only answer.
      return buttons == ui::MessageButtons::YesNo ? ui::kIdNo
             : buttons == ui::MessageButtons::Ok  ? ui::kIdOk
                                                  : ui::kIdCancel;
  }
}

int MessageBoxWidthForCaption(const QString& caption) {
  // Title bars often draw in a larger or bolder face than the text; a
  // quarter more, and room for the icon and three buttons.
  const QFontMetrics metrics(QApplication::font());
  // Multiplying before dividing keeps the quarter in integer arithmetic: an advance of 200 and a
  // font height of 16 give 250 + 64 + 40 = 354.
  return metrics.horizontalAdvance(caption) * 5 / 4 + 4 * metrics.height() + 40;
}

void QtServices::Beep() {
  QApplication::beep();
}

std::optional<std::string> QtServices::RunFileDialog(const ui::FileDialogRequest& request,
                                                     bool save) {
  renderer_.Flush();
  QFileDialog dialog(Owner(), QString::fromStdString(request.title));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (useQtDialogs_) dialog.setOption(QFileDialog::DontUseNativeDialog);
  // Qt's option is the negative of the request's flag: asking for the prompt clears it.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
  QStringList filters = QtNameFilters(request.filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  // Leading dots are stripped, so ".txt" and "txt" both give the suffix "txt", which Qt adds to a
  // name typed without one.
  QString extension = QString::fromStdString(request.defaultExtension);
  while (extension.startsWith('.')) extension.remove(0, 1);
  if (!extension.isEmpty()) dialog.setDefaultSuffix(extension);
  // The request's folder wins, then the remembered one; with neither, Qt picks the starting place.
  QString folder = QString::fromStdString(request.initialFolder);
  if (folder.isEmpty()) folder = defaultFolder_;
  if (!folder.isEmpty()) dialog.setDirectory(folder);
  // This comes after setDirectory so that a bare file name is looked up in the folder just set.
  if (!request.initialName.empty()) dialog.selectFile(QString::fromStdString(request.initialName));
  // A cancelled dialog returns here, before defaultFolder_ is touched.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  QString chosen = dialog.selectedFiles().first();
  // The next dialog opens where this one ended.
  defaultFolder_ = QFileInfo(chosen).absolutePath();
  return QDir::toNativeSeparators(chosen).toStdString();
}

std::optional<std::string> QtServices::OpenFileDialog(const ui::FileDialogRequest& request) {
  return RunFileDialog(request, false);
}

std::optional<std::string> QtServices::SaveFileDialog(const ui::FileDialogRequest& request) {
  return RunFileDialog(request, true);
}

std::optional<std::string> QtServices::BrowseFolder(const std::string& prompt) {
  renderer_.Flush();
  QFileDialog::Options options = QFileDialog::ShowDirsOnly;
  if (useQtDialogs_) options |= QFileDialog::DontUseNativeDialog;
  QString folder = QFileDialog::getExistingDirectory(Owner(), QString::fromStdString(prompt),
                                                     defaultFolder_, options);
  // Qt reports a cancelled browse as an empty string.
  if (folder.isEmpty()) return std::nullopt;
  return QDir::toNativeSeparators(folder).toStdString();
}

// Window() must come first: it builds the binding on first use, and BindingFor would give null
// without it. The cast relies on MakeBinding sending dialogs to the form factory. The result is
// read once the modal run has returned.
int QtServices::RunModal(ui::Dialog& dialog) {
  renderer_.Window(dialog);
  auto* binding = static_cast<FormBinding*>(renderer_.BindingFor(dialog));
  binding->RunModal(dialog);
  return dialog.Result();
}

// Calls nest through a counter: true, true, false, false sets the cursor on the first call and
// restores it on the last. A surplus false at zero is ignored, so it cannot pop an override cursor
// that someone else set.
void QtServices::SetBusy(bool busy) {
  if (busy) {
    if (busy_++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (busy_ > 0) {
    if (--busy_ == 0) QApplication::restoreOverrideCursor();
  }
}

std::string QtServices::TimeOfDay() {
  // The system's long time format without the time zone it may carry.
  QString format = QLocale::system().timeFormat(QLocale::LongFormat);
  // Taking out the zone letter can leave two spaces or a loose one at the end: "h:mm:ss t AP"
  // becomes "h:mm:ss AP", and "HH:mm:ss t" loses its last space in trimmed().
  format.remove(QLatin1Char('t')).replace(QStringLiteral("  "), QStringLiteral(" "));
  return QLocale::system().toString(QTime::currentTime(), format.trimmed()).toStdString();
}

std::string QtServices::CurrentFolder() {
  return QDir::toNativeSeparators(QDir::currentPath()).toStdString();
}

}  // namespace s9::gui
