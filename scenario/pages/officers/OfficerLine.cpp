#include "scenario/pages/officers/OfficerLine.h"

#include "common/Format.h"
#include "common/Gbk.h"
#include "scenario/document/Catalogues.h"
#include "scenario/document/TableFills.h"

namespace scenwright {
namespace {

constexpr int kLastServingStatus = 4;  // 俘虏: statuses above serve no force

// The ruler's name of force f, or nothing when f is no force or has no ruler.
const std::string* RulerName(const ScenarioTables& tables, int force) {
  if (force < 0 || force >= kForceCount) return nullptr;
  const int ruler = tables.ForceIndex[force].ruler;
  if (ruler >= kNoOfficer) return nullptr;
  return &tables.OfficerIndex[ruler].name;
}

// " %3d %3d %3d %3d  %3d" of the abilities and the compatibility, made in
// one buffer and appended once (formatting each number on its own was half
// the time of the list's 850 lines). Every value is a byte: three digits at most.
void AppendNumbers(std::string& line, const OfficerRecord& row) {
  static_assert(sizeof row.leadership == 1 && sizeof row.war == 1 && sizeof row.intelligence == 1 &&
                sizeof row.politics == 1 && sizeof row.compatibility == 1);
  char text[24];
  char* at = text;
  auto put = [&at](int gap, unsigned value) {
    for (int i = 0; i < gap; ++i) *at++ = ' ';
    at[0] = value >= 100 ? static_cast<char>('0' + value / 100) : ' ';
    at[1] = value >= 10 ? static_cast<char>('0' + value / 10 % 10) : ' ';
    at[2] = static_cast<char>('0' + value % 10);
    at += 3;
  };
  put(1, row.leadership);
  put(1, row.war);
  put(1, row.intelligence);
  put(1, row.politics);
  put(2, row.compatibility);
  line.append(text, static_cast<std::size_t>(at - text));
}

}  // namespace

OfficerLines::OfficerLines() {
  for (int s = 0; s < kStatusCount; ++s) statuses_[s] = StatusName(s);
}

std::string OfficerLines::Text(const ScenarioTables& tables, const OfficerRecord& row) {
  // The column made of `text`, cut again only when the text is not the one it was cut from.
  auto column = [](Cut& cut, const char* before, const std::string& text, const char* after,
                   std::size_t width) -> const std::string& {
    if (cut.column.empty() || cut.from != text) {
      cut.from = text;
      cut.column = s9::CutToWidth(before + text + after, width);
    }
    return cut.column;
  };
  if (row.number >= names_.size()) names_.resize(row.number + 1u);
  std::string line;
  line.reserve(64);
  line += column(names_[row.number], ". ", row.name, "", 10);
  line += " ";
  const std::string* ruler = nullptr;
  if (row.status <= kLastServingStatus)
    ruler = RulerName(tables, LocationOwner(tables, row.location));
  line += ruler ? *ruler : "----    ";
  line += " ";
  line += row.status < kStatusCount ? statuses_[row.status] : "----  ";
  line += " ";
  if (row.location < kCityCount)
    line += column(cities_[row.location], "", tables.CityIndex[row.location].name, "  ", 6);
  else if (row.location < kLocationCount)
    line += tables.DistrictIndex[row.location - kFirstDistrictLocation].name;
  else
    line += "----";
  AppendNumbers(line, row);
  return line;
}

std::string LoyaltyLineText(const ScenarioTables& tables, const OfficerRecord& officer, int force) {
  const std::string* ruler = RulerName(tables, force);
  return (ruler ? *ruler + " " : std::string("----     ")) +
         s9::Format("%3d", officer.loyalty[force]);
}

}  // namespace scenwright
