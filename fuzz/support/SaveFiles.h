#pragma once
// Save files from fuzz bytes, for the targets that load them.
#include "common/Bytes.h"
#include "save/document/SaveArea.h"
#include "save/document/SaveCodec.h"

namespace fuzz {

// Section lengths that add up to the stream, from whatever lengths the file
// holds, so the cut at fixed offsets meets every kind of section boundary.
inline void BalanceSections(s9::Bytes& file) {
  std::uint64_t left = savewright::kStreamSize;
  std::size_t head = savewright::kHeaderSize;
  for (int s = 0; s < savewright::kSectionCount; ++s) {
    const std::uint32_t length = s9::ReadU32(file, head + 4);
    const std::uint64_t fitted = s + 1 == savewright::kSectionCount ? left : length % (left + 1);
    s9::WriteU32(file, head + 4, static_cast<std::uint32_t>(fitted));
    left -= fitted;
    head += savewright::kSectionHeadSize + fitted;
  }
}

}  // namespace fuzz
