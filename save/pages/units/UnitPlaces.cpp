/*
 * Turns a unit record's numbers into display text or combo values, with a fallback for numbers
 * outside the known ranges.
 */
#include "save/pages/units/UnitPlaces.h"

#include "save/document/NameTables.h"

namespace savewright {

std::string UnitPlaceText(int place) {
  constexpr int kCityCount = 50;
  if (place >= 0 && place < kCityCount) return std::string(CityNameTable().Name(place));
  // Place 53 is district 3; 187 falls through to "无".
  if (place >= kCityCount && place <= kLastDistrictPlace)
    return std::string(DistrictNameTable().Name(place - kCityCount));
  return "无";
}

std::string OrderText(int order) {
  if (order >= 0 && CommandNameTable().Contains(static_cast<std::size_t>(order)))
    return std::string(CommandNameTable().Name(order));
  return "无";
}

// Type 9 stays 9, while 7 becomes 0.
int ShownTargetType(int type) {
  if ((type >= 0 && type <= kTargetCity) || type == kTargetBuildingSite) return type;
  return 0;
}

}  // namespace savewright
