#pragma once
// Single- and multi-line text entry (VCL TEdit, TMaskEdit, TMemo; Win32 EDIT).
// A change made in code raises OnChange (VCL only when the text differs;
// Win32's SetWindowText always sends EN_CHANGE). A person types key by key
// through the filters: each accepted keystroke changes the text once and
// raises OnChange once.
#include <cstddef>
#include <string>
#include <string_view>

#include "common/ui/Control.h"

namespace s9::ui {

class Edit : public Control {
 public:
  Edit(Control* parent, std::string name, Kind kind = Kind::Edit)
      : Control(parent, std::move(name), kind) {}
  bool CanFocus() const override { return true; }

  void SetText(std::string text) override;
  std::function<void()> OnChange;

  // Maximum length in GBK bytes (the described programs are code-page 936
  // programs, whose edits count bytes); 0 means no limit.
  std::size_t MaxLength() const { return maxLength_; }
  void SetMaxLength(std::size_t maxLength) { maxLength_ = maxLength; }
  // Win32 ES_NUMBER: only digits are accepted from the keyboard.
  bool DigitsOnly() const { return digitsOnly_; }
  void SetDigitsOnly(bool digitsOnly) { digitsOnly_ = digitsOnly; }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  // Multi-line edits keep CR LF line breaks; Enter types CR LF.
  bool Multiline() const { return GetKind() == Kind::Memo; }

  // Person's side: focus, select all, type `text` key by key (an empty text
  // deletes the selection). "\n" in `text` is the Enter key.
  void UserType(std::string_view text);
  // Person's side at the caret: the selection is the bytes [start, start +
  // length) of the text (length 0: the caret alone); `text` replaces it key
  // by key through the filters, an empty `text` deletes it (Backspace,
  // Delete, Cut). Returns the caret's byte offset afterwards; when a change
  // handler rewrote the text the caret goes to its end.
  std::size_t UserTypeAt(std::size_t start, std::size_t length, std::string_view text);

 protected:
  // Whether the keyboard filter lets this character (one UTF-8 sequence) in.
  virtual bool AcceptsCharacter(std::string_view character) const;
  // Sets the text as a keystroke does and raises the change event.
  void TypedText(std::string text);

 private:
  std::size_t maxLength_ = 0;
  bool digitsOnly_ = false;
  bool readOnly_ = false;
};

class Memo : public Edit {
 public:
  Memo(Control* parent, std::string name) : Edit(parent, std::move(name), Kind::Memo) {}
};

// VCL TMaskEdit; the pages use it without a mask, as a plain edit.
class MaskEdit : public Edit {
 public:
  MaskEdit(Control* parent, std::string name) : Edit(parent, std::move(name), Kind::MaskEdit) {}
};

}  // namespace s9::ui
