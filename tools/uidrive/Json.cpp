/*
 * Turns script text into JSON values and back, on top of nlohmann-json. ParseJson parses first and
 * then walks the whole result, so a syntax error and a fraction both come back as nullopt with a
 * reason. No state is kept between calls.
 */
#include "tools/uidrive/Json.h"

namespace uidrive {
namespace {

// The parser stores 1.0 and 1e2 as floats, and integers too long for 64 bits as well, so these are
// refused at any depth.
bool AllWhole(const Json& value) {
  if (value.is_number_float()) return false;
  if (value.is_structured())
    for (const Json& item : value)
      if (!AllWhole(item)) return false;
  return true;
}

}  // namespace

std::string DumpJson(const Json& value) {
  // The replace handler is needed because the default one throws on bytes that are not UTF-8.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
  Json value;
  try {
    value = Json::parse(text);
  } catch (const Json::parse_error& e) {
    // The library's words, without its "[json.exception.parse_error.101] " tag.
    if (error) {
      const std::string what = e.what();
      const std::size_t tag = what.find("] ");
      *error = tag == std::string::npos ? what : what.substr(tag + 2);
    }
    return std::nullopt;
  }
  if (!AllWhole(value)) {
    if (error) *error = "only whole numbers are compared";
    return std::nullopt;
  }
  return value;
}

bool SameJson(const Json& a, const Json& b) {
  // The sorted-key form compares objects member by member, whatever their order.
  return nlohmann::json(a) == nlohmann::json(b);
}

}  // namespace uidrive
