#pragma once
// The game's new-treasure file D_TItem.s9: a signature and one record of 126
// bytes for each new treasure 100-119, plain little-endian (no substitution).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/Bytes.h"
#include "save/document/SaveFields.h"

namespace savewright {

class SaveDocument;

inline constexpr std::size_t kNewTreasureFileRecordSize = kTreasureFileRecordSize;
inline constexpr int kNewTreasureFileRecords = kTreasureFileRecords;
// The signature, then the records: 2,524 bytes.
inline constexpr std::size_t kNewTreasureFileSize =
    kTreasureFileFirst + kNewTreasureFileRecordSize * kNewTreasureFileRecords;
inline constexpr unsigned char kNewTreasureFileSignature[] = {0x11, 0x09, 0x72, 0x39};
static_assert(sizeof kNewTreasureFileSignature == kTreasureFileFirst,
              "the records start after the signature");

// The file's bytes for the document's treasures 100-119 and their texts.
s9::Bytes ExportNewTreasures(const SaveDocument& document);

// The file's bytes as the import reads them: at most the layout's 2,524. A
// pipe, a device, a folder or a file of more than a megabyte is refused
// unread; nullopt when it cannot be opened or read.
std::optional<s9::Bytes> ReadNewTreasureFile(const std::string& path);

// Reads the records the file holds whole into treasures 100-119 (the
// signature is skipped unread); treasures past the file's end stay as they
// were. Returns the number of records read.
int ImportNewTreasures(SaveDocument& document, s9::ConstByteSpan file);

// The file's place by the save folder's: its last 9 characters (the
// "\SaveData" beside "\TItem") become "\TItem\D_TItem.s9", the whole path
// with this platform's separators ("/TItem/D_TItem.s9" here); a folder of 9
// characters or fewer gives "D_TItem.s9" in the current folder.
std::string DefaultNewTreasurePath(std::string_view saveFolder);

}  // namespace savewright
