/*
 * Compares two byte states record by record through the field tables and formats a difference as a
 * line of text. The file passed as `names` supplies the kinds, record counts and record names,
 * while the values come from the two spans, so both spans must have that file's layout.
 */
#include "tools/wright/Changes.h"

#include "tools/wright/Records.h"

namespace wright {

std::vector<FieldChange> FieldChanges(const GameFile& names, s9::ConstByteSpan a,
                                      s9::ConstByteSpan b, std::vector<bool>* covered) {
  std::vector<FieldChange> changes;
  if (covered) covered->assign(a.size(), false);
  for (const KindInUse& use : KindsOf(names)) {
    const s9::RecordKind& kind = *use.kind;
    for (int n = 0; n < use.count; ++n) {
      const s9::ConstByteSpan ra = kind.Record(a, n);
      const s9::ConstByteSpan rb = kind.Record(b, n);
      // Marked before the equality test below, so fields of unchanged records count as covered
      // too.
      if (covered) {
        const std::size_t offset = kind.Offset(n);
        for (const s9::Field* f : kind.fields)
          for (std::size_t i = 0; i < f->Span(); ++i) (*covered)[offset + f->offset + i] = true;
      }
      // Most records are equal; only a record whose bytes differ is read field by field.
      if (std::equal(ra.begin(), ra.end(), rb.begin())) continue;
      for (const s9::Field* f : kind.fields) {
        // Text is compared as one decoded value, not element by element like the numbers below.
        if (f->form == s9::FieldForm::Text) {
          if (s9::ReadText(*f, ra) != s9::ReadText(*f, rb))
            changes.push_back({std::string(kind.name), n, RecordName(names, kind.name, n),
                               std::string(f->name), FieldJson(*f, ra), FieldJson(*f, rb)});
          continue;
        }
        for (int e = 0; e < f->count; ++e) {
          const std::int64_t va = s9::ReadField(*f, ra, e), vb = s9::ReadField(*f, rb, e);
          if (va == vb) continue;
          const std::string field = f->count > 1 ? ElementName(f->name, e) : std::string(f->name);
          changes.push_back(
              {std::string(kind.name), n, RecordName(names, kind.name, n), field, va, vb});
        }
      }
    }
  }
  return changes;
}

// A record without a name leaves no double space: "officer 326 war: 90 → 100".
std::string ChangeLine(const FieldChange& c) {
  std::string line = c.kind + " " + std::to_string(c.n);
  if (!c.name.empty()) line += " " + c.name;
  return line + " " + c.field + ": " + JsonText(c.from) + " → " + JsonText(c.to);
}

}  // namespace wright
