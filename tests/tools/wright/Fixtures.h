#pragma once
// Files for wright's tests, built in code: clean saves and scenarios that
// check finds nothing in, and the same with faults set field by field.
#include <cstdint>
#include <string_view>

#include "common/Bytes.h"
#include "common/FieldTable.h"
#include "save/document/SaveVariant.h"

namespace wright::testing {

// Sets a field through the field table: `table`'s kind `kind`, record `n`.
void Put(const s9::FieldTable& table, s9::ByteSpan bytes, std::string_view kind, int n,
         std::string_view field, std::int64_t value, int element = 0);

// A save of the variant with no force, no owner and no holder, every place
// in its normal state: check finds nothing in it.
s9::Bytes CleanSave(savewright::SaveVariant variant);
// A base save with one fault of every kind check looks for.
s9::Bytes FaultySave();

// The builder's neutral scenario with the title troops the game needs.
s9::Bytes CleanScenario();
s9::Bytes FaultyScenario();

}  // namespace wright::testing
