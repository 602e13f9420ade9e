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

// The display name of every officer of the document, by number.
std::vector<std::string> OfficerDisplayNames(const SaveDocument& document);

}  // namespace savewright
