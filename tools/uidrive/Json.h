#pragma once
// The little JSON uidrive prints and compares: null, booleans, whole numbers,
// UTF-8 strings, arrays and objects that keep their keys in insertion order.
// Output is compact and always valid JSON: control characters are escaped and
// bytes that are not UTF-8 become U+FFFD.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace uidrive {

class Json {
 public:
  enum class Type { Null, Bool, Number, String, Array, Object };

  Json() = default;
  static Json Bool(bool value);
  static Json Number(std::int64_t value);
  static Json String(std::string value);
  static Json Array();
  static Json Object();
  static Json Strings(const std::vector<std::string>& values);
  static Json Numbers(const std::vector<int>& values);

  Type GetType() const { return type_; }
  bool AsBool() const { return bool_; }
  std::int64_t AsNumber() const { return number_; }
  const std::string& AsString() const { return string_; }

  // Arrays.
  Json& Push(Json value);
  std::size_t Size() const { return items_.size(); }
  const Json* At(std::size_t index) const;
  // Objects: Set replaces an existing key in place.
  Json& Set(const std::string& key, Json value);
  const Json* Find(const std::string& key) const;
  const std::vector<std::pair<std::string, Json>>& Members() const { return members_; }

  std::string Dump() const;
  // Equal values; object members may come in any order.
  bool operator==(const Json& other) const;

  // Reads one JSON value filling the whole text (blanks around it allowed);
  // nullopt with the reason in `error` otherwise. Numbers must be whole.
  static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);

 private:
  void DumpTo(std::string& out) const;

  Type type_ = Type::Null;
  bool bool_ = false;
  std::int64_t number_ = 0;
  std::string string_;
  std::vector<Json> items_;
  std::vector<std::pair<std::string, Json>> members_;
};

// Appends `text` as a JSON string literal.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace uidrive
