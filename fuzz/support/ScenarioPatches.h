#pragma once
// Hostile scenario files from a few bytes: patches laid over a plausible
// file, placed only where the pages read, so every patch reaches a fill.
#include <vector>

#include "common/Bytes.h"
#include "fuzz/support/FuzzInput.h"

namespace fuzz {

// An offset where a page reads, in any of the blocks alike.
std::size_t PickReadOffset(FuzzInput& input);

// Patches from `input` until it ends: a block the pages read, an offset in
// it, and 1-8 bytes to put there.
void PatchScenario(s9::Bytes& file, FuzzInput& input);
// The same, adding every offset it writes to `touched` (for a caller that
// puts the old bytes back instead of copying a whole file again).
void PatchScenario(s9::Bytes& file, FuzzInput& input, std::vector<std::size_t>& touched);

// One block the pages read (or the header fields), its every byte random.
void RandomiseBlock(s9::Bytes& file, FuzzInput& input);

// Whether two scenarios agree on every byte no page owns: everything
// outside the header fields and the blocks.
bool SameUnownedScenarioBytes(const s9::Bytes& a, const s9::Bytes& b);

}  // namespace fuzz
