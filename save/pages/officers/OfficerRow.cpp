#include "save/pages/officers/OfficerRow.h"

#include "save/document/NameTables.h"
#include "save/document/OfficerDisplayName.h"
#include "save/document/SaveDocument.h"
#include "save/pages/officers/OfficerPlace.h"
#include "save/pages/officers/OfficersTexts.h"
#include "save/shell/ActiveForceList.h"

namespace savewright {
namespace {

std::string Number(int value) {
  // kCellNumberFormat ("%2d") written directly: a line has eight numbers,
  // and a fill 850 lines.
  static_assert(kCellNumberFormat[0] == '%' && kCellNumberFormat[1] == '2' &&
                kCellNumberFormat[2] == 'd' && kCellNumberFormat[3] == '\0');
  std::string text = std::to_string(value);
  if (text.size() < 2) text.insert(0, 2 - text.size(), ' ');
  return text;
}

std::string NameOr(std::string_view name, const char* fallback) {
  return name.empty() ? std::string(fallback) : std::string(name);
}

template <typename NameOf>
OfficerCells RowCells(const SaveDocument& document, const ActiveForceList& forces, int officer,
                      NameOf&& nameOf) {
  const auto reference = [&](int number) {
    return number < 0 || number >= document.OfficerCount() ? std::string(kNoneText)
                                                           : nameOf(number);
  };
  const ConstSaveOfficer record = document.Officer(officer);
  const OfficerPlace place = PlaceOf(document, record.Place());
  const std::string* forceName = place.owner >= 0 ? forces.NameOfForce(place.owner) : nullptr;
  const int sum = record.Leadership() + record.War() + record.Intelligence() + record.Politics();
  return {
      nameOf(officer),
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
      reference(record.Parent()),
      reference(record.Family()),
      Number(record.Compatibility()),
      NameOr(TitleNameTable().Name(record.Title()), kNoneText),
  };
}

}  // namespace

std::string OfficerReferenceName(const SaveDocument& document, int officer) {
  if (officer < 0 || officer >= document.OfficerCount()) return kNoneText;
  return OfficerDisplayName(document, officer);
}

OfficerCells OfficerRowCells(const SaveDocument& document, const ActiveForceList& forces,
                             int officer) {
  return RowCells(document, forces, officer,
                  [&](int number) { return OfficerDisplayName(document, number); });
}

OfficerCells OfficerRowCells(const SaveDocument& document, const ActiveForceList& forces,
                             int officer, const std::vector<std::string>& names) {
  return RowCells(document, forces, officer, [&](int number) { return names[number]; });
}

}  // namespace savewright
