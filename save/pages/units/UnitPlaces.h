#pragma once
// How the units page names the numbers of a unit record: its place, its
// order, its formation and ships, and the type of its target or object.
#include <string>

namespace savewright {

// Places: 0-49 a city, 50-186 a district + 50; from 250 on none.
inline constexpr int kLastDistrictPlace = 186;
inline constexpr int kUnitFirstNoPlace = 250;
// Formation table entries: 0-19 formations, 20-27 ships.
inline constexpr int kLastFormation = 19;
inline constexpr int kFirstShip = 20;
inline constexpr int kLastShip = 27;

// Target and object types that carry a number the page edits.
inline constexpr int kTargetForce = 1;
inline constexpr int kTargetOfficer = 2;
inline constexpr int kTargetUnit = 3;
inline constexpr int kTargetDistrict = 4;
inline constexpr int kTargetCity = 5;
inline constexpr int kTargetBuildingSite = 9;

// The city or district name; "无" for every number no place has.
std::string UnitPlaceText(int place);
// The command name of codes 0-68, "无" for larger codes.
std::string OrderText(int order);
// The type combo's value for a stored type: 0-5 and 9 as stored, any other 0.
int ShownTargetType(int type);

}  // namespace savewright
