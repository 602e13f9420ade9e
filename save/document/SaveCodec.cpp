#include "save/document/SaveCodec.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "save/document/SaveArea.h"
#include "save/document/Substitution.h"

namespace savewright {
namespace {

constexpr std::size_t kCityFull = 66, kCityCompact = 62, kCityKept = 46;
constexpr std::size_t kUnitFull = 44, kUnitCompact = 42, kUnitKept = 28;
constexpr int kCityCount = 50;
constexpr int kBaseRecordCount = 800;  // officers and units a base file stores
constexpr std::size_t kHeaderRevisionByte = 21;

// The extended stream: fixed offsets, whatever the section boundaries are.
// C (the end of the cities) is 14,006 with full city records, 13,806 without.
struct StreamLayout {
  std::size_t cities = 10'706;
  std::size_t citiesSize;
  std::size_t c;
  std::size_t Forces() const { return c; }
  std::size_t Treasures() const { return c + 4'600; }
  std::size_t Officers() const { return c + 5'800; }
  std::size_t Units() const { return c + 101'000; }
  std::size_t NewOfficers() const { return c + 138'400; }
  std::size_t NewTreasures() const { return c + 156'200; }
  std::size_t Training() const { return c + 158'560; }
  std::size_t Area12() const { return c + 166'160; }
  std::size_t Area12Size() const { return kStreamSize - Area12(); }
  // Units 800-849 stay in stored form: the game keeps them so.
  std::size_t StoredUnitsBegin() const { return Units() + kBaseRecordCount * kUnitFull; }
  std::size_t StoredUnitsEnd() const { return NewOfficers(); }
};

StreamLayout LayoutFor(std::uint8_t revision) {
  const bool full = revision == kFullCityRevision;
  StreamLayout l{};
  l.citiesSize = full ? kCityCount * kCityFull : kCityCount * kCityCompact;
  l.c = l.cities + l.citiesSize;
  return l;
}

// Copies whole pieces in order, checking every range (s9::CheckRange throws on a bug).
class Cursor {
 public:
  explicit Cursor(s9::ConstByteSpan bytes) : bytes_(bytes) {}
  s9::ConstByteSpan Take(std::size_t n) {
    s9::CheckRange(bytes_.size(), pos_, n);
    auto piece = bytes_.subspan(pos_, n);
    pos_ += n;
    return piece;
  }
  std::size_t Position() const { return pos_; }

 private:
  s9::ConstByteSpan bytes_;
  std::size_t pos_ = 0;
};

void Put(s9::ByteSpan to, std::size_t offset, s9::ConstByteSpan from) {
  s9::CheckRange(to.size(), offset, from.size());
  if (!from.empty()) std::memmove(to.data() + offset, from.data(), from.size());
}

void Append(s9::Bytes& out, s9::ConstByteSpan from) {
  out.insert(out.end(), from.begin(), from.end());
}

s9::ByteSpan Member(s9::ByteSpan document, SaveArea area) {
  return document.subspan(AreaOffset(area), ShapeOf(area).Capacity());
}
s9::ConstByteSpan Member(s9::ConstByteSpan document, SaveArea area) {
  return document.subspan(AreaOffset(area), ShapeOf(area).Capacity());
}
s9::ByteSpan HeadOf(s9::ByteSpan document, int section) {
  return document.subspan(HeadOffset(section), kSectionHeadSize);
}
s9::ConstByteSpan HeadOf(s9::ConstByteSpan document, int section) {
  return document.subspan(HeadOffset(section), kSectionHeadSize);
}

// A compact record lacks `gap` bytes after its first `kept` ones.
void Spread(s9::ConstByteSpan compact, s9::ByteSpan full, std::size_t kept) {
  const std::size_t gap = full.size() - compact.size();
  Put(full, 0, compact.first(kept));
  Put(full, kept + gap, compact.subspan(kept));
}
void Pack(s9::ConstByteSpan full, s9::Bytes& out, std::size_t compactSize, std::size_t kept) {
  const std::size_t gap = full.size() - compactSize;
  Append(out, full.first(kept));
  Append(out, full.subspan(kept + gap));
}

// World state bytes 27-30 have no place in a base file.
constexpr std::array<std::pair<std::size_t, std::size_t>, 4> kBaseWorldPieces = {
    {{0, 27}, {31, 1}, {32, 1}, {33, 49}}};

// The base file in order: the document stretches it holds, each whole or as
// compact records. Decoding and encoding walk this one order.
template <class Span, class Whole, class Compact>
void WalkBaseFile(Span document, Whole&& whole, Compact&& compact) {
  const auto head = [&](int section) { whole(HeadOf(document, section)); };
  const auto records = [&](SaveArea area, int count, std::size_t full, std::size_t size,
                           std::size_t kept) {
    auto member = Member(document, area);
    for (int i = 0; i < count; ++i) compact(member.subspan(i * full, full), size, kept);
  };

  whole(Member(document, SaveArea::Header));
  head(1);
  auto world = Member(document, SaveArea::World);
  for (auto [offset, size] : kBaseWorldPieces) whole(world.subspan(offset, size));
  head(2);
  whole(Member(document, SaveArea::Districts));
  head(3);
  records(SaveArea::Cities, kCityCount, kCityFull, kCityCompact, kCityKept);
  head(4);
  whole(Member(document, SaveArea::Forces));
  head(5);
  whole(Member(document, SaveArea::Treasures));
  head(6);
  whole(Member(document, SaveArea::Officers)
            .first(kBaseRecordCount * ShapeOf(SaveArea::Officers).recordSize));
  head(7);
  records(SaveArea::Units, kBaseRecordCount, kUnitFull, kUnitCompact, kUnitKept);
  head(8);
  whole(Member(document, SaveArea::NewOfficers));
  head(9);
  whole(Member(document, SaveArea::NewTreasures));
}

void DecodeBase(s9::ConstByteSpan file, s9::ByteSpan document) {
  Cursor in(file);
  WalkBaseFile(
      document, [&](s9::ByteSpan to) { Put(to, 0, in.Take(to.size())); },
      [&](s9::ByteSpan full, std::size_t size, std::size_t kept) {
        Spread(in.Take(size), full, kept);
      });
  if (in.Position() != kBaseFileSize) throw std::logic_error("base layout does not cover the file");
}

void EncodeBase(s9::ConstByteSpan document, s9::Bytes& out) {
  out.clear();
  out.reserve(kBaseFileSize);
  WalkBaseFile(
      document, [&](s9::ConstByteSpan from) { Append(out, from); },
      [&](s9::ConstByteSpan full, std::size_t size, std::size_t kept) {
        Pack(full, out, size, kept);
      });
}

// Where the stream's bytes lie in the document: runs contiguous in both, in
// stream order, covering the whole stream. Substituted runs hold plain bytes
// in the document; the others keep the stored form (units 800-849, which the
// game keeps so).
struct StreamRun {
  std::size_t stream;
  std::size_t document;
  std::size_t size;
  bool substituted = true;
};

std::vector<StreamRun> StreamRuns(const StreamLayout& l) {
  const auto at = [](SaveArea area) { return AreaOffset(area); };
  std::vector<StreamRun> runs = {{0, at(SaveArea::Area0), 1'024},
                                 {1'024, at(SaveArea::World), 82},
                                 {1'106, at(SaveArea::Districts), 9'600}};
  const std::size_t cities = at(SaveArea::Cities);
  if (l.citiesSize == ShapeOf(SaveArea::Cities).Capacity()) {
    runs.push_back({l.cities, cities, l.citiesSize});
  } else {
    // A compact record lacks the four bytes after its first kCityKept.
    for (std::size_t i = 0; i < std::size_t{kCityCount}; ++i) {
      const std::size_t from = l.cities + i * kCityCompact, to = cities + i * kCityFull;
      runs.push_back({from, to, kCityKept});
      runs.push_back({from + kCityKept, to + kCityKept + 4, kCityCompact - kCityKept});
    }
  }
  const std::size_t decodedUnits = l.StoredUnitsBegin() - l.Units();
  runs.insert(runs.end(), {{l.Forces(), at(SaveArea::Forces), 4'600},
                           {l.Treasures(), at(SaveArea::Treasures), 1'200},
                           {l.Officers(), at(SaveArea::Officers), 95'200},
                           {l.Units(), at(SaveArea::Units), decodedUnits},
                           {l.StoredUnitsBegin(), at(SaveArea::Units) + decodedUnits,
                            l.StoredUnitsEnd() - l.StoredUnitsBegin(), false},
                           {l.NewOfficers(), at(SaveArea::NewOfficers), 17'800},
                           {l.NewTreasures(), at(SaveArea::NewTreasures), 2'360},
                           {l.Training(), at(SaveArea::Training), 7'600},
                           {l.Area12(), at(SaveArea::Area12), l.Area12Size()}});
  return runs;
}

// Where the stream's bytes lie in an extended file: section s carries the
// next Length(s) bytes of the stream, after its head.
class Sections {
 public:
  // The lengths of a file's heads, each head following the bytes of the
  // section before it; false when they do not add up to the stream exactly.
  // `reason`, when given, receives why they do not.
  bool ReadFile(s9::ConstByteSpan file, std::string* reason = nullptr) {
    std::size_t filled = 0;
    for (int s = 0; s < kSectionCount; ++s) {
      const std::uint32_t length = s9::ReadU32(file, HeadInFile(s, filled) + 4);
      // Lengths that overrun the stream cannot be placed at its fixed offsets.
      if (length > kStreamSize - filled) {
        if (reason)
          *reason = "section " + std::to_string(s) + " claims " + std::to_string(length) +
                    " bytes, but only " + std::to_string(kStreamSize - filled) + " are left";
        return false;
      }
      filled += length;
      end_[s] = filled;
    }
    if (filled != kStreamSize && reason)
      *reason = "the section lengths add up to " + std::to_string(filled) + " bytes, not " +
                std::to_string(kStreamSize);
    return filled == kStreamSize;
  }
  // The same for the heads a document holds.
  bool ReadDocument(s9::ConstByteSpan document) {
    std::uint64_t filled = 0;
    for (int s = 0; s < kSectionCount; ++s) {
      filled += s9::ReadU32(HeadOf(document, s), 4);
      end_[s] = filled;
    }
    return filled == kStreamSize;
  }

  std::size_t HeadInFile(int s) const { return HeadInFile(s, s == 0 ? 0 : end_[s - 1]); }

  // Calls f(fileOffset, n) for the pieces of the stream's bytes
  // [from, from + count) as the sections cut them, in order.
  template <class F>
  void ForEachPiece(std::size_t from, std::size_t count, F f) const {
    s9::CheckRange(kStreamSize, from, count);
    for (int s = 0; count > 0; ++s) {
      if (from >= end_[s]) continue;
      const std::size_t n = std::min<std::size_t>(count, end_[s] - from);
      f(HeadInFile(s, from) + kSectionHeadSize, n);
      from += n;
      count -= n;
    }
  }

 private:
  static std::size_t HeadInFile(int s, std::size_t streamOffset) {
    return kHeaderSize + static_cast<std::size_t>(s) * kSectionHeadSize + streamOffset;
  }

  std::array<std::uint64_t, kSectionCount> end_{};
};

// Calls f(documentOffset, fileOffset, n, substituted) for every piece of the
// stream's runs as the sections cut them, in stream order, both ranges
// checked first. Decoding and encoding copy the same pieces, opposite ways.
template <class F>
void ForEachStreamPiece(const Sections& sections, const StreamLayout& l, std::size_t documentSize,
                        std::size_t fileSize, F f) {
  for (const StreamRun& run : StreamRuns(l)) {
    s9::CheckRange(documentSize, run.document, run.size);
    std::size_t in = run.document;
    sections.ForEachPiece(run.stream, run.size, [&](std::size_t at, std::size_t n) {
      s9::CheckRange(fileSize, at, n);
      f(in, at, n, run.substituted);
      in += n;
    });
  }
}

bool DecodeExtended(s9::ConstByteSpan file, s9::ByteSpan document) {
  // Everything is checked before the document is touched.
  Sections sections;
  if (!sections.ReadFile(file)) return false;

  const auto header = file.first(kHeaderSize);
  Put(Member(document, SaveArea::Header), 0, header);
  for (int s = 0; s < kSectionCount; ++s)
    Put(HeadOf(document, s), 0, file.subspan(sections.HeadInFile(s), kSectionHeadSize));

  const StreamLayout l = LayoutFor(header[kHeaderRevisionByte]);
  ForEachStreamPiece(sections, l, document.size(), file.size(),
                     [&](std::size_t in, std::size_t at, std::size_t n, bool substituted) {
                       if (substituted)
                         DecodeCopy(file.data() + at, document.data() + in, n);
                       else
                         std::copy_n(file.data() + at, n, document.data() + in);
                     });
  if (l.citiesSize != ShapeOf(SaveArea::Cities).Capacity()) {
    // The bytes the compact form lacks hold the fill, as the game reads it.
    auto cities = Member(document, SaveArea::Cities);
    for (int i = 0; i < kCityCount; ++i)
      std::fill_n(cities.begin() + i * kCityFull + kCityKept, 4, kDecodeTable[kStoredFill]);
  }
  return true;
}

void EncodeExtended(s9::ConstByteSpan document, s9::Bytes& out) {
  Sections sections;
  if (!sections.ReadDocument(document)) {
    out.clear();
    return;
  }

  const auto header = Member(document, SaveArea::Header);
  // Every byte is written below: the heads and the header here, the stream
  // pieces after.
  out.resize(kExtendedFileSize);
  Put(out, 0, header);
  for (int s = 0; s < kSectionCount; ++s) Put(out, sections.HeadInFile(s), HeadOf(document, s));

  const StreamLayout l = LayoutFor(header[kHeaderRevisionByte]);
  ForEachStreamPiece(sections, l, document.size(), out.size(),
                     [&](std::size_t in, std::size_t at, std::size_t n, bool substituted) {
                       if (substituted)
                         EncodeCopy(document.data() + in, out.data() + at, n);
                       else
                         std::copy_n(document.data() + in, n, out.data() + at);
                     });
}

}  // namespace

std::optional<SaveVariant> DecodeSaveFile(s9::ConstByteSpan file, s9::ByteSpan document) {
  s9::CheckRange(document.size(), 0, kDocumentSize);
  if (file.size() == kBaseFileSize) {
    DecodeBase(file, document);
    return SaveVariant::Base;
  }
  if (file.size() == kExtendedFileSize && DecodeExtended(file, document))
    return SaveVariant::Extended;
  return std::nullopt;
}

std::optional<std::string> SaveFileFault(s9::ConstByteSpan file) {
  if (file.size() != kBaseFileSize && file.size() != kExtendedFileSize)
    return "a save file is " + std::to_string(kBaseFileSize) + " or " +
           std::to_string(kExtendedFileSize) + " bytes long, not " + std::to_string(file.size());
  std::string reason;
  if (file.size() == kExtendedFileSize && !Sections().ReadFile(file, &reason)) return reason;
  return std::nullopt;
}

s9::Bytes EncodeSaveFile(s9::ConstByteSpan document, SaveVariant variant) {
  s9::Bytes out;
  EncodeSaveFile(document, variant, out);
  return out;
}

void EncodeSaveFile(s9::ConstByteSpan document, SaveVariant variant, s9::Bytes& out) {
  s9::CheckRange(document.size(), 0, kDocumentSize);
  if (variant == SaveVariant::Base)
    EncodeBase(document, out);
  else
    EncodeExtended(document, out);
}

}  // namespace savewright
