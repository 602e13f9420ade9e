#include "save/pages/officers/OfficerRow.h"

#include <charconv>
#include <string_view>

#include "save/document/NameTables.h"
#include "save/document/OfficerDisplayName.h"
#include "save/document/SaveDocument.h"
#include "save/pages/officers/OfficerPlace.h"
#include "save/pages/officers/OfficersTexts.h"
#include "save/shell/ActiveForceList.h"

namespace savewright {
namespace {

// kCellNumberFormat ("%2d") written directly into `text`: a line has eight
// numbers, and a fill 850 lines.
std::string_view Number(int value, char (&text)[16]) {
  static_assert(kCellNumberFormat[0] == '%' && kCellNumberFormat[1] == '2' &&
                kCellNumberFormat[2] == 'd' && kCellNumberFormat[3] == '\0');
  char* const end = std::to_chars(text + 1, text + sizeof text, value).ptr;
  if (end - text == 2) {
    text[0] = ' ';
    return {text, 2};
  }
  return {text + 1, static_cast<std::size_t>(end - text - 1)};
}

std::string_view NameOr(std::string_view name, const char* fallback) {
  return name.empty() ? std::string_view(fallback) : name;
}

// Hands each cell's text to `put(column, text)`, in column order.
template <typename NameOf, typename Put>
void WriteCells(const SaveDocument& document, const ActiveForceList& forces, int officer,
                NameOf&& nameOf, Put&& put) {
  const auto reference = [&](int column, int number) {
    if (number < 0 || number >= document.OfficerCount())
      put(column, kNoneText);
    else
      put(column, nameOf(number));
  };
  char text[16];
  const auto number = [&](int column, int value) { put(column, Number(value, text)); };
  const ConstSaveOfficer record = document.Officer(officer);
  const OfficerPlace place = PlaceOf(document, record.Place());
  const std::string* forceName = place.owner >= 0 ? forces.NameOfForce(place.owner) : nullptr;
  const int sum = record.Leadership() + record.War() + record.Intelligence() + record.Politics();
  put(0, nameOf(officer));
  put(1, PlaceName(place));
  put(2, forceName ? std::string_view(*forceName) : std::string_view(kUnknownText));
  number(3, record.Leadership());
  number(4, record.War());
  number(5, record.Intelligence());
  number(6, record.Politics());
  number(7, sum);
  // Statuses 10-15 have no name in the game's table.
  put(8, NameOr(StatusNameTable().Name(record.Status()), kUnknownText));
  number(9, record.BirthYear() + kYearBase);
  number(10, record.ServiceYear() + kYearBase);
  reference(11, record.Parent());
  reference(12, record.Family());
  number(13, record.Compatibility());
  put(14, NameOr(TitleNameTable().Name(record.Title()), kNoneText));
}

}  // namespace

OfficerCells OfficerRowCells(const SaveDocument& document, const ActiveForceList& forces,
                             int officer) {
  OfficerCells cells;
  WriteCells(
      document, forces, officer, [&](int number) { return OfficerDisplayName(document, number); },
      [&](int column, std::string_view text) { cells[column] = std::string(text); });
  return cells;
}

void WriteOfficerCells(const SaveDocument& document, const ActiveForceList& forces, int officer,
                       const std::vector<std::string>& names, std::vector<std::string>& cells) {
  cells.resize(kOfficerColumnCount);
  WriteCells(
      document, forces, officer, [&](int number) -> const std::string& { return names[number]; },
      [&](int column, std::string_view text) { cells[column].assign(text); });
}

}  // namespace savewright
