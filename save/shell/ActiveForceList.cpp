/*
 * Rebuilds the list of ruled forces from the document and looks forces up in it by a linear search
 * on their record number.
 */
#include "save/shell/ActiveForceList.h"

#include "common/Gbk.h"
#include "save/document/OfficerDisplayName.h"
#include "save/document/SaveDocument.h"

namespace savewright {

void ActiveForceList::Rebuild(const SaveDocument& document) {
  entries_.clear();
  for (int force = 0; force < SaveForce::kForceCount; ++force) {
    const int ruler = document.Force(force).Ruler();
    if (ruler >= document.OfficerCount()) continue;
    entries_.push_back({force, s9::CutToWidth(OfficerDisplayName(document, ruler), kMaxNameBytes)});
  }
}

// Positions and force numbers differ: if forces 0 and 3 are listed, force 3 is at position 1.
int ActiveForceList::IndexOfForce(int force) const {
  for (int i = 0; i < Count(); ++i)
    if (entries_[i].force == force) return i;
  return -1;
}

const std::string* ActiveForceList::NameOfForce(int force) const {
  const int index = IndexOfForce(force);
  // The pointer leads into entries_, so Rebuild and Clear invalidate it.
  return index < 0 ? nullptr : &entries_[index].name;
}

}  // namespace savewright
