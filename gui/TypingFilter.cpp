/*
 * Intercepts an editor's events and turns those that would edit the text into calls of type_. A
 * key press goes through Key, which works out the range to replace from Selection and hands it to
 * Replace; an input method's commit goes to Replace directly. Replace calls type_ first and then
 * puts the caret where it says. Returning true from the filter keeps an event from Qt, and false
 * lets Qt handle it. The free functions convert between UTF-8 byte offsets and the editor's UTF-16
 * positions.
 */
#include "gui/TypingFilter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace s9::gui {

bool IsUndoOrRedoKey(const QKeyEvent* key) {
  if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) return true;
  // The editors' own redo keys, whatever the platform's standard one is.
  const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
  return (key->key() == Qt::Key_Y && mods == Qt::ControlModifier) ||
         (key->key() == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier));
}

// Walks the text, counting a CR LF pair as one position and a surrogate pair as two. In "é\r\nb"
// position 2 lies after the line break, which is byte 4. A position inside a surrogate pair moves
// to its end, and one past the text gives the full length.
std::size_t EditorToBytes(const std::string& text, int position) {
  QString model = QString::fromStdString(text);
  int i = 0;
  for (int shown = 0; i < model.size() && shown < position; ++shown) {
    if (model[i] == '\r' && i + 1 < model.size() && model[i + 1] == '\n')
      i += 2;
    else if (model[i].isHighSurrogate() && i + 1 < model.size())
      i += 2, ++shown;
    else
      ++i;
  }
  return static_cast<std::size_t>(model.left(i).toUtf8().size());
}

// The reverse count: the first 4 bytes of "é\r\nb" are three characters less one pair, so 2. An
// offset beyond the text is clamped, and one between CR and LF gives the same position as one
// after the LF.
int BytesToEditor(const std::string& text, std::size_t bytes) {
  QString prefix =
      QString::fromUtf8(text.data(), static_cast<qsizetype>(std::min(bytes, text.size())));
  return static_cast<int>(prefix.size() - prefix.count(QStringLiteral("\r\n")));
}

QString EditorTextOf(const std::string& text) {
  return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The editor is the parent, so the filter ends with it. Each constructor sets one of line_ and
// plain_, and the other stays null; the methods branch on that.
TypingFilter::TypingFilter(QLineEdit* edit, Type type, ExtraKeys extra)
    : QObject(edit), line_(edit), type_(std::move(type)), extra_(std::move(extra)) {
  Install(edit, edit);
}

TypingFilter::TypingFilter(QPlainTextEdit* edit, Type type, ExtraKeys extra)
    : QObject(edit), plain_(edit), type_(std::move(type)), extra_(std::move(extra)) {
  // A text edit gets its mouse events and drops through its viewport, so that has to be filtered
  // too.
  Install(edit, edit->viewport());
}

void TypingFilter::Install(QWidget* editor, QWidget* viewport) {
  // Paths that would change the text behind the control's back are closed.
  editor->setContextMenuPolicy(Qt::NoContextMenu);
  editor->setAcceptDrops(false);
  viewport->setAcceptDrops(false);
  if (line_) line_->setDragEnabled(false);
  // Input methods stay on, since their committed text arrives as an event this filter handles.
  editor->setAttribute(Qt::WA_InputMethodEnabled, true);
  editor->installEventFilter(this);
  if (viewport != editor) viewport->installEventFilter(this);
}

QString TypingFilter::EditorText() const {
  return line_ ? line_->text() : plain_->toPlainText();
}

void TypingFilter::Selection(int& start, int& length) const {
  if (line_) {
    // QLineEdit gives -1 as the selection start when nothing is selected, so the caret is read
    // instead.
    if (line_->hasSelectedText()) {
      start = line_->selectionStart();
      length = line_->selectionLength();
    } else {
      start = line_->cursorPosition();
      length = 0;
    }
    return;
  }
  QTextCursor cursor = plain_->textCursor();
  start = cursor.selectionStart();
  length = cursor.selectionEnd() - cursor.selectionStart();
}

void TypingFilter::Replace(int start, int length, const QString& text) {
  int caret = type_(start, length, text);
  if (line_) {
    line_->deselect();
    line_->setCursorPosition(caret);
  } else {
    QTextCursor cursor = plain_->textCursor();
    // characterCount includes the final paragraph separator: "abc" counts 4, so 3 is the last
    // valid position. QTextCursor ignores a position out of range, which would leave the caret
    // where it was.
    cursor.setPosition(std::min(caret, static_cast<int>(plain_->document()->characterCount() - 1)));
    plain_->setTextCursor(cursor);
  }
}

bool TypingFilter::Key(QKeyEvent* key) {
  if (extra_ && extra_(key)) return true;
  int start = 0, length = 0;
  Selection(start, length);
  if (key->matches(QKeySequence::Paste)) {
    QString text = QGuiApplication::clipboard()->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A line editor takes the first line of the clipboard: "ab\ncd" pastes "ab".
    if (line_) text = text.section('\n', 0, 0);
    Replace(start, length, text);
    return true;
  }
  if (key->matches(QKeySequence::Cut)) {
    // With nothing selected the key is still consumed, and the clipboard keeps its content.
    if (length > 0) {
      QGuiApplication::clipboard()->setText(EditorText().mid(start, length));
      Replace(start, length, QString());
    }
    return true;
  }
  if (IsUndoOrRedoKey(key)) return true;
  const QString text = EditorText();
  switch (key->key()) {
    case Qt::Key_Backspace:
      // Without a selection the range grows backwards by one character, or by both halves of a
      // surrogate pair: caret 2 after an emoji becomes start 0, length 2. At the start of the text
      // nothing is replaced.
      if (length == 0 && start > 0) {
        length = start > 1 && text[start - 1].isLowSurrogate() ? 2 : 1;
        start -= length;
      }
      if (length > 0) Replace(start, length, QString());
      return true;
    case Qt::Key_Delete:
      if (length == 0 && start < text.size()) length = text[start].isHighSurrogate() ? 2 : 1;
      if (length > 0) Replace(start, length, QString());
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // In a line editor Return is no text, so it is left to Qt.
      if (!plain_) return false;
      Replace(start, length, QStringLiteral("\n"));
      return true;
    default:
      break;
  }
  Qt::KeyboardModifiers mods = key->modifiers();
  // Ctrl, Meta or Alt marks a command rather than typing, except Ctrl with Alt together, which is
  // how AltGr arrives on Windows.
  bool command = (mods & (Qt::ControlModifier | Qt::MetaModifier)) || (mods & Qt::AltModifier);
  bool altGr = (mods & Qt::ControlModifier) && (mods & Qt::AltModifier);
  QString typed = key->text();
  // Arrows carry no text, and Tab and Escape carry unprintable text, so they go on to Qt.
  if (typed.isEmpty() || !typed[0].isPrint() || (command && !altGr)) return false;
  Replace(start, length, typed);
  return true;
}

bool TypingFilter::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // The undo and redo keys belong to the window (the document's undo);
      // the editor's own undo would bypass the headless control.
      if (IsUndoOrRedoKey(static_cast<QKeyEvent*>(event))) {
        // Ignored, the key stays available as a shortcut; returning true keeps the editor from
        // claiming it.
        event->ignore();
        return true;
      }
      return QObject::eventFilter(watched, event);
    case QEvent::KeyPress:
      return Key(static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod: {
      auto* input = static_cast<QInputMethodEvent*>(event);
      // Text still being composed has an empty commit string and changes nothing; the event is
      // consumed either way.
      if (!input->commitString().isEmpty()) {
        int start = 0, length = 0;
        Selection(start, length);
        Replace(start, length, input->commitString());
      }
      event->accept();
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
      // The X11 selection paste of the middle button.
      return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
    default:
      return QObject::eventFilter(watched, event);
  }
}

}  // namespace s9::gui
