#include "common/ui/Edit.h"

#include "common/Gbk.h"

namespace s9::ui {
namespace {

// Length of the UTF-8 sequence that starts with byte `lead`.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

}  // namespace

void Edit::SetText(std::string text) {
  bool differs = text != Text();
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
  TakeFocusFromPerson();
  if (readOnly_) return;
  bool selectionAll = !Text().empty();
  if (text.empty()) {
    if (selectionAll) TypedText("");
    return;
  }
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    std::string character(text.substr(i, n));
    i += n;
    if (character == "\n") {
      if (!Multiline()) continue;
      character = "\r\n";
    } else if (!AcceptsCharacter(character)) {
      continue;
    }
    std::string next = selectionAll ? character : Text() + character;
    if (maxLength_ != 0 && GbkWidth(next) > maxLength_) continue;
    selectionAll = false;
    TypedText(std::move(next));
  }
}

}  // namespace s9::ui
