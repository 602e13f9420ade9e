#pragma once
// The two sizes of save file the game writes; the size alone tells them apart.
#include <cstddef>
#include <cstdint>

namespace savewright {

enum class SaveVariant { Base, Extended };

inline constexpr std::size_t kBaseFileSize = 162'142;
inline constexpr std::size_t kExtendedFileSize = 205'110;

// Header byte 21 of an extended save: this value means full city records.
inline constexpr std::uint8_t kFullCityRevision = 152;

inline constexpr int kBaseOfficerCount = 800;
inline constexpr int kExtendedOfficerCount = 850;

}  // namespace savewright
