#pragma once
// Where an officer is, read from his place number (officer record bytes
// 24-25): a city, a named district, a unit, or nowhere; which force owns that
// place; and which entry of the place combo (1073) stands for it.
#include <string>

namespace savewright {

class SaveDocument;

// The place combo: the 50 cities (entry = city), the 137 named districts
// (entry = place number 50-186), then these three.
inline constexpr int kPlaceCityCount = 50;
inline constexpr int kNamedDistrictCount = 137;
inline constexpr int kPlaceEntryMoving = 187;   // "移动中"
inline constexpr int kPlaceEntryInUnit = 188;   // "部队中"
inline constexpr int kPlaceEntryUnknown = 189;  // "未知"
// Entries below this are places a confirm may store.
inline constexpr int kFirstUnstorablePlaceEntry = kPlaceEntryMoving;

enum class PlaceKind { City, District, Unit, None };

struct OfficerPlace {
  PlaceKind kind = PlaceKind::None;
  int comboEntry = kPlaceEntryUnknown;
  // The force record that owns the place, or -1 when it has none (no place,
  // or an owner byte that names no force record).
  int owner = -1;
};

// Districts 137-199 have no name, so their places count as no place.
OfficerPlace PlaceOf(const SaveDocument& document, int placeNumber);

// The place column's text: the city or district name, "移动中" or "部队中"
// for a unit, "未知" otherwise.
std::string PlaceName(const OfficerPlace& place);

}  // namespace savewright
