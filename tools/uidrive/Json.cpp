#include "tools/uidrive/Json.h"

#include <algorithm>

#include "common/Utf8.h"

namespace uidrive {

Json Json::Bool(bool value) {
  Json j;
  j.type_ = Type::Bool;
  j.bool_ = value;
  return j;
}

Json Json::Number(std::int64_t value) {
  Json j;
  j.type_ = Type::Number;
  j.number_ = value;
  return j;
}

Json Json::String(std::string value) {
  Json j;
  j.type_ = Type::String;
  j.string_ = std::move(value);
  return j;
}

Json Json::Array() {
  Json j;
  j.type_ = Type::Array;
  return j;
}

Json Json::Object() {
  Json j;
  j.type_ = Type::Object;
  return j;
}

Json Json::Strings(const std::vector<std::string>& values) {
  Json j = Array();
  for (const auto& v : values) j.Push(String(v));
  return j;
}

Json Json::Numbers(const std::vector<int>& values) {
  Json j = Array();
  for (int v : values) j.Push(Number(v));
  return j;
}

Json& Json::Push(Json value) {
  items_.push_back(std::move(value));
  return *this;
}

const Json* Json::At(std::size_t index) const {
  return type_ == Type::Array && index < items_.size() ? &items_[index] : nullptr;
}

Json& Json::Set(const std::string& key, Json value) {
  for (auto& member : members_)
    if (member.first == key) {
      member.second = std::move(value);
      return *this;
    }
  members_.emplace_back(key, std::move(value));
  return *this;
}

const Json* Json::Find(const std::string& key) const {
  if (type_ != Type::Object) return nullptr;
  for (const auto& member : members_)
    if (member.first == key) return &member.second;
  return nullptr;
}

bool Json::operator==(const Json& other) const {
  if (type_ != other.type_) return false;
  switch (type_) {
    case Type::Null:
      return true;
    case Type::Bool:
      return bool_ == other.bool_;
    case Type::Number:
      return number_ == other.number_;
    case Type::String:
      return string_ == other.string_;
    case Type::Array:
      return items_ == other.items_;
    case Type::Object:
      if (members_.size() != other.members_.size()) return false;
      return std::all_of(members_.begin(), members_.end(), [&](const auto& member) {
        const Json* theirs = other.Find(member.first);
        return theirs && *theirs == member.second;
      });
  }
  return false;
}

namespace {

// Length of the valid UTF-8 sequence at `i`, or 0 when the bytes there are
// not one (overlong forms, surrogates and values past U+10FFFF included).
std::size_t Utf8Sequence(std::string_view s, std::size_t i) {
  std::size_t next = i;
  return s9::NextCodePoint(s, next) == s9::kInvalidCodePoint ? 0 : next - i;
}

class Parser {
 public:
  explicit Parser(std::string_view text) : s_(text) {}

  std::optional<Json> Document() {
    auto value = Value(0);
    if (!value) return std::nullopt;
    Blanks();
    if (i_ != s_.size()) return Fail("unexpected text after the value");
    return value;
  }

  std::string error;

 private:
  std::nullopt_t Fail(std::string message) {
    if (error.empty()) error = message + " at offset " + std::to_string(i_);
    return std::nullopt;
  }

  void Blanks() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r'))
      ++i_;
  }

  bool Literal(std::string_view word) {
    if (s_.substr(i_, word.size()) != word) return false;
    i_ += word.size();
    return true;
  }

  std::optional<Json> Value(int depth) {
    if (depth > 64) return Fail("nested too deeply");
    Blanks();
    if (i_ >= s_.size()) return Fail("missing value");
    char c = s_[i_];
    if (c == '{') return ObjectValue(depth);
    if (c == '[') return ArrayValue(depth);
    if (c == '"') {
      std::string text;
      if (!StringValue(text)) return std::nullopt;
      return Json::String(std::move(text));
    }
    if (Literal("true")) return Json::Bool(true);
    if (Literal("false")) return Json::Bool(false);
    if (Literal("null")) return Json();
    if (c == '-' || (c >= '0' && c <= '9')) return NumberValue();
    return Fail("not a JSON value");
  }

  std::optional<Json> NumberValue() {
    bool negative = s_[i_] == '-';
    if (negative) ++i_;
    std::size_t start = i_;
    std::uint64_t magnitude = 0;
    while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') {
      if (magnitude > (UINT64_MAX - 9) / 10) return Fail("number too large");
      magnitude = magnitude * 10 + (s_[i_++] - '0');
    }
    if (i_ == start) return Fail("missing digits");
    if (s_[start] == '0' && i_ - start > 1) return Fail("leading zero");
    if (i_ < s_.size() && (s_[i_] == '.' || s_[i_] == 'e' || s_[i_] == 'E'))
      return Fail("only whole numbers are compared");
    if (magnitude > static_cast<std::uint64_t>(INT64_MAX) + (negative ? 1 : 0))
      return Fail("number too large");
    return Json::Number(negative ? static_cast<std::int64_t>(0 - magnitude)
                                 : static_cast<std::int64_t>(magnitude));
  }

  bool Hex4(std::uint32_t& value) {
    if (i_ + 4 > s_.size()) return false;
    value = 0;
    for (int k = 0; k < 4; ++k) {
      char c = s_[i_++];
      value <<= 4;
      if (c >= '0' && c <= '9')
        value |= c - '0';
      else if (c >= 'a' && c <= 'f')
        value |= c - 'a' + 10;
      else if (c >= 'A' && c <= 'F')
        value |= c - 'A' + 10;
      else
        return false;
    }
    return true;
  }

  bool StringValue(std::string& out) {
    ++i_;  // the opening quote
    for (;;) {
      if (i_ >= s_.size()) return Fail("unclosed string"), false;
      unsigned char c = static_cast<unsigned char>(s_[i_]);
      if (c == '"') {
        ++i_;
        return true;
      }
      if (c < 0x20) return Fail("control character in string"), false;
      if (c != '\\') {
        std::size_t n = Utf8Sequence(s_, i_);
        if (n == 0) return Fail("string is not UTF-8"), false;
        out.append(s_.substr(i_, n));
        i_ += n;
        continue;
      }
      if (++i_ >= s_.size()) return Fail("unclosed string"), false;
      char e = s_[i_++];
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          std::uint32_t cp;
          if (!Hex4(cp)) return Fail("bad \\u escape"), false;
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            std::uint32_t low;
            if (!Literal("\\u") || !Hex4(low) || low < 0xDC00 || low > 0xDFFF)
              return Fail("unpaired surrogate"), false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            return Fail("unpaired surrogate"), false;
          }
          s9::AppendUtf8(out, cp);
          break;
        }
        default:
          return Fail("bad escape"), false;
      }
    }
  }

  std::optional<Json> ArrayValue(int depth) {
    ++i_;
    Json array = Json::Array();
    Blanks();
    if (i_ < s_.size() && s_[i_] == ']') return ++i_, array;
    for (;;) {
      auto item = Value(depth + 1);
      if (!item) return std::nullopt;
      array.Push(std::move(*item));
      Blanks();
      if (i_ < s_.size() && s_[i_] == ',') {
        ++i_;
        continue;
      }
      if (i_ < s_.size() && s_[i_] == ']') return ++i_, array;
      return Fail("expected , or ]");
    }
  }

  std::optional<Json> ObjectValue(int depth) {
    ++i_;
    Json object = Json::Object();
    Blanks();
    if (i_ < s_.size() && s_[i_] == '}') return ++i_, object;
    for (;;) {
      Blanks();
      std::string key;
      if (i_ >= s_.size() || s_[i_] != '"') return Fail("expected a key");
      if (!StringValue(key)) return std::nullopt;
      Blanks();
      if (i_ >= s_.size() || s_[i_] != ':') return Fail("expected :");
      ++i_;
      auto value = Value(depth + 1);
      if (!value) return std::nullopt;
      object.Set(key, std::move(*value));
      Blanks();
      if (i_ < s_.size() && s_[i_] == ',') {
        ++i_;
        continue;
      }
      if (i_ < s_.size() && s_[i_] == '}') return ++i_, object;
      return Fail("expected , or }");
    }
  }

  std::string_view s_;
  std::size_t i_ = 0;
};

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  out += '"';
  for (std::size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '"':
        out += "\\\"";
        ++i;
        continue;
      case '\\':
        out += "\\\\";
        ++i;
        continue;
      case '\n':
        out += "\\n";
        ++i;
        continue;
      case '\r':
        out += "\\r";
        ++i;
        continue;
      case '\t':
        out += "\\t";
        ++i;
        continue;
      default:
        break;
    }
    if (c < 0x20 || c == 0x7F) {
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
      ++i;
      continue;
    }
    std::size_t n = Utf8Sequence(text, i);
    if (n == 0) {
      out += "\\ufffd";
      ++i;
      continue;
    }
    out.append(text.substr(i, n));
    i += n;
  }
  out += '"';
}

void Json::DumpTo(std::string& out) const {
  switch (type_) {
    case Type::Null:
      out += "null";
      return;
    case Type::Bool:
      out += bool_ ? "true" : "false";
      return;
    case Type::Number:
      out += std::to_string(number_);
      return;
    case Type::String:
      AppendJsonString(out, string_);
      return;
    case Type::Array:
      out += '[';
      for (std::size_t i = 0; i < items_.size(); ++i) {
        if (i) out += ',';
        items_[i].DumpTo(out);
      }
      out += ']';
      return;
    case Type::Object:
      out += '{';
      for (std::size_t i = 0; i < members_.size(); ++i) {
        if (i) out += ',';
        AppendJsonString(out, members_[i].first);
        out += ':';
        members_[i].second.DumpTo(out);
      }
      out += '}';
      return;
  }
}

std::string Json::Dump() const {
  std::string out;
  DumpTo(out);
  return out;
}

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
  Parser parser(text);
  auto value = parser.Document();
  if (!value && error) *error = parser.error;
  return value;
}

}  // namespace uidrive
