/*
 * Sorts an officer's place number into city, district, unit or nowhere by ascending ranges, and
 * turns the result into display text.
 */
#include "save/pages/officers/OfficerPlace.h"

#include "save/document/NameTables.h"
#include "save/document/SaveDocument.h"
#include "save/pages/officers/OfficersTexts.h"

namespace savewright {
namespace {

// Any owner that is not a force record becomes -1, so a result of 0 or more can be used as an
// index.
int ForceOrNone(int owner) {
  return owner >= 0 && owner < SaveForce::kForceCount ? owner : -1;
}

}  // namespace

OfficerPlace PlaceOf(const SaveDocument& document, int placeNumber) {
  if (placeNumber < 0) return {};
  if (placeNumber < kPlaceCityCount)
    return {PlaceKind::City, placeNumber, ForceOrNone(document.City(placeNumber).Owner())};
  if (placeNumber < kFirstDistrictPlace + kNamedDistrictCount) {
    // The combo entry keeps the place number while the record index starts again at 0: place 53 is
    // entry 53 and district 3.
    const int district = placeNumber - kFirstDistrictPlace;
    return {PlaceKind::District, placeNumber, ForceOrNone(document.District(district).Owner())};
  }
  // Catches the gap before the units; without it the unit index below would be negative.
  if (placeNumber < kFirstUnitPlace) return {};
  if (placeNumber < kFirstNoPlace) {
    const ConstSaveUnit unit = document.Unit(placeNumber - kFirstUnitPlace);
    // Bit 1 of the unit's first byte: an officer on the move by himself.
    return {PlaceKind::Unit, unit.SingleOfficer() ? kPlaceEntryMoving : kPlaceEntryInUnit,
            ForceOrNone(unit.Owner())};
  }
  return {};
}

std::string PlaceName(const OfficerPlace& place) {
  switch (place.kind) {
    case PlaceKind::City:
      return std::string(CityNameTable().Name(place.comboEntry));
    case PlaceKind::District:
      return std::string(DistrictNameTable().Name(place.comboEntry - kFirstDistrictPlace));
    case PlaceKind::Unit:
      return place.comboEntry == kPlaceEntryMoving ? kPlaceMovingText : kPlaceInUnitText;
    case PlaceKind::None:
      break;
  }
  return kUnknownText;
}

}  // namespace savewright
