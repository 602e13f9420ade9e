#include "save/pages/officers/OfficerRow.h"

#include "common/Format.h"
#include "save/document/NameTables.h"
#include "save/document/OfficerDisplayName.h"
#include "save/document/SaveDocument.h"
#include "save/pages/officers/OfficerPlace.h"
#include "save/pages/officers/OfficersTexts.h"
#include "save/shell/ActiveForceList.h"

namespace savewright {
namespace {

std::string Number(int value) {
  return s9::Format(kCellNumberFormat, value);
}

std::string NameOr(std::string_view name, const char* fallback) {
  return name.empty() ? std::string(fallback) : std::string(name);
}

}  // namespace

std::string OfficerReferenceName(const SaveDocument& document, int officer) {
  if (officer < 0 || officer >= document.OfficerCount()) return kNoneText;
  return OfficerDisplayName(document, officer);
}

OfficerCells OfficerRowCells(const SaveDocument& document, const ActiveForceList& forces,
                             int officer) {
  const ConstSaveOfficer record = document.Officer(officer);
  const OfficerPlace place = PlaceOf(document, record.Place());
  const std::string* forceName = place.owner >= 0 ? forces.NameOfForce(place.owner) : nullptr;
  const int sum = record.Leadership() + record.War() + record.Intelligence() + record.Politics();
  return {
      OfficerDisplayName(document, officer),
      PlaceName(place),
      forceName ? *forceName : std::string(kUnknownText),
      Number(record.Leadership()),
      Number(record.War()),
      Number(record.Intelligence()),
      Number(record.Politics()),
      Number(sum),
      // Statuses 10-15 have no name in the game's table.
      NameOr(StatusNameTable().Name(record.Status()), kUnknownText),
      Number(record.BirthYear() + kYearBase),
      Number(record.ServiceYear() + kYearBase),
      OfficerReferenceName(document, record.Parent()),
      OfficerReferenceName(document, record.Family()),
      Number(record.Compatibility()),
      NameOr(TitleNameTable().Name(record.Title()), kNoneText),
  };
}

}  // namespace savewright
