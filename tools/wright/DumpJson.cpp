#include "tools/wright/DumpJson.h"

#include "tools/wright/FieldValues.h"

namespace wright {

std::string DumpDocumentJson(const GameFile& file,
                             const std::vector<std::pair<KindInUse, std::vector<int>>>& picks) {
  Json document = Json::object();
  document["file"] = file.Path();
  document["type"] = KindName(file.Kind());
  if (file.Kind() == FileKind::ExtendedSave) document["revision"] = file.Revision();
  Json& records = document["records"] = Json::object();
  for (const auto& [use, numbers] : picks) {
    Json& list = records[std::string(use.kind->name)] = Json::array();
    for (int n : numbers) {
      const s9::ConstByteSpan record = use.kind->Record(file.Bytes(), n);
      Json fields = Json::object();
      for (const s9::Field* f : use.kind->fields)
        fields[std::string(f->name)] = FieldJson(*f, record);
      list.push_back(
          {{"n", n}, {"name", RecordName(file, use.kind->name, n)}, {"fields", std::move(fields)}});
    }
  }
  // One record a line keeps a dump readable and its diffs in version control small.
  std::string text =
      "{\"file\":" + JsonText(document["file"]) + ",\"type\":" + Json(document["type"]).dump();
  if (document.contains("revision")) text += ",\"revision\":" + document["revision"].dump();
  text += ",\"records\":{";
  bool firstKind = true;
  for (const auto& [kind, list] : records.items()) {
    text += (firstKind ? "\n" : ",\n") + Json(kind).dump() + ":[";
    firstKind = false;
    bool firstRecord = true;
    for (const Json& item : list) {
      text += (firstRecord ? "\n" : ",\n") + JsonText(item);
      firstRecord = false;
    }
    text += "]";
  }
  text += "}}";
  return text;
}

}  // namespace wright
