/*
 * Builds the lookup data around the field constants: lists that pair stored values with display
 * names, and a table that describes the record kinds by name, place in the file and fields. The
 * constants name the list functions without calling them, so they can stay constexpr while a list
 * is built at its first call. Later calls return a span over the same static vector. The table
 * points at the constants the record views use, so both share one set of offsets.
 */
#include "scenario/document/ScenarioFields.h"

#include <array>
#include <string_view>
#include <vector>

#include "scenario/document/CatalogueData.h"
#include "scenario/document/ChoiceListData.h"
#include "scenario/document/ScenarioLayout.h"

namespace scenwright {
namespace {

using s9::Field;
using s9::ValueName;

// Entry n of a catalogue names value n.
template <std::size_t N>
std::vector<ValueName> FromList(const std::array<const char*, N>& names) {
  // The position is the stored value, so the order of a catalogue matters: inserting a name in the
  // middle shifts each later name to the next value.
  std::vector<ValueName> values;
  for (std::size_t i = 0; i < N; ++i) values.push_back({static_cast<std::int64_t>(i), names[i]});
  return values;
}

// Rows `first` up to `end` of a page list name the values from `value` on,
// without the ". " some lists lead their rows with.
template <std::size_t N>
void AddRows(std::vector<ValueName>& values, const std::array<const char*, N>& rows,
             std::size_t first, std::size_t end, std::int64_t value) {
  // `end` is exclusive and `value` keeps its own count, so rows and values may start apart: rows
  // 17 up to 18 with value 0xFFFF add a single pair.
  for (std::size_t i = first; i < end; ++i) {
    std::string_view name = rows[i];
    // Only one leading marker is cut, and the string_view just moves its start, so the catalogue
    // text is neither copied nor changed.
    if (name.starts_with(". ")) name.remove_prefix(2);
    values.push_back({value++, name});
  }
}

// Cities 0-49 in a page's own spelling, then the district catalogue.
std::vector<ValueName> Places(const std::array<const char*, 50>& cities) {
  std::vector<ValueName> values = FromList(cities);
  // The 50 city names fill values 0 to 49, which is why the parameter fixes the array size;
  // district 0 then becomes 50 and district 10 becomes 60.
  AddRows(values, data::kDistrictNames, 0, data::kDistrictNames.size(), 50);
  return values;
}

namespace f = fields;

// This array and those below hold pointers to the header's constants, so a changed offset there
// reaches the table too, but a newly added field is listed only once its pointer is put in its
// array.
constexpr const Field* kHeaderFields[] = {&f::header::kDefaultScenario, &f::header::kAgeLimit,
                                          &f::header::kStartDate, &f::header::kAllianceTerm,
                                          &f::header::kCityOwner};
constexpr const Field* kBuildingFields[] = {&f::building::kCost, &f::building::kDurability,
                                            &f::building::kHealing};
constexpr const Field* kTacticFields[] = {&f::tactic::kCategory, &f::tactic::kExperience,
                                          &f::tactic::kPower};
constexpr const Field* kRulerRankFields[] = {&f::ruler_rank::kTroopLimit,
                                             &f::ruler_rank::kReputation};
constexpr const Field* kTitleFields[] = {&f::title::kTroops, &f::title::kClass, &f::title::kSalary,
                                         &f::title::kAbilities, &f::title::kBonus};
constexpr const Field* kFormationFields[] = {
    &f::formation::kVersusUnits,  &f::formation::kVersusDefenders,
    &f::formation::kVersusCities, &f::formation::kDefence,
    &f::formation::kMobility,     &f::formation::kViewDistance,
    &f::formation::kViewRange,    &f::formation::kCost,
    &f::formation::kSlot,         &f::formation::kSlotExtra,
};
constexpr const Field* kForceFields[] = {
    &f::force::kGold,    &f::force::kFood,       &f::force::kAlliance,    &f::force::kCountry,
    &f::force::kRuler,   &f::force::kEventFame,  &f::force::kCurrentFame, &f::force::kRank,
    &f::force::kTactics, &f::force::kFriendship,
};
constexpr const Field* kCityFields[] = {
    &f::city::kMerchant,    &f::city::kMerchantTwin,
    &f::city::kPopulation,  &f::city::kConscripts,
    &f::city::kTroops,      &f::city::kProvince,
    &f::city::kOwner,       &f::city::kSupport,
    &f::city::kIncomeLimit, &f::city::kHarvestLimit,
    &f::city::kIncome,      &f::city::kHarvest,
    &f::city::kDurability,  &f::city::kDurabilityLimit,
    &f::city::kX,           &f::city::kY,
    &f::city::kTerrain,     &f::city::kRockfall,
    &f::city::kArchery,
};
constexpr const Field* kDistrictFields[] = {
    &f::district::kGarrison, &f::district::kBuilding,   &f::district::kOwner,
    &f::district::kCity,     &f::district::kDurability, &f::district::kX,
    &f::district::kY,        &f::district::kRockfall,   &f::district::kArchery,
};
constexpr const Field* kTreasureFields[] = {
    &f::treasure::kPicture,      &f::treasure::kKind,     &f::treasure::kLoyaltyBonus,
    &f::treasure::kAbilityBonus, &f::treasure::kTactic,   &f::treasure::kHolder,
    &f::treasure::kUnearthed,    &f::treasure::kLocation,
};
// A repeated field takes one pointer, as the Field itself carries the count and step: kProficiency
// covers nine 2-byte values from offset 56, so category 3 lies at 56 + 3 * 2 = 62.
constexpr const Field* kOfficerFields[] = {
    &f::officer::kDebut,         &f::officer::kBirth,         &f::officer::kLocation,
    &f::officer::kStatus,        &f::officer::kLeadership,    &f::officer::kWar,
    &f::officer::kIntelligence,  &f::officer::kPolitics,      &f::officer::kTitle,
    &f::officer::kCompatibility, &f::officer::kRighteousness, &f::officer::kAmbition,
    &f::officer::kPersonality,   &f::officer::kProficiency,   &f::officer::kLoyalty,
    &f::officer::kTactics,
};

constexpr s9::RecordKind Block(std::string_view name, const BlockLayout& block,
                               std::span<const Field* const> fields) {
  return {name, block.first, block.size, block.count, fields};
}

// The size is written out, so a twelfth entry will not compile until it is raised. The field spans
// point to the arrays above, which have static storage and so stay valid for the life of the
// program.
constexpr std::array<s9::RecordKind, 11> kKinds = {{
    Block("header", kHeaderBlock, kHeaderFields),
    Block("building", kBuildingBlock, kBuildingFields),
    Block("tactic", kTacticBlock, kTacticFields),
    Block("rulerrank", kRulerRankBlock, kRulerRankFields),
    Block("title", kTitleBlock, kTitleFields),
    Block("formation", kFormationBlock, kFormationFields),
    Block("district", kDistrictBlock, kDistrictFields),
    Block("city", kCityBlock, kCityFields),
    Block("force", kForceBlock, kForceFields),
    Block("treasure", kTreasureBlock, kTreasureFields),
    Block("officer", kOfficerBlock, kOfficerFields),
}};

}  // namespace

std::span<const ValueName> TacticCategoryValues() {
  static const std::vector<ValueName> values = FromList(data::kTacticCategoryRows);
  return values;
}
std::span<const ValueName> TitleClassValues() {
  static const std::vector<ValueName> values = FromList(data::kTitleClassRows);
  return values;
}
std::span<const ValueName> PersonalityValues() {
  static const std::vector<ValueName> values = FromList(data::kPersonalityRows);
  return values;
}
std::span<const ValueName> AllianceValues() {
  static const std::vector<ValueName> values = [] {
    std::vector<ValueName> v;
    // The stored value comes from a parallel array, not from the row number. Only the row count
    // bounds the loop, so kAllianceStates must have an element for each row.
    for (std::size_t i = 0; i < data::kAllianceRows.size(); ++i)
      v.push_back({data::kAllianceStates[i], data::kAllianceRows[i]});
    return v;
  }();
  return values;
}
std::span<const ValueName> RulerRankValues() {
  static const std::vector<ValueName> values = FromList(data::kRankRows);
  return values;
}
std::span<const ValueName> StatusValues() {
  static const std::vector<ValueName> values = FromList(data::kStatusNames);
  return values;
}
std::span<const ValueName> TitleValues() {
  static const std::vector<ValueName> values = FromList(data::kTitleNames);
  return values;
}
std::span<const ValueName> ProvinceValues() {
  static const std::vector<ValueName> values = FromList(data::kProvinceNames);
  return values;
}

std::span<const ValueName> CountryValues() {
  static const std::vector<ValueName> values = [] {
    std::vector<ValueName> v;
    // Rows 0 to 19 name countries 0 to 19; row 20 names 65535, the no-country value, which plain
    // numbering would have called 20.
    AddRows(v, data::kCountryRows, 0, 20, 0);
    AddRows(v, data::kCountryRows, 20, 21, 0xFFFF);
    return v;
  }();
  return values;
}
std::span<const ValueName> BuildingKindValues() {
  static const std::vector<ValueName> values = [] {
    std::vector<ValueName> v;
    // Starts at row 1 so that kinds 1 to 16 keep their row numbers; row 0 gets no value here, and
    // row 17 names 65535, no building.
    AddRows(v, data::kBuildingRows, 1, 17, 1);
    AddRows(v, data::kBuildingRows, 17, 18, 0xFFFF);
    return v;
  }();
  return values;
}
std::span<const ValueName> DistrictCityValues() {
  static const std::vector<ValueName> values = [] {
    std::vector<ValueName> v = FromList(data::kCityNames);
    // 50 is the first number after cities 0 to 49, so this no-city entry relies on kCityNames
    // holding exactly 50 names.
    v.push_back({50, "----"});
    return v;
  }();
  return values;
}
std::span<const ValueName> TreasurePictureValues() {
  static const std::vector<ValueName> values = FromList(data::kTreasureNames);
  return values;
}
std::span<const ValueName> TreasureKindValues() {
  static const std::vector<ValueName> values = FromList(data::kTreasureKindRows);
  return values;
}
std::span<const ValueName> TreasureTacticValues() {
  static const std::vector<ValueName> values = FromList(data::kTreasureTacticRows);
  return values;
}
std::span<const ValueName> TreasurePlaceValues() {
  static const std::vector<ValueName> values = Places(data::kTreasurePlaceCityNames);
  return values;
}
std::span<const ValueName> OfficerPlaceValues() {
  static const std::vector<ValueName> values = Places(data::kOfficerPlaceCityNames);
  return values;
}

// One table is built at the first call and shared, so the returned reference can be kept.
const s9::FieldTable& ScenarioFieldTable() {
  static const s9::FieldTable table{"scenwright", kKinds};
  return table;
}

}  // namespace scenwright
