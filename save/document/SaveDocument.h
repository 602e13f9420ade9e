#pragma once
// The loaded save game in memory. Both variants decode into the same document:
// every record at its full length, plain (unsubstituted) bytes, plus what the
// file's own variant needs to be written back byte for byte.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "common/Bytes.h"
#include "common/FileIo.h"
#include "save/document/SaveArea.h"
#include "save/document/SaveCity.h"
#include "save/document/SaveDistrict.h"
#include "save/document/SaveForce.h"
#include "save/document/SaveHeader.h"
#include "save/document/SaveNewOfficer.h"
#include "save/document/SaveNewTreasure.h"
#include "save/document/SaveOfficer.h"
#include "save/document/SaveSectionHead.h"
#include "save/document/SaveTraining.h"
#include "save/document/SaveTreasure.h"
#include "save/document/SaveUnit.h"
#include "save/document/SaveVariant.h"
#include "save/document/SaveWorldState.h"

namespace savewright {

class SaveDocument {
 public:
  SaveDocument();

  // Reads a save file of either variant. On failure (unreadable, a size that
  // is neither variant's, section lengths that do not fit the stream) returns
  // false and leaves the document, its variant and its path as they were.
  bool Load(const std::string& path);
  // The same from bytes already in memory; `path` becomes the document's path.
  bool LoadFromBytes(s9::ConstByteSpan file, const std::string& path);

  // Writes the document in its variant through s9::WriteFileSafely, so a
  // failed write leaves the old file whole. Returns the failure (the system's
  // reason), or nullopt on success. The document itself is never changed.
  std::optional<s9::FileError> Save(const std::string& path) const;
  // True when `path` is the file the document was read from (or last saved
  // to) and another program has changed it since.
  bool ChangedOnDisk(const std::string& path) const;
  // The file's bytes as Save would write them; empty when nothing is loaded.
  s9::Bytes SaveToBytes() const;
  // The same into `out`, reusing its storage.
  void SaveToBytes(s9::Bytes& out) const;

  bool IsLoaded() const { return loaded_; }
  SaveVariant Variant() const { return variant_; }
  const std::string& Path() const { return path_; }

  // Header byte 21. In the extended variant 152 means full city records.
  std::uint8_t Revision() const { return Header().Revision(); }
  // 800 in a base save, 850 in an extended one.
  int OfficerCount() const {
    return variant_ == SaveVariant::Extended ? kExtendedOfficerCount : kBaseOfficerCount;
  }
  // The training state exists only in an extended save.
  bool HasTraining() const { return loaded_ && variant_ == SaveVariant::Extended; }

  // Records by number; a number outside the area throws std::out_of_range.
  SaveHeader Header() { return SaveHeader(Area(SaveArea::Header)); }
  ConstSaveHeader Header() const { return ConstSaveHeader(Area(SaveArea::Header)); }
  SaveSectionHead Head(int section) { return SaveSectionHead(HeadBytes(section)); }
  ConstSaveSectionHead Head(int section) const { return ConstSaveSectionHead(HeadBytes(section)); }
  SaveWorldState World() { return SaveWorldState(Area(SaveArea::World)); }
  ConstSaveWorldState World() const { return ConstSaveWorldState(Area(SaveArea::World)); }
  SaveDistrict District(int n) { return SaveDistrict(Record(SaveArea::Districts, n)); }
  ConstSaveDistrict District(int n) const {
    return ConstSaveDistrict(Record(SaveArea::Districts, n));
  }
  SaveCity City(int n) { return SaveCity(Record(SaveArea::Cities, n)); }
  ConstSaveCity City(int n) const { return ConstSaveCity(Record(SaveArea::Cities, n)); }
  SaveForce Force(int n) { return SaveForce(Record(SaveArea::Forces, n)); }
  ConstSaveForce Force(int n) const { return ConstSaveForce(Record(SaveArea::Forces, n)); }
  SaveTreasure Treasure(int n) { return SaveTreasure(Record(SaveArea::Treasures, n)); }
  ConstSaveTreasure Treasure(int n) const {
    return ConstSaveTreasure(Record(SaveArea::Treasures, n));
  }
  SaveOfficer Officer(int n) { return SaveOfficer(Record(SaveArea::Officers, n)); }
  ConstSaveOfficer Officer(int n) const { return ConstSaveOfficer(Record(SaveArea::Officers, n)); }
  SaveUnit Unit(int n) { return SaveUnit(Record(SaveArea::Units, n)); }
  ConstSaveUnit Unit(int n) const { return ConstSaveUnit(Record(SaveArea::Units, n)); }
  // Record n is officer number 700 + n.
  SaveNewOfficer NewOfficer(int n) { return SaveNewOfficer(Record(SaveArea::NewOfficers, n)); }
  ConstSaveNewOfficer NewOfficer(int n) const {
    return ConstSaveNewOfficer(Record(SaveArea::NewOfficers, n));
  }
  // Record n is treasure number 100 + n.
  SaveNewTreasure NewTreasure(int n) { return SaveNewTreasure(Record(SaveArea::NewTreasures, n)); }
  ConstSaveNewTreasure NewTreasure(int n) const {
    return ConstSaveNewTreasure(Record(SaveArea::NewTreasures, n));
  }
  // Held in every document; meaningful only where HasTraining() is true.
  SaveTraining Training() { return SaveTraining(Area(SaveArea::Training)); }
  ConstSaveTraining Training() const { return ConstSaveTraining(Area(SaveArea::Training)); }

  // All of the document's data bytes (the same size in both variants),
  // laid out as SaveArea.h says: what the undo history snapshots and
  // SaveFieldTable()'s record kinds index.
  s9::ByteSpan Data() { return data_; }
  s9::ConstByteSpan Data() const { return data_; }

  // Raw access by area, for the driver's peek and poke and for fixtures.
  s9::ByteSpan Area(SaveArea area);
  s9::ConstByteSpan Area(SaveArea area) const;
  s9::ByteSpan Record(SaveArea area, int n);
  s9::ConstByteSpan Record(SaveArea area, int n) const;
  s9::ByteSpan HeadBytes(int section);
  s9::ConstByteSpan HeadBytes(int section) const;

 private:
  s9::Bytes data_;  // kDocumentSize bytes laid out as SaveArea.h describes
  SaveVariant variant_ = SaveVariant::Base;
  std::string path_;
  bool loaded_ = false;
  // What the file at path_ was when read or last saved; kept by const Save,
  // because it describes the disk, not the document.
  mutable std::optional<s9::FileIdentity> readFrom_;
};

}  // namespace savewright
