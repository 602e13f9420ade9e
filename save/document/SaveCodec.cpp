#include "save/document/SaveCodec.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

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
  std::copy(from.begin(), from.end(), to.begin() + static_cast<std::ptrdiff_t>(offset));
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

void DecodeBase(s9::ConstByteSpan file, s9::ByteSpan document) {
  Cursor in(file);
  Put(Member(document, SaveArea::Header), 0, in.Take(kHeaderSize));
  auto head = [&](int section) { Put(HeadOf(document, section), 0, in.Take(kSectionHeadSize)); };
  auto whole = [&](SaveArea area, std::size_t size) {
    Put(Member(document, area), 0, in.Take(size));
  };

  head(1);
  auto world = Member(document, SaveArea::World);
  for (auto [offset, size] : kBaseWorldPieces) Put(world, offset, in.Take(size));
  head(2);
  whole(SaveArea::Districts, ShapeOf(SaveArea::Districts).Capacity());
  head(3);
  auto cities = Member(document, SaveArea::Cities);
  for (int i = 0; i < kCityCount; ++i)
    Spread(in.Take(kCityCompact), cities.subspan(i * kCityFull, kCityFull), kCityKept);
  head(4);
  whole(SaveArea::Forces, ShapeOf(SaveArea::Forces).Capacity());
  head(5);
  whole(SaveArea::Treasures, ShapeOf(SaveArea::Treasures).Capacity());
  head(6);
  whole(SaveArea::Officers, kBaseRecordCount * ShapeOf(SaveArea::Officers).recordSize);
  head(7);
  auto units = Member(document, SaveArea::Units);
  for (int i = 0; i < kBaseRecordCount; ++i)
    Spread(in.Take(kUnitCompact), units.subspan(i * kUnitFull, kUnitFull), kUnitKept);
  head(8);
  whole(SaveArea::NewOfficers, ShapeOf(SaveArea::NewOfficers).Capacity());
  head(9);
  whole(SaveArea::NewTreasures, ShapeOf(SaveArea::NewTreasures).Capacity());
  if (in.Position() != kBaseFileSize) throw std::logic_error("base layout does not cover the file");
}

s9::Bytes EncodeBase(s9::ConstByteSpan document) {
  s9::Bytes out;
  out.reserve(kBaseFileSize);
  Append(out, Member(document, SaveArea::Header));
  auto head = [&](int section) { Append(out, HeadOf(document, section)); };

  head(1);
  auto world = Member(document, SaveArea::World);
  for (auto [offset, size] : kBaseWorldPieces) Append(out, world.subspan(offset, size));
  head(2);
  Append(out, Member(document, SaveArea::Districts));
  head(3);
  auto cities = Member(document, SaveArea::Cities);
  for (int i = 0; i < kCityCount; ++i)
    Pack(cities.subspan(i * kCityFull, kCityFull), out, kCityCompact, kCityKept);
  head(4);
  Append(out, Member(document, SaveArea::Forces));
  head(5);
  Append(out, Member(document, SaveArea::Treasures));
  head(6);
  Append(out, Member(document, SaveArea::Officers)
                  .first(kBaseRecordCount * ShapeOf(SaveArea::Officers).recordSize));
  head(7);
  auto units = Member(document, SaveArea::Units);
  for (int i = 0; i < kBaseRecordCount; ++i)
    Pack(units.subspan(i * kUnitFull, kUnitFull), out, kUnitCompact, kUnitKept);
  head(8);
  Append(out, Member(document, SaveArea::NewOfficers));
  head(9);
  Append(out, Member(document, SaveArea::NewTreasures));
  return out;
}

// The areas the stream fills, in stream order, for a layout; cities apart.
struct StreamPiece {
  SaveArea area;
  std::size_t streamOffset;
  std::size_t size;
};
std::array<StreamPiece, 11> StreamPieces(const StreamLayout& l) {
  return {{{SaveArea::Area0, 0, 1'024},
           {SaveArea::World, 1'024, 82},
           {SaveArea::Districts, 1'106, 9'600},
           {SaveArea::Forces, l.Forces(), 4'600},
           {SaveArea::Treasures, l.Treasures(), 1'200},
           {SaveArea::Officers, l.Officers(), 95'200},
           {SaveArea::Units, l.Units(), 37'400},
           {SaveArea::NewOfficers, l.NewOfficers(), 17'800},
           {SaveArea::NewTreasures, l.NewTreasures(), 2'360},
           {SaveArea::Training, l.Training(), 7'600},
           {SaveArea::Area12, l.Area12(), l.Area12Size()}}};
}

// Substitutes the whole stream but the units kept in stored form. Cutting
// copies bytes unchanged, so this equals substituting each area after the cut.
template <class Substitute>
void SubstituteStream(s9::ByteSpan stream, const StreamLayout& l, Substitute substitute) {
  substitute(stream.first(l.StoredUnitsBegin()));
  substitute(stream.subspan(l.StoredUnitsEnd()));
}

bool DecodeExtended(s9::ConstByteSpan file, s9::ByteSpan document) {
  Cursor in(file);
  auto header = in.Take(kHeaderSize);
  std::array<s9::ConstByteSpan, kSectionCount> heads;
  s9::Bytes stream(kStreamSize);
  std::size_t filled = 0;
  for (int s = 0; s < kSectionCount; ++s) {
    heads[s] = in.Take(kSectionHeadSize);
    const std::uint32_t length = s9::ReadU32(heads[s], 4);
    // Lengths that overrun the stream cannot be placed at its fixed offsets.
    if (length > kStreamSize - filled) return false;
    Put(stream, filled, in.Take(length));
    filled += length;
  }
  if (filled != kStreamSize) return false;

  Put(Member(document, SaveArea::Header), 0, header);
  for (int s = 0; s < kSectionCount; ++s) Put(HeadOf(document, s), 0, heads[s]);

  const StreamLayout l = LayoutFor(header[kHeaderRevisionByte]);
  SubstituteStream(stream, l, [](s9::ByteSpan b) { Decode(b); });
  s9::ConstByteSpan plain(stream);
  for (const StreamPiece& p : StreamPieces(l))
    Put(Member(document, p.area), 0, plain.subspan(p.streamOffset, p.size));

  auto cities = Member(document, SaveArea::Cities);
  if (l.citiesSize == cities.size()) {
    Put(cities, 0, plain.subspan(l.cities, l.citiesSize));
  } else {
    for (int i = 0; i < kCityCount; ++i) {
      auto record = cities.subspan(i * kCityFull, kCityFull);
      Spread(plain.subspan(l.cities + i * kCityCompact, kCityCompact), record, kCityKept);
      // The bytes the compact form lacks hold the fill, as the game reads it.
      std::fill(record.begin() + kCityKept, record.begin() + kCityKept + 4,
                kDecodeTable[kStoredFill]);
    }
  }
  return true;
}

s9::Bytes EncodeExtended(s9::ConstByteSpan document) {
  std::uint64_t total = 0;
  for (int s = 0; s < kSectionCount; ++s) total += s9::ReadU32(HeadOf(document, s), 4);
  if (total != kStreamSize) return {};

  const auto header = Member(document, SaveArea::Header);
  const StreamLayout l = LayoutFor(header[kHeaderRevisionByte]);
  s9::Bytes stream(kStreamSize);  // the working copy
  for (const StreamPiece& p : StreamPieces(l))
    Put(stream, p.streamOffset, Member(document, p.area).first(p.size));
  auto cities = Member(document, SaveArea::Cities);
  if (l.citiesSize == cities.size()) {
    Put(stream, l.cities, cities);
  } else {
    s9::Bytes packed;
    packed.reserve(l.citiesSize);
    for (int i = 0; i < kCityCount; ++i)
      Pack(cities.subspan(i * kCityFull, kCityFull), packed, kCityCompact, kCityKept);
    Put(stream, l.cities, packed);
  }
  SubstituteStream(stream, l, [](s9::ByteSpan b) { Encode(b); });

  s9::Bytes out;
  out.reserve(kExtendedFileSize);
  Append(out, header);
  Cursor pieces(stream);
  for (int s = 0; s < kSectionCount; ++s) {
    auto head = HeadOf(document, s);
    Append(out, head);
    Append(out, pieces.Take(s9::ReadU32(head, 4)));
  }
  return out;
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

s9::Bytes EncodeSaveFile(s9::ConstByteSpan document, SaveVariant variant) {
  s9::CheckRange(document.size(), 0, kDocumentSize);
  return variant == SaveVariant::Base ? EncodeBase(document) : EncodeExtended(document);
}

}  // namespace savewright
