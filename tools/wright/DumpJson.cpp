#include "tools/wright/DumpJson.h"

#include <charconv>

#include "common/Utf8.h"
#include "tools/wright/FieldValues.h"

namespace wright {
namespace {

// The dump is written straight out rather than built as a JSON tree first:
// a whole extended save is some 750 KB of JSON, and the tree cost most of it.
class Writer {
 public:
  std::string& Text() { return text_; }

  void Raw(std::string_view s) { text_ += s; }
  void Number(std::int64_t v) {
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    text_.append(buffer, end);
  }
  // Names and texts are UTF-8 by construction; anything else goes through
  // the library, which replaces what is not UTF-8.
  void String(std::string_view s) {
    bool plain = true;
    for (char c : s) {
      const auto b = static_cast<unsigned char>(c);
      if (b < 0x20 || b >= 0x80 || c == '"' || c == '\\') {
        plain = false;
        break;
      }
    }
    // Field and kind names, and most numbers' names, are plain ASCII.
    if (plain) {
      text_ += '"';
      text_ += s;
      text_ += '"';
      return;
    }
    for (std::size_t pos = 0; pos < s.size();)
      if (s9::NextCodePoint(s, pos) == s9::kInvalidCodePoint) {
        text_ += JsonText(Json(std::string(s)));
        return;
      }
    static constexpr char kHex[] = "0123456789abcdef";
    text_ += '"';
    for (char c : s) {
      const auto b = static_cast<unsigned char>(c);
      if (c == '"' || c == '\\') {
        text_ += '\\';
        text_ += c;
      } else if (b < 0x20) {
        switch (c) {
          case '\n':
            text_ += "\\n";
            break;
          case '\r':
            text_ += "\\r";
            break;
          case '\t':
            text_ += "\\t";
            break;
          case '\b':
            text_ += "\\b";
            break;
          case '\f':
            text_ += "\\f";
            break;
          default:
            text_ += "\\u00";
            text_ += kHex[b >> 4];
            text_ += kHex[b & 0xF];
        }
      } else {
        text_ += c;
      }
    }
    text_ += '"';
  }

  void Field(const s9::Field& f, s9::ConstByteSpan record) {
    switch (f.form) {
      case s9::FieldForm::Text:
        String(FieldJson(f, record).get_ref<const std::string&>());
        return;
      case s9::FieldForm::Flags: {
        text_ += '[';
        bool first = true;
        for (int k = 0; k < f.count; ++k)
          if (s9::ReadField(f, record, k)) {
            if (!first) text_ += ',';
            first = false;
            Number(k);
          }
        text_ += ']';
        return;
      }
      default:
        if (!f.IsArray()) return Number(s9::ReadField(f, record));
        text_ += '[';
        for (int k = 0; k < f.count; ++k) {
          if (k) text_ += ',';
          Number(s9::ReadField(f, record, k));
        }
        text_ += ']';
    }
  }

 private:
  std::string text_;
};

}  // namespace

std::string DumpDocumentJson(const GameFile& file,
                             const std::vector<std::pair<KindInUse, std::vector<int>>>& picks) {
  Writer w;
  w.Text().reserve(1 << 20);
  w.Raw("{\"file\":");
  w.Raw(JsonText(Json(file.Path())));
  w.Raw(",\"type\":");
  w.String(KindName(file.Kind()));
  if (file.Kind() == FileKind::ExtendedSave) {
    w.Raw(",\"revision\":");
    w.Number(file.Revision());
  }
  // One record a line keeps a dump readable and its diffs in version control small.
  w.Raw(",\"records\":{");
  bool firstKind = true;
  for (const auto& [use, numbers] : picks) {
    w.Raw(firstKind ? "\n" : ",\n");
    firstKind = false;
    w.String(use.kind->name);
    w.Raw(":[");
    bool firstRecord = true;
    for (int n : numbers) {
      const s9::ConstByteSpan record = use.kind->Record(file.Bytes(), n);
      w.Raw(firstRecord ? "\n{\"n\":" : ",\n{\"n\":");
      firstRecord = false;
      w.Number(n);
      w.Raw(",\"name\":");
      w.String(RecordName(file, use.kind->name, n));
      w.Raw(",\"fields\":{");
      bool firstField = true;
      for (const s9::Field* f : use.kind->fields) {
        if (!firstField) w.Raw(",");
        firstField = false;
        w.String(f->name);
        w.Raw(":");
        w.Field(*f, record);
      }
      w.Raw("}}");
    }
    w.Raw("]");
  }
  w.Raw("}}");
  return std::move(w.Text());
}

}  // namespace wright
