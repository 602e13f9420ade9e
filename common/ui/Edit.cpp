/*
 * Edits text from the program's side and from the person's side. UserType selects the whole text
 * and leaves the work to UserTypeAt, which splits the input into characters and applies them one
 * at a time through the filters, the length limit and TypedText.
 */
#include "common/ui/Edit.h"

#include <algorithm>

#include "common/Utf8.h"

#include "common/Gbk.h"
#include "common/ui/PersonAction.h"

namespace s9::ui {

void Edit::SetText(std::string text) {
  bool differs = text != Text();
  // Win32 goes on with an equal text: Control::SetText then tells no observer, but OnChange still
  // fires.
  if (!differs && GetToolkit() == Toolkit::Vcl) return;
  Control::SetText(std::move(text));
  if (OnChange) OnChange();
}

void Edit::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  Changed();
}

bool Edit::AcceptsCharacter(std::string_view character) const {
  if (digitsOnly_) return character.size() == 1 && character[0] >= '0' && character[0] <= '9';
  return true;
}

void Edit::TypedText(std::string text) {
  Control::SetText(std::move(text));
  if (OnChange) OnChange();
}

void Edit::UserType(std::string_view text) {
  UserTypeAt(0, Text().size(), text);
}

std::size_t Edit::UserTypeAt(std::size_t start, std::size_t length, std::string_view text) {
  if (!PersonCanReach()) return std::min(start, Text().size());
  PersonAction action(*this, PersonAction::Typing);
  TakeFocusFromPerson();
  // Clamped only after the focus moved, because enter and exit handlers may have changed the text.
  start = std::min(start, Text().size());
  length = std::min(length, Text().size() - start);
  if (readOnly_) return start + length;
  // One keystroke: the selection becomes `piece`, unless the maximum length
  // refuses it.
  auto keystroke = [&](const std::string& piece) {
    std::string next = Text().substr(0, start) + piece + Text().substr(start + length);
    // With a limit of 4, typing "e" after "abcd" makes 5 bytes and is dropped, while a deletion
    // always passes.
    if (maxLength_ != 0 && !piece.empty() && GbkWidth(next) > maxLength_) return;
    TypedText(next);
    start = Text() == next ? start + piece.size() : Text().size();
    length = 0;
  };
  if (text.empty()) {
    if (length > 0) keystroke("");
    return start;
  }
  for (std::string character : SplitCharacters(text)) {
    if (character == "\n") {
      if (!Multiline()) continue;
      character = "\r\n";
    } else if (!AcceptsCharacter(character)) {
      continue;
    }
    keystroke(character);
  }
  return start;
}

}  // namespace s9::ui
