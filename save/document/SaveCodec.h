#pragma once
// The two file layouts of a save and the document buffer they decode into
// (laid out as SaveArea.h describes). Used by SaveDocument; kept apart so the
// layouts can be read in one place.
#include <optional>
#include <string>

#include "common/Bytes.h"
#include "save/document/SaveArea.h"
#include "save/document/SaveVariant.h"

namespace savewright {

inline constexpr std::size_t kStreamSize =
    kExtendedFileSize - kHeaderSize - 13 * kSectionHeadSize;  // 204,874

// Decodes `file` into `document` (kDocumentSize bytes). Members the file's
// variant does not carry keep what `document` held. On failure (a size that is
// neither variant's, section lengths that do not add up to the stream) returns
// nullopt before anything is written, so `document` is as it was.
std::optional<SaveVariant> DecodeSaveFile(s9::ConstByteSpan file, s9::ByteSpan document);
// Why DecodeSaveFile refuses `file`, in words for a person; nullopt when it
// would take it.
std::optional<std::string> SaveFileFault(s9::ConstByteSpan file);

// The file bytes of `document` in `variant`; empty when the document's
// section lengths do not add up to the stream (an extended file cannot hold
// them). `document` is only read.
s9::Bytes EncodeSaveFile(s9::ConstByteSpan document, SaveVariant variant);
// The same into `out`, whose storage is reused (a caller encoding many
// documents saves an allocation each).
void EncodeSaveFile(s9::ConstByteSpan document, SaveVariant variant, s9::Bytes& out);

}  // namespace savewright
