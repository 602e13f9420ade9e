#pragma once
// The officers a combo offers where a person picks an officer (a unit's
// target, a treasure's owner): 0-699 always, 700-799 unless their slot is
// empty, and from 800 on up to the first empty slot, within the save's
// officer count.
#include <vector>

namespace savewright {

class SaveDocument;

std::vector<int> OfficerChoices(const SaveDocument& document);

}  // namespace savewright
