// wright diff: field-level differences between two files of one kind, then
// the changed bytes no named field covers.
#include <ostream>

#include "tools/wright/Changes.h"
#include "tools/wright/Commands.h"
#include "tools/wright/FieldValues.h"
#include "tools/wright/GameFile.h"
#include "tools/wright/Records.h"

namespace wright {
namespace {

struct ByteRange {
  // Both ends are inclusive, so a single byte has first equal to last.
  std::size_t first, last;  // offsets in the bytes the field table indexes
  std::string where;        // "officer 12 +60..+63", or empty outside every record
};

// The whole range must lie in one record; one that crosses a record's end gets an empty string.
// With a record starting at 1000 and 100 bytes long, the range 1060 to 1063 gives "+60..+63".
std::string Where(const GameFile& file, std::size_t first, std::size_t last) {
  for (const KindInUse& use : KindsOf(file)) {
    const s9::RecordKind& kind = *use.kind;
    for (int n = 0; n < use.count; ++n) {
      const std::size_t start = kind.Offset(n);
      if (first >= start && last < start + kind.size)
        return std::string(kind.name) + " " + std::to_string(n) + " +" +
               std::to_string(first - start) + "..+" + std::to_string(last - start);
    }
  }
  return {};
}

// Joins neighbouring bytes that differ and are not covered into one range. If bytes 5, 6 and 8
// qualify, the result is 5..6 and 8..8. The walk follows the length of a, so b's bytes and covered
// must reach at least as far.
std::vector<ByteRange> UncoveredChanges(const GameFile& a, const GameFile& b,
                                        const std::vector<bool>& covered) {
  std::vector<ByteRange> ranges;
  const s9::ConstByteSpan ba = a.Bytes(), bb = b.Bytes();
  for (std::size_t i = 0; i < ba.size();) {
    if (ba[i] == bb[i] || covered[i]) {
      ++i;
      continue;
    }
    std::size_t last = i;
    while (last + 1 < ba.size() && ba[last + 1] != bb[last + 1] && !covered[last + 1]) ++last;
    ranges.push_back({i, last, Where(a, i, last)});
    i = last + 1;
  }
  return ranges;
}

}  // namespace

int Diff(const std::string& pathA, const std::string& pathB, Format format, std::ostream& out,
         std::ostream& err) {
  std::string reason;
  auto a = GameFile::Open(pathA, reason);
  if (!a) {
    err << "wright diff: " << pathA << ": " << reason << "\n";
    return kExitRefused;
  }
  auto b = GameFile::Open(pathB, reason);
  if (!b) {
    err << "wright diff: " << pathB << ": " << reason << "\n";
    return kExitRefused;
  }
  // Must precede the comparison, which applies one file's field tables to the bytes of both.
  if (a->Kind() != b->Kind()) {
    err << "wright diff: " << pathA << " is " << WithArticle(a->Kind()) << ", " << pathB << " "
        << WithArticle(b->Kind()) << "; only files of one kind compare\n";
    return kExitRefused;
  }
  std::vector<bool> covered;
  // Record names are taken from b, the second file. This call also fills covered, which the next
  // one needs, so a changed byte within a named field is not listed again as a raw byte.
  const std::vector<FieldChange> changes = FieldChanges(*b, a->Bytes(), b->Bytes(), &covered);
  const std::vector<ByteRange> bytes = UncoveredChanges(*a, *b, covered);

  if (format == Format::Json) {
    // Both arrays are created up front, so a report without differences still has empty lists
    // under fields and bytes.
    Json report = {{"a", pathA}, {"b", pathB}, {"fields", Json::array()}, {"bytes", Json::array()}};
    for (const FieldChange& c : changes)
      report["fields"].push_back({{"kind", c.kind},
                                  {"n", c.n},
                                  {"name", c.name},
                                  {"field", c.field},
                                  {"from", c.from},
                                  {"to", c.to}});
    for (const ByteRange& r : bytes)
      report["bytes"].push_back({{"first", r.first}, {"last", r.last}, {"where", r.where}});
    out << JsonText(report) << "\n";
  } else {
    for (const FieldChange& c : changes) out << ChangeLine(c) << "\n";
    // Offsets count in the bytes the records live in: a scenario's file, a save's decoded document.
    const char* in = a->IsSave() ? " of the decoded save" : " of the file";
    for (const ByteRange& r : bytes) {
      if (r.first == r.last)
        out << "byte " << r.first << in;
      else
        out << "bytes " << r.first << ".." << r.last << in;
      if (!r.where.empty()) out << " (" << r.where << ")";
      out << " differ outside the named fields\n";
    }
  }
  // Changed bytes outside the named fields are enough for status 1, even when no field differs.
  return changes.empty() && bytes.empty() ? kExitOk : kExitFound;
}

}  // namespace wright
