#pragma once
// The text every page shows for an officer number.
#include <string>
#include <vector>

#include "save/document/SaveDocument.h"

namespace savewright {

inline constexpr int kFirstNewOfficer = 700;
inline constexpr int kFirstSoldier = 800;

// UTF-8. Below 700 the built-in name; 700-799 the new officer's surname and
// given name from the save, converted from BIG5 and joined (surname first);
// from 800 on "[士兵%02d]" with the number itself. Pages decide what to show
// for numbers at or above the document's officer count; a negative number
// gives the empty text.
std::string OfficerDisplayName(const SaveDocument& document, int number);

// The same kept from one load to the next: a new officer's name (some 350
// bytes of record to convert) is made again only when the bytes it comes
// from changed, as a refill after an undo or a second open of one file
// finds most of them.
class OfficerNameList {
 public:
  const std::vector<std::string>& Update(const SaveDocument& document);
  const std::vector<std::string>& Names() const { return names_; }

 private:
  std::vector<std::string> names_;
  // Per new officer, the record bytes its name was made from (both name fields).
  std::vector<s9::Bytes> sources_;
};

}  // namespace savewright
