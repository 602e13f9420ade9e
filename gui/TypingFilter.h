#pragma once
// A person's typing in a Qt line or text editor, routed to the headless
// control key by key. Qt never changes the editor's text itself: each
// keystroke that would (a character, Backspace, Delete, Cut, Paste, an input
// method's commit) becomes one call of the binding's `Type` with the selection
// it replaces, and the caret goes where `Type` says. Moving the caret and
// selecting stay Qt's.
#include <QObject>
#include <QString>
#include <functional>
#include <string>

class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace s9::gui {

class TypingFilter : public QObject {
 public:
  // (start, length, text) in the editor's characters; returns the caret.
  using Type = std::function<int(int start, int length, const QString& text)>;
  // Keys the binding handles before typing (a spin edit's arrows); true: taken.
  using ExtraKeys = std::function<bool(QKeyEvent* key)>;

  TypingFilter(QLineEdit* edit, Type type, ExtraKeys extra = {});
  TypingFilter(QPlainTextEdit* edit, Type type, ExtraKeys extra = {});

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Install(QWidget* editor, QWidget* viewport);
  bool Key(QKeyEvent* key);
  void Replace(int start, int length, const QString& text);
  // The selection, or the caret as an empty one.
  void Selection(int& start, int& length) const;
  QString EditorText() const;

  QLineEdit* line_ = nullptr;
  QPlainTextEdit* plain_ = nullptr;
  Type type_;
  ExtraKeys extra_;
};

// Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z and the platform's own undo and redo keys.
bool IsUndoOrRedoKey(const QKeyEvent* key);

// Positions in a control's UTF-8 text and in the editor's characters, where
// the editor shows each CR LF pair as one line break.
std::size_t EditorToBytes(const std::string& text, int position);
int BytesToEditor(const std::string& text, std::size_t bytes);
QString EditorTextOf(const std::string& text);

}  // namespace s9::gui
