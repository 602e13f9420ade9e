#pragma once
// The open scenario: the file's bytes, edited in place, and where they came
// from. There is no record model; pages read and write fields at their
// offsets through the typed accessors below.
#include <cstdint>
#include <optional>
#include <string>

#include "common/Bytes.h"
#include "common/FileIo.h"
#include "scenario/document/ScenBuilding.h"
#include "scenario/document/ScenCity.h"
#include "scenario/document/ScenDistrict.h"
#include "scenario/document/ScenForce.h"
#include "scenario/document/ScenFormation.h"
#include "scenario/document/ScenHeader.h"
#include "scenario/document/ScenOfficer.h"
#include "scenario/document/ScenRulerRank.h"
#include "scenario/document/ScenTactic.h"
#include "scenario/document/ScenTitle.h"
#include "scenario/document/ScenTreasure.h"
#include "scenario/document/ScenarioLayout.h"

namespace scenwright {

class ScenarioDocument {
 public:
  enum class LoadStatus {
    Loaded,      // the file was read whole (any size; the caller checks it)
    Missing,     // no such file: the buffer is empty
    CannotOpen,  // the file exists but cannot be opened for reading
    ReadFailed,  // reading failed part-way; nothing was changed
  };
  struct LoadResult {
    LoadStatus status = LoadStatus::Loaded;
    std::string reason;  // the system's words for ReadFailed
  };

  const s9::Bytes& Buffer() const { return buffer_; }
  s9::Bytes& MutableBuffer() { return buffer_; }
  bool Empty() const { return buffer_.empty(); }
  // A document every page may touch: exactly one scenario file's bytes.
  bool Usable() const { return buffer_.size() == kScenarioFileSize; }
  void Clear() { buffer_.clear(); }

  // The path as the person sees it: the bare file name after Open, the full
  // path after Save as.
  const std::string& Path() const { return path_; }
  // Where reads and writes go: the path, taken in the folder it was chosen in.
  std::string FilePath() const;
  // After Open: keeps the chosen file's folder, shows its bare name.
  void SetOpenedPath(const std::string& chosen);
  // After Save as: the full chosen path is both shown and used.
  void SetSavedPath(const std::string& chosen);
  void ClearPath();
  // Restores a path pair saved with PathState().
  struct PathState {
    std::string folder, path;
  };
  PathState SavedPathState() const { return {folder_, path_}; }
  void RestorePathState(const PathState& state);

  // Replaces the buffer by the file's contents; a missing file empties it.
  // Of a file longer than a scenario only one byte more than a scenario is
  // read: enough to refuse it.
  // On CannotOpen the buffer is emptied; on ReadFailed it is left as it was.
  LoadResult LoadScenarioFile();
  // Reads the file without touching the buffer (for a reload that checks
  // first) into `into`, reusing its storage; after a failure what `into`
  // holds is unspecified. `identity` receives what the file was as it was read.
  LoadResult ReadScenarioFile(s9::Bytes& into, s9::FileIdentity* identity = nullptr) const;
  // Writes the whole buffer to FilePath() safely; the failure, if any.
  std::optional<s9::FileError> WriteScenarioFile();

  // Remembers the file at FilePath() as the one the buffer matches.
  void NoteRead(const s9::FileIdentity& identity);
  // True when FilePath() is the file the buffer was read from (or last
  // written to) and another program has changed it since.
  bool ChangedOnDisk() const;

  // Records by number. A number outside its block, or a buffer that is no
  // scenario, throws std::out_of_range.
  ScenHeader Header() { return ScenHeader(Entry(kHeaderBlock, 0)); }
  ConstScenHeader Header() const { return ConstScenHeader(Entry(kHeaderBlock, 0)); }
  ScenBuilding Building(int k) { return ScenBuilding(Entry(kBuildingBlock, k)); }
  ConstScenBuilding Building(int k) const { return ConstScenBuilding(Entry(kBuildingBlock, k)); }
  ScenTactic Tactic(int k) { return ScenTactic(Entry(kTacticBlock, k)); }
  ConstScenTactic Tactic(int k) const { return ConstScenTactic(Entry(kTacticBlock, k)); }
  ScenRulerRank RulerRank(int k) { return ScenRulerRank(Entry(kRulerRankBlock, k)); }
  ConstScenRulerRank RulerRank(int k) const {
    return ConstScenRulerRank(Entry(kRulerRankBlock, k));
  }
  ScenTitle Title(int k) { return ScenTitle(Entry(kTitleBlock, k)); }
  ConstScenTitle Title(int k) const { return ConstScenTitle(Entry(kTitleBlock, k)); }
  ScenFormation Formation(int k) { return ScenFormation(Entry(kFormationBlock, k)); }
  ConstScenFormation Formation(int k) const {
    return ConstScenFormation(Entry(kFormationBlock, k));
  }
  ScenDistrict District(int d) { return ScenDistrict(Entry(kDistrictBlock, d)); }
  ConstScenDistrict District(int d) const { return ConstScenDistrict(Entry(kDistrictBlock, d)); }
  ScenCity City(int c) { return ScenCity(Entry(kCityBlock, c)); }
  ConstScenCity City(int c) const { return ConstScenCity(Entry(kCityBlock, c)); }
  ScenForce Force(int f) { return ScenForce(Entry(kForceBlock, f)); }
  ConstScenForce Force(int f) const { return ConstScenForce(Entry(kForceBlock, f)); }
  ScenTreasure Treasure(int t) { return ScenTreasure(Entry(kTreasureBlock, t)); }
  ConstScenTreasure Treasure(int t) const { return ConstScenTreasure(Entry(kTreasureBlock, t)); }
  ScenOfficer Officer(int o) { return ScenOfficer(Entry(kOfficerBlock, o)); }
  ConstScenOfficer Officer(int o) const { return ConstScenOfficer(Entry(kOfficerBlock, o)); }

  std::uint8_t U8(std::size_t offset) const { return s9::ReadU8(buffer_, offset); }
  std::uint16_t U16(std::size_t offset) const { return s9::ReadU16(buffer_, offset); }
  std::uint32_t U24(std::size_t offset) const { return s9::ReadU24(buffer_, offset); }
  std::uint32_t U32(std::size_t offset) const { return s9::ReadU32(buffer_, offset); }
  std::int32_t I32(std::size_t offset) const { return s9::ReadI32(buffer_, offset); }
  void SetU8(std::size_t offset, std::uint32_t v) { s9::WriteU8(buffer_, offset, v); }
  void SetU16(std::size_t offset, std::uint32_t v) { s9::WriteU16(buffer_, offset, v); }
  void SetU24(std::size_t offset, std::uint32_t v) { s9::WriteU24(buffer_, offset, v); }
  void SetU32(std::size_t offset, std::uint32_t v) { s9::WriteU32(buffer_, offset, v); }
  void SetI32(std::size_t offset, std::int32_t v) { s9::WriteI32(buffer_, offset, v); }

 private:
  s9::ByteSpan Entry(const BlockLayout& block, int k);
  s9::ConstByteSpan Entry(const BlockLayout& block, int k) const;

  s9::Bytes buffer_;
  std::string folder_;  // empty: the path is used as it stands
  std::string path_;
  struct ReadFrom {
    std::string path;
    s9::FileIdentity identity;
  };
  std::optional<ReadFrom> readFrom_;
};

inline s9::ByteSpan ScenarioDocument::Entry(const BlockLayout& block, int k) {
  s9::CheckRange(static_cast<std::size_t>(block.count), static_cast<std::size_t>(k), 1);
  s9::CheckRange(buffer_.size(), block.Entry(k), block.size);
  return s9::ByteSpan(buffer_).subspan(block.Entry(k), block.size);
}

inline s9::ConstByteSpan ScenarioDocument::Entry(const BlockLayout& block, int k) const {
  s9::CheckRange(static_cast<std::size_t>(block.count), static_cast<std::size_t>(k), 1);
  s9::CheckRange(buffer_.size(), block.Entry(k), block.size);
  return s9::ConstByteSpan(buffer_).subspan(block.Entry(k), block.size);
}

}  // namespace scenwright
