/*
 * Turns a member's text name into its SaveArea by walking a fixed table from the top until an
 * entry equals the name.
 */
#include "save/document/SaveArea.h"

#include <utility>

namespace savewright {

std::optional<SaveArea> ParseSaveArea(std::string_view name) {
  // A new enumerator needs an entry here before it can be found by name.
  static constexpr std::pair<std::string_view, SaveArea> kNames[] = {
      {"header", SaveArea::Header},
      {"area0", SaveArea::Area0},
      {"world", SaveArea::World},
      {"district", SaveArea::Districts},
      {"city", SaveArea::Cities},
      {"force", SaveArea::Forces},
      {"treasure", SaveArea::Treasures},
      {"officer", SaveArea::Officers},
      {"unit", SaveArea::Units},
      {"newofficer", SaveArea::NewOfficers},
      {"newtreasure", SaveArea::NewTreasures},
      {"area10", SaveArea::Area10},
      {"training", SaveArea::Training},
      {"area12", SaveArea::Area12},
  };
  // The match is exact and case-sensitive, so "City" or "cities" ends in nullopt.
  for (const auto& [text, area] : kNames)
    if (text == name) return area;
  return std::nullopt;
}

}  // namespace savewright
