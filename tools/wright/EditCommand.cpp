// wright set and wright apply: edits checked field by field; when any is
// refused, nothing is written.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <ostream>
#include <sstream>

#include "common/FileIo.h"
#include "tools/wright/Changes.h"
#include "tools/wright/Commands.h"
#include "tools/wright/Csv.h"
#include "tools/wright/FieldValues.h"
#include "tools/wright/GameFile.h"
#include "tools/wright/Records.h"

namespace wright {
namespace {

// Heads a refusal with the record it concerns; the name is left out when it is empty.
std::string RecordText(const GameFile& file, std::string_view kind, int n) {
  std::string text = std::string(kind) + " " + std::to_string(n);
  if (std::string name = RecordName(file, kind, n); !name.empty()) text += " " + name;
  return text;
}

std::string FieldNames(const s9::RecordKind& kind) {
  std::string names;
  for (const s9::Field* f : kind.fields)
    names += (names.empty() ? "" : ", ") + std::string(f->name);
  return names;
}

std::string KindNames(const GameFile& file) {
  std::string names;
  for (const KindInUse& use : KindsOf(file))
    names += (names.empty() ? "" : ", ") + std::string(use.kind->name);
  return names;
}

// Finds the bytes from the start of a text to the nearest field that begins after it, capped at
// the text's own width. A text at offset 4 with width 10 and another field at offset 8 has room 4,
// so SetText takes 3 bytes and the closing zero. Fields that start at or before the text do not
// count, whatever their order in the table.
std::size_t TextRoom(const s9::RecordKind& kind, const s9::Field& text) {
  std::size_t room = text.width;
  for (const s9::Field* f : kind.fields)
    if (f->offset > text.offset) room = std::min(room, f->offset - text.offset);
  return room;
}

// Collects the refusals of one run; the file is written only when there are none.
class Editor {
 public:
  // Edits go straight into the file's bytes in memory, so the copy has to be taken before the
  // first one. Finish compares against it to see whether anything changed and to list the changes.
  explicit Editor(GameFile& file)
      : file_(file), before_(file.Bytes().begin(), file.Bytes().end()) {}

  // The record's bytes, or nullptr after a refusal naming what exists.
  std::optional<KindInUse> Kind(const std::string& kind) {
    // An unknown kind is recorded as a refusal and comes back empty. Callers then skip what
    // belongs to that kind but carry on, so one run reports as many refusals as it can find.
    auto use = FindKind(file_, kind);
    if (!use)
      Refuse(WithArticle(file_.Kind()) + " has no kind " + kind + "; allowed: " + KindNames(file_));
    return use;
  }
  // Takes 64 bits so that a number from an edits file is checked before it is narrowed. Callers
  // cast to int only after this returns true.
  bool InRange(const KindInUse& use, std::int64_t n) {
    if (n >= 0 && n < use.count) return true;
    Refuse(std::string(use.kind->name) + " " + std::to_string(n) + " does not exist; allowed: 0.." +
           std::to_string(use.count - 1));
    return false;
  }

  // Resolves a field reference such as x or x[2], then lets the setter check the value and write
  // it. The setter is SetFromWord or SetFromJson; it returns a reason on refusal and nothing on
  // success. InRange must have passed for n, since the record is taken from it unchecked.
  template <class Value, class Setter>
  void Edit(const KindInUse& use, int n, std::string_view fieldText, const Value& value,
            Setter set) {
    auto ref = use.kind->FindRef(fieldText);
    if (!ref) {
      // The reference failed, so the part before the bracket is looked up alone to tell two cases
      // apart. If that field exists, the element was wrong and the message gives the element
      // range; otherwise it lists the kind's fields.
      const std::string_view base = fieldText.substr(0, fieldText.find('['));
      const s9::Field* f = use.kind->Find(base);
      Refuse(RecordText(file_, use.kind->name, n) + ": " +
             (f ? std::string(fieldText) + " names no element; allowed: " + std::string(base) +
                      (f->count > 1 ? "[0.." + std::to_string(f->count - 1) + "]" : "")
                : "no field " + std::string(fieldText) + "; allowed: " + FieldNames(*use.kind)));
      return;
    }
    // The bracket decides, not the element number: x means the whole array and x[0] only its first
    // element. The setters read -1 as the whole field.
    const int element = fieldText.find('[') == std::string_view::npos ? -1 : ref->element;
    // The record is read from the live bytes, so a later edit sees what earlier ones wrote. When
    // one field is assigned twice, the last accepted value stands.
    if (auto why = set(*ref->field, element, value, use.kind->Record(file_.Bytes(), n),
                       TextRoom(*use.kind, *ref->field)))
      Refuse(RecordText(file_, use.kind->name, n) + " " + std::string(fieldText) + ": " + *why);
  }

  void Refuse(std::string why) { refusals_.push_back(std::move(why)); }

  // Writes the file when every edit was taken and something changed; the exit status.
  int Finish(const std::string& command, std::ostream& out, std::ostream& err) {
    // Accepted edits may already sit in memory at this point. Returning before WriteBack is what
    // keeps the file on disk untouched when another edit was refused.
    if (!refusals_.empty()) {
      for (const std::string& why : refusals_) err << "wright " << command << ": " << why << "\n";
      err << "wright " << command << ": " << file_.Path() << " was not written\n";
      return kExitRefused;
    }
    // Compares the bytes, not the number of edits, so edits that cancel out or repeat stored
    // values cause no write and no backup. That still counts as success.
    if (std::equal(before_.begin(), before_.end(), file_.Bytes().begin())) {
      out << file_.Path() << ": nothing changed, not written\n";
      return kExitOk;
    }
    std::string backup;
    if (auto error = file_.WriteBack(&backup)) {
      err << "wright " << command << ": " << file_.Path() << ": " << error->reason << "\n";
      return kExitRefused;
    }
    // What changed is told once it is in the file.
    for (const FieldChange& c : FieldChanges(file_, before_, file_.Bytes()))
      out << ChangeLine(c) << "\n";
    out << file_.Path() << ": written";
    if (!backup.empty()) out << " (the old file kept as " << backup << ")";
    out << "\n";
    return kExitOk;
  }

 private:
  // Held by reference: the opened file has to outlive the editor.
  GameFile& file_;
  s9::Bytes before_;
  std::vector<std::string> refusals_;
};

// Prints the reason itself, so callers only return kExitRefused when the result is empty.
std::optional<GameFile> OpenForEdit(const std::string& path, const std::string& command,
                                    std::ostream& err) {
  std::string reason;
  auto file = GameFile::Open(path, reason);
  if (!file) err << "wright " << command << ": " << path << ": " << reason << "\n";
  return file;
}

}  // namespace

int Set(const std::string& path, const std::string& kind, int number,
        const std::vector<std::string>& assignments, std::ostream& out, std::ostream& err) {
  auto file = OpenForEdit(path, "set", err);
  if (!file) return kExitRefused;
  Editor editor(*file);
  auto use = editor.Kind(kind);
  // A bad kind or number skips the assignments, yet Finish still runs below, because it prints the
  // refusals and gives the exit status.
  if (use && editor.InRange(*use, number)) {
    for (const std::string& assignment : assignments) {
      const std::size_t equals = assignment.find('=');
      // Splits at the first equals sign, so a value may hold more of them: a=b=c sets a to b=c. An
      // empty value is passed on, an empty field name is refused here.
      if (equals == std::string::npos || equals == 0) {
        editor.Refuse("\"" + assignment + "\" is no FIELD=VALUE");
        continue;
      }
      editor.Edit(*use, number, std::string_view(assignment).substr(0, equals),
                  std::string_view(assignment).substr(equals + 1), SetFromWord);
    }
  }
  return editor.Finish("set", out, err);
}

namespace {

bool EndsWithCsv(const std::string& path) {
  // Without this check the subtraction below would wrap around for a path shorter than four
  // characters.
  if (path.size() < 4) return false;
  std::string end = path.substr(path.size() - 4);
  for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return end == ".csv";
}

// The CSV that dump --format csv writes: a heading row "kind,n,name,FIELD...",
// then a record a row. Each cell is taken as set takes a value.
int ApplyCsv(const std::string& path, const std::string& editsPath, std::string_view text,
             std::ostream& out, std::ostream& err) {
  std::string error;
  auto rows = ParseCsv(text, error);
  if (!rows) {
    err << "wright apply: " << editsPath << ": " << error << "\n";
    return kExitRefused;
  }
  // Only the first two headings are compared. The third column is the record's name and is skipped
  // whatever its heading says.
  if (rows->empty() || rows->front().size() < 3 || rows->front()[0] != "kind" ||
      rows->front()[1] != "n") {
    err << "wright apply: " << editsPath
        << ": expected a heading row kind,n,name,FIELD... as dump --format csv writes\n";
    return kExitRefused;
  }
  auto file = OpenForEdit(path, "apply", err);
  if (!file) return kExitRefused;
  Editor editor(*file);
  const CsvRow& heading = rows->front();
  for (std::size_t r = 1; r < rows->size(); ++r) {
    const CsvRow& row = (*rows)[r];
    if (row.size() == 1 && row[0].empty()) continue;  // a blank line
    // Rows are counted with the heading as row 1, so the first record is row 2.
    const std::string where = "row " + std::to_string(r + 1);
    // With a differing cell count, values could land under the wrong headings, so the whole row is
    // refused.
    if (row.size() != heading.size()) {
      editor.Refuse(where + " has " + std::to_string(row.size()) + " cells, the heading " +
                    std::to_string(heading.size()));
      continue;
    }
    // The kind is looked up for each row, so rows of several kinds can share a file if the
    // headings name fields of each.
    auto use = editor.Kind(row[0]);
    if (!use) continue;
    std::int64_t n = -1;
    auto [end, ec] = std::from_chars(row[1].data(), row[1].data() + row[1].size(), n);
    // The whole cell must be digits that fit: an empty cell, 12a and a number too large for 64
    // bits are all refused.
    if (ec != std::errc() || end != row[1].data() + row[1].size()) {
      editor.Refuse(where + ": \"" + row[1] + "\" is no record number");
      continue;
    }
    if (!editor.InRange(*use, n)) continue;
    // The first three cells are kind, n and name. A heading may name one element, such as x[3],
    // and Edit then sets that element alone.
    for (std::size_t c = 3; c < row.size(); ++c)
      editor.Edit(*use, static_cast<int>(n), heading[c], std::string_view(row[c]), SetFromWord);
  }
  return editor.Finish("apply", out, err);
}

}  // namespace

// The edits file is read and its outer shape checked before the game file is opened. The extension
// picks the format: .csv in either case goes to ApplyCsv, anything else has to parse as JSON.
int Apply(const std::string& path, const std::string& editsPath, std::ostream& out,
          std::ostream& err) {
  s9::FileError readError;
  auto text = s9::ReadWholeFile(editsPath, &readError);
  if (!text) {
    err << "wright apply: " << editsPath << ": " << readError.reason << "\n";
    return kExitRefused;
  }
  if (EndsWithCsv(editsPath))
    return ApplyCsv(path, editsPath,
                    std::string_view(reinterpret_cast<const char*>(text->data()), text->size()),
                    out, err);
  Json edits;
  try {
    edits = Json::parse(text->begin(), text->end());
  } catch (const Json::parse_error& e) {
    err << "wright apply: " << editsPath << ": not JSON: " << e.what() << "\n";
    return kExitRefused;
  }
  if (!edits.is_object() || !edits.contains("records") || !edits["records"].is_object()) {
    err << "wright apply: " << editsPath
        << ": expected {\"records\": {KIND: [{\"n\": N, \"fields\": {...}}]}} as dump writes\n";
    return kExitRefused;
  }
  auto file = OpenForEdit(path, "apply", err);
  if (!file) return kExitRefused;
  Editor editor(*file);
  // The type may be left out. A mismatch is only recorded, so the records are still checked and
  // their refusals listed too. The revision is not compared.
  if (edits.contains("type") && edits["type"] != KindName(file->Kind()))
    editor.Refuse("the edits are for a file of type " + JsonText(edits["type"]) + ", " + path +
                  " is " + WithArticle(file->Kind()));
  for (const auto& [kind, list] : edits["records"].items()) {
    auto use = editor.Kind(kind);
    if (!use) continue;
    if (!list.is_array()) {
      editor.Refuse(kind + ": a list of records is expected");
      continue;
    }
    for (const Json& record : list) {
      // A malformed record is refused by itself and the loop goes on to the next one.
      if (!record.is_object() || !record.contains("n") || !record["n"].is_number_integer() ||
          !record.contains("fields") || !record["fields"].is_object()) {
        editor.Refuse(kind + ": each record is {\"n\": N, \"fields\": {...}}, not " +
                      JsonText(record).substr(0, 60));
        continue;
      }
      const std::int64_t n = record["n"].get<std::int64_t>();
      if (!editor.InRange(*use, n)) continue;
      for (const auto& [field, value] : record["fields"].items())
        editor.Edit(*use, static_cast<int>(n), field, value, SetFromJson);
    }
  }
  return editor.Finish("apply", out, err);
}

}  // namespace wright
