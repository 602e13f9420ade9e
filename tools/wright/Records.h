#pragma once
// Which record kinds a file holds and how many of each are in use, and the
// name a person knows a record by.
#include <string>
#include <string_view>
#include <vector>

#include "common/FieldTable.h"
#include "tools/wright/GameFile.h"

namespace wright {

struct KindInUse {
  const s9::RecordKind* kind;
  int count;  // records the file's variant uses (a base save: 800 officers)
};

const s9::FieldTable& TableOf(const GameFile& file);
// Every kind of the file's table that the file carries, in table order.
std::vector<KindInUse> KindsOf(const GameFile& file);
// The kind by name, with its count; nullopt for a kind the file lacks.
std::optional<KindInUse> FindKind(const GameFile& file, std::string_view name);

// UTF-8 without padding: an officer's display name, a city's, a district's,
// a treasure's, a force's ruler; empty where the record has no name.
std::string RecordName(const GameFile& file, std::string_view kind, int n);

// An officer's name by number, as the file's editor shows it; empty for none.
std::string OfficerName(const GameFile& file, int officer);

// Officers the file can hold: 800, or 850 in an extended save.
int OfficerCount(const GameFile& file);

}  // namespace wright
