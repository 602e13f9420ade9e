#pragma once
// The JSON uidrive prints and compares, on nlohmann-json. Objects keep their
// keys in insertion order, so `print` shows a control's fields in a fixed
// order; comparisons ignore that order.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace uidrive {

using Json = nlohmann::ordered_json;

// Compact and always valid JSON: control characters are escaped and bytes
// that are not UTF-8 become U+FFFD.
std::string DumpJson(const Json& value);

// Reads one JSON value filling the whole text (blanks around it allowed);
// nullopt with the reason in `error` otherwise. Numbers must be whole: every
// value uidrive compares is.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

// Equal values; object members may come in any order.
bool SameJson(const Json& a, const Json& b);

}  // namespace uidrive
