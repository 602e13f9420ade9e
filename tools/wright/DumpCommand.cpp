// wright dump: every named field of the chosen records, as text, JSON or CSV.
#include <ostream>

#include "tools/wright/Commands.h"
#include "tools/wright/Csv.h"
#include "tools/wright/DumpJson.h"
#include "tools/wright/FieldValues.h"
#include "tools/wright/GameFile.h"
#include "tools/wright/Records.h"

namespace wright {
namespace {

// Text and flags fill one cell, flags as a blank-separated list, while a number goes out bare,
// without the value name that FieldText adds. ApplyCsv hands each cell to ParseValueWord, which
// reads 3 as a number but would not read 3 followed by a name as one.
std::string CsvValue(const s9::Field& f, s9::ConstByteSpan record, int element) {
  if (f.form == s9::FieldForm::Text || f.form == s9::FieldForm::Flags) return FieldText(f, record);
  return std::to_string(s9::ReadField(f, record, element));
}

// The heading loop and the row loop expand a field by the same IsArray test, so each row has as
// many cells as the heading. An array x of 3 gives the columns x[0], x[1] and x[2]. ApplyCsv
// refuses a row whose cell count differs and uses these headings as field references, so the two
// loops have to change together.
void DumpCsv(const GameFile& file, const KindInUse& use, const std::vector<int>& numbers,
             std::ostream& out) {
  // Arrays take a column per element, so a spreadsheet can sum and sort them.
  out << "kind,n,name";
  for (const s9::Field* f : use.kind->fields) {
    if (f->IsArray())
      for (int e = 0; e < f->count; ++e) out << "," << f->name << "[" << e << "]";
    else
      out << "," << f->name;
  }
  out << "\r\n";
  for (int n : numbers) {
    const s9::ConstByteSpan record = use.kind->Record(file.Bytes(), n);
    out << use.kind->name << "," << n << "," << CsvCell(RecordName(file, use.kind->name, n));
    for (const s9::Field* f : use.kind->fields) {
      const int elements = f->IsArray() ? f->count : 1;
      for (int e = 0; e < elements; ++e) out << "," << CsvCell(CsvValue(*f, record, e));
    }
    out << "\r\n";
  }
}

void DumpText(const GameFile& file,
              const std::vector<std::pair<KindInUse, std::vector<int>>>& picks, std::ostream& out) {
  out << file.Path() << ": " << KindName(file.Kind());
  if (file.Kind() == FileKind::ExtendedSave) out << ", revision " << int(file.Revision());
  out << "\n";
  for (const auto& [use, numbers] : picks)
    for (int n : numbers) {
      const s9::ConstByteSpan record = use.kind->Record(file.Bytes(), n);
      out << use.kind->name << " " << n;
      // A record without a name shows just its kind and number, with no trailing blank.
      if (std::string name = RecordName(file, use.kind->name, n); !name.empty()) out << " " << name;
      out << "\n";
      for (const s9::Field* f : use.kind->fields)
        out << "  " << f->name << ": " << FieldText(*f, record) << "\n";
    }
}

}  // namespace

// The picks are settled and checked in full before the first byte goes to out, so a refused
// request reports on err alone.
int Dump(const DumpRequest& request, std::ostream& out, std::ostream& err) {
  std::string reason;
  auto file = GameFile::Open(request.file, reason);
  if (!file) {
    err << "wright dump: " << request.file << ": " << reason << "\n";
    return kExitRefused;
  }
  std::vector<std::pair<KindInUse, std::vector<int>>> picks;
  if (request.kind.empty()) {
    if (!request.numbers.empty() || request.format == Format::Csv) {
      err << "wright dump: "
          << (request.format == Format::Csv ? "csv holds one kind: name it"
                                            : "record numbers need a kind")
          << "\n";
      return kExitRefused;
    }
    for (const KindInUse& use : KindsOf(*file)) {
      std::vector<int> all(use.count);
      for (int n = 0; n < use.count; ++n) all[n] = n;
      picks.emplace_back(use, std::move(all));
    }
  } else {
    auto use = FindKind(*file, request.kind);
    if (!use) {
      std::string kinds;
      for (const KindInUse& k : KindsOf(*file)) {
        kinds += ' ';
        kinds += k.kind->name;
      }
      err << "wright dump: " << WithArticle(file->Kind()) << " has no kind " << request.kind
          << "; its kinds:" << kinds << "\n";
      return kExitRefused;
    }
    std::vector<int> numbers = request.numbers;
    // One bad number refuses the whole request. With a count of 10, the numbers 0 to 9 pass and 10
    // does not.
    for (int n : numbers)
      if (n < 0 || n >= use->count) {
        err << "wright dump: " << request.kind << " " << n << " does not exist; allowed: 0.."
            << use->count - 1 << "\n";
        return kExitRefused;
      }
    // No numbers means the whole kind in ascending order. Numbers that were given keep their order
    // and their repeats.
    if (numbers.empty())
      for (int n = 0; n < use->count; ++n) numbers.push_back(n);
    picks.emplace_back(*use, std::move(numbers));
  }

  switch (request.format) {
    case Format::Text:
      DumpText(*file, picks, out);
      break;
    case Format::Json:
      out << DumpDocumentJson(*file, picks) << "\n";
      break;
    case Format::Csv:
      // front() needs at least one pick. CSV without a kind was refused above, and a named kind
      // adds exactly one.
      DumpCsv(*file, picks.front().first, picks.front().second, out);
      break;
  }
  return kExitOk;
}

}  // namespace wright
