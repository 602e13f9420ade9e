#pragma once
// The named fields that differ between two states of the same kind of file.
#include <string>
#include <vector>

#include "tools/wright/FieldValues.h"
#include "tools/wright/GameFile.h"

namespace wright {

struct FieldChange {
  std::string kind;
  int n;
  std::string name;   // the record's name in `names`
  std::string field;  // "war", "loyalty[3]", "tactics[5]"
  Json from, to;
};

// Compares `a` and `b`, two byte states of `names`'s kind of file, field by
// field (array elements and flags one by one). When `covered` is given, it
// is sized to the bytes and marks every byte a named field covers.
std::vector<FieldChange> FieldChanges(const GameFile& names, s9::ConstByteSpan a,
                                      s9::ConstByteSpan b, std::vector<bool>* covered = nullptr);

// "officer 326 曹操 war: 90 → 100"
std::string ChangeLine(const FieldChange& change);

}  // namespace wright
