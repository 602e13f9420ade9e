#pragma once
// The members of a save document and where each lives in the document's one
// byte buffer: the header, then for sections 0-12 an 8-byte head followed by
// the section's area at its full capacity.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace savewright {

enum class SaveArea {
  Header,
  Area0,
  World,
  Districts,
  Cities,
  Forces,
  Treasures,
  Officers,
  Units,
  NewOfficers,
  NewTreasures,
  Area10,
  Training,
  Area12,
};

inline constexpr int kSectionCount = 13;
inline constexpr std::size_t kHeaderSize = 132;
inline constexpr std::size_t kSectionHeadSize = 8;

struct SaveAreaShape {
  std::size_t recordSize;
  int recordCount;
  constexpr std::size_t Capacity() const {
    return recordSize * static_cast<std::size_t>(recordCount);
  }
};

// Indexed by SaveArea. Opaque areas count as one record.
inline constexpr std::array<SaveAreaShape, 14> kSaveAreaShapes = {{
    {kHeaderSize, 1},
    {1'024, 1},
    {82, 1},
    {48, 200},
    {66, 50},
    {92, 50},
    {10, 120},
    {112, 850},
    {44, 850},
    {178, 100},
    {118, 20},
    {944, 1},
    {7'600, 1},
    {24'908, 1},
}};

constexpr const SaveAreaShape& ShapeOf(SaveArea area) {
  return kSaveAreaShapes[static_cast<std::size_t>(area)];
}

// The section that carries an area: Area0 is section 0 … Area12 section 12.
constexpr int SectionOf(SaveArea area) {
  return static_cast<int>(area) - 1;
}
constexpr SaveArea AreaOfSection(int section) {
  return static_cast<SaveArea>(section + 1);
}

// Offsets in the document's buffer.
constexpr std::size_t HeadOffset(int section) {
  std::size_t offset = kHeaderSize;
  for (int s = 0; s < section; ++s)
    offset += kSectionHeadSize + ShapeOf(AreaOfSection(s)).Capacity();
  return offset;
}
constexpr std::size_t AreaOffset(SaveArea area) {
  return area == SaveArea::Header ? 0 : HeadOffset(SectionOf(area)) + kSectionHeadSize;
}
inline constexpr std::size_t kDocumentSize = HeadOffset(kSectionCount);

// The names uidrive scripts and test fixtures use: header, world, district,
// city, force, treasure, officer, unit, newofficer, newtreasure, training,
// area0, area10, area12.
std::optional<SaveArea> ParseSaveArea(std::string_view name);

}  // namespace savewright
