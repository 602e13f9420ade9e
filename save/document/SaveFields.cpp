/*
 * Binds the byte-level field constants to two things a tool needs: lists of value names, and
 * record kinds that say where records start, how long they are and which fields they carry. The
 * field constants take the name functions themselves, so a name list is built only when something
 * calls its function. Lists and kinds live in constants or function-local statics, which keeps the
 * returned spans and references usable for the rest of the run. Kinds of the save document index
 * the bytes of SaveDocument::Data(), while the treasure-file kind indexes a separate file and
 * therefore stays out of the table.
 */
#include "save/document/SaveFields.h"

#include <array>
#include <vector>

#include "save/document/ChoiceListData.h"
#include "save/document/NameTables.h"
#include "save/document/SaveArea.h"

namespace savewright {
namespace {

using s9::Field;
using s9::ValueName;

// Entry n of a name table names value n.
template <const NameTable& (*Table)()>
std::span<const ValueName> FromTable() {
  // Each table function gives its own instantiation and so its own static vector, filled on the
  // first call. It must not change afterwards, because callers hold spans into it.
  static const std::vector<ValueName> values = [] {
    std::vector<ValueName> v;
    const NameTable& table = Table();
    for (std::size_t i = 0; i < table.Count(); ++i)
      v.push_back({static_cast<std::int64_t>(i), table.Name(i)});
    return v;
  }();
  return values;
}

// The numbers have gaps: 4 and 5, for example, have no name, so a lookup has to go by value and
// not by position.
constexpr ValueName kPlaceStates[] = {{1, "正常"}, {2, "交战"}, {3, "陷住"}, {6, "混乱"}};
// Names for a three-bit field, which can hold 0-7; 2 and 5-7 have no entry.
constexpr ValueName kAllianceStates[] = {
    {0, "无关"}, {1, "普通盟友"}, {3, "联盟盟主"}, {4, "联盟目标"}};

// Entries first..last of a name table name their own numbers; `none` names 255.
std::vector<ValueName> TableRun(const NameTable& table, std::size_t first, std::size_t last,
                                std::string_view none) {
  // Both ends are included, so `last` must be a valid index of the table. The result is returned
  // by value, and a caller handing out a span has to store it first.
  std::vector<ValueName> v;
  for (std::size_t i = first; i <= last; ++i)
    v.push_back({static_cast<std::int64_t>(i), table.Name(i)});
  v.push_back({255, none});
  return v;
}

namespace f = fields;

constexpr const Field* kHeaderFields[] = {&f::header::kRevision};
constexpr const Field* kHeadFields[] = {&f::head::kTag, &f::head::kLength};
constexpr const Field* kWorldFields[] = {&f::world::kAllianceTerm};
constexpr const Field* kDistrictFields[] = {
    &f::district::kStateDetailA,
    &f::district::kStateDetailB,
    &f::district::kStateDetailC,
    &f::district::kStateDetailD,
    &f::district::kTroops,
    &f::district::kWounded,
    &f::district::kDurability,
    &f::district::kX,
    &f::district::kY,
    &f::district::kCity,
    &f::district::kFacility,
    &f::district::kState,
    &f::district::kMorale,
    &f::district::kOwner,
    &f::district::kTactics,
};
// The list is the same for both variants, so whoever reads kMaxIncome or kMaxHarvest through it
// must check that the save has full city records.
constexpr const Field* kCityFields[] = {
    &f::city::kMerchant,     &f::city::kPopulation,   &f::city::kConscripts,
    &f::city::kStateDetailA, &f::city::kStateDetailB, &f::city::kStateDetailC,
    &f::city::kStateDetailD, &f::city::kTroops,       &f::city::kWounded,
    &f::city::kSupport,      &f::city::kDurability,   &f::city::kMaxDurability,
    &f::city::kIncome,       &f::city::kHarvest,      &f::city::kMaxIncome,
    &f::city::kMaxHarvest,   &f::city::kState,        &f::city::kMorale,
    &f::city::kOwner,        &f::city::kTactics,
};
// kTactics takes 31 bits from byte 86, ending in byte 89, and kTacticSpare covers the two bytes
// after it.
constexpr const Field* kForceFields[] = {
    &f::force::kMoney,
    &f::force::kFood,
    &f::force::kAttackTarget,
    &f::force::kTargetType,
    &f::force::kPlayer,
    &f::force::kBarbarian,
    &f::force::kAlliance,
    &f::force::kRequestTarget,
    &f::force::kRequestTargetType,
    &f::force::kReputation,
    &f::force::kRuler,
    &f::force::kRulerRank,
    &f::force::kDelegation,
    &f::force::kCountry,
    &f::force::kColour,
    &f::force::kParentForce,
    &f::force::kRequestingForce,
    &f::force::kRequestTerm,
    &f::force::kAttitude,
    &f::force::kTactics,
    &f::force::kTacticSpare,
};
constexpr const Field* kTreasureFields[] = {
    &f::treasure::kOwner,     &f::treasure::kKind,    &f::treasure::kAbility,
    &f::treasure::kUnearthed, &f::treasure::kPicture, &f::treasure::kLoyalty,
    &f::treasure::kTactic,    &f::treasure::kPlace,
};
// Some entries share a byte: kPersonality is the low half of byte 4 and kWound the high half, and
// kAmbition and kReason split byte 7 the same way. Writing one must keep the other's bits.
constexpr const Field* kOfficerFields[] = {
    &f::officer::kSex,           &f::officer::kGeneral,     &f::officer::kPersonality,
    &f::officer::kWound,         &f::officer::kLifespan,    &f::officer::kStatus,
    &f::officer::kReason,        &f::officer::kAmbition,    &f::officer::kPortrait,
    &f::officer::kFamily,        &f::officer::kParent,      &f::officer::kPlace,
    &f::officer::kExperience,    &f::officer::kBirthYear,   &f::officer::kWar,
    &f::officer::kIntelligence,  &f::officer::kPolitics,    &f::officer::kLeadership,
    &f::officer::kCompatibility, &f::officer::kServiceYear, &f::officer::kTitle,
    &f::officer::kLoyalty,       &f::officer::kTactics,     &f::officer::kTacticSpare,
};
// kSingle is bit 1 of the byte that kFlags covers whole, so writing either one can change what the
// other reads.
constexpr const Field* kUnitFields[] = {
    &f::unit::kFlags,      &f::unit::kSingle,    &f::unit::kExtraOrders, &f::unit::kTroops,
    &f::unit::kWounded,    &f::unit::kTarget,    &f::unit::kTargetType,  &f::unit::kObject,
    &f::unit::kObjectType, &f::unit::kStatus,    &f::unit::kMorale,      &f::unit::kArrival,
    &f::unit::kOrder,      &f::unit::kFormation, &f::unit::kPlace,       &f::unit::kOwner,
    &f::unit::kShips,
};
// The two texts overlap: the surname runs from byte 0 and the given name from byte 5, both to byte
// 178. A surname has room for 4 bytes and its zero before it reaches the given name.
constexpr const Field* kNewOfficerFields[] = {&f::new_officer::kSurname,
                                              &f::new_officer::kGivenName};
constexpr const Field* kNewTreasureFields[] = {&f::new_treasure::kName,
                                               &f::new_treasure::kDescription};
// The four current abilities sit at bytes 46-49 and the tactics at byte 106, the same offsets as
// in an officer record; here the tactics are listed as four plain bytes instead of flags.
constexpr const Field* kTrainingFields[] = {
    &f::training::kWar,
    &f::training::kIntelligence,
    &f::training::kPolitics,
    &f::training::kLeadership,
    &f::training::kTacticBytes,
    &f::training::kInitialLeadership,
    &f::training::kInitialWar,
    &f::training::kInitialIntelligence,
    &f::training::kInitialPolitics,
    &f::training::kMaxWar,
    &f::training::kMaxIntelligence,
    &f::training::kMaxPolitics,
    &f::training::kMaxLeadership,
    &f::training::kFocus,
    &f::training::kRemainingTurns,
};
// Kind and ability have a byte each here, whereas the save's treasure record packs them into one,
// so records cannot be copied across byte for byte. The description ends at 38 + 88 = 126, exactly
// the record size.
constexpr const Field* kTreasureFileFields[] = {
    &f::treasure_file::kOwner,       &f::treasure_file::kUnearthed, &f::treasure_file::kPicture,
    &f::treasure_file::kKind,        &f::treasure_file::kLoyalty,   &f::treasure_file::kAbility,
    &f::treasure_file::kTactic,      &f::treasure_file::kPlace,     &f::treasure_file::kName,
    &f::treasure_file::kDescription,
};

std::size_t HeadAt(int n) {
  return HeadOffset(n);
}

// Offset, size and count come from the area's shape, so a kind made here follows any change to the
// layout. It suits only areas whose records fill them evenly from the start.
s9::RecordKind AreaKind(std::string_view name, SaveArea area,
                        std::span<const Field* const> fields) {
  const SaveAreaShape& shape = ShapeOf(area);
  return {name, AreaOffset(area), shape.recordSize, shape.recordCount, fields};
}

}  // namespace

std::span<const ValueName> PersonalityValues() {
  return FromTable<PersonalityNameTable>();
}
std::span<const ValueName> StatusValues() {
  return FromTable<StatusNameTable>();
}
std::span<const ValueName> TitleValues() {
  return FromTable<TitleNameTable>();
}
std::span<const ValueName> RulerRankValues() {
  return FromTable<RulerRankNameTable>();
}
// Only the table's own entries are listed; no name is added for 255, which the country field uses
// for none.
std::span<const ValueName> CountryValues() {
  return FromTable<CountryNameTable>();
}
std::span<const ValueName> FacilityValues() {
  return FromTable<FacilityNameTable>();
}
std::span<const ValueName> TreasureKindValues() {
  return FromTable<TreasureKindNameTable>();
}
// Pictures have no table of their own: picture n takes the name of treasure n.
std::span<const ValueName> PictureValues() {
  return FromTable<TreasureNameTable>();
}
std::span<const ValueName> FormationValues() {
  return FromTable<FormationNameTable>();
}
std::span<const ValueName> TreasureTacticValues() {
  // Gives 32 entries: tactics 0 to 30, then 255.
  static const std::vector<ValueName> values = TableRun(TacticNameTable(), 0, 30, "未知");
  return values;
}
std::span<const ValueName> PlaceValues() {
  // Cities keep their own numbers and districts are shifted by 50, so district 0 becomes 50 and
  // district 136 becomes 186. The city table must not exceed 50 names, or the two runs would share
  // numbers.
  static const std::vector<ValueName> values = [] {
    std::vector<ValueName> v;
    for (std::size_t c = 0; c < CityNameTable().Count(); ++c)
      v.push_back({static_cast<std::int64_t>(c), CityNameTable().Name(c)});
    for (std::size_t d = 0; d < DistrictNameTable().Count(); ++d)
      v.push_back({static_cast<std::int64_t>(50 + d), DistrictNameTable().Name(d)});
    return v;
  }();
  return values;
}
std::span<const ValueName> PlaceStateValues() {
  return kPlaceStates;
}
std::span<const ValueName> MerchantValues() {
  return data::kCityMerchantRows;
}
std::span<const ValueName> ForceTargetTypeValues() {
  return data::kForceTargetTypeRows;
}
std::span<const ValueName> ControlValues() {
  return data::kForceControlRows;
}
std::span<const ValueName> AllianceStateValues() {
  return kAllianceStates;
}
std::span<const ValueName> DelegationValues() {
  return data::kForceDelegationRows;
}
std::span<const ValueName> UnearthedValues() {
  return data::kTreasureUnearthedRows;
}
std::span<const ValueName> SexValues() {
  return data::kOfficerSexRows;
}
std::span<const ValueName> UnitKindValues() {
  return data::kUnitKindRows;
}
// Serves both the target type and the object type of a unit.
std::span<const ValueName> UnitTargetTypeValues() {
  return data::kUnitTargetTypeRows;
}
std::span<const ValueName> UnitStatusValues() {
  return data::kUnitStatusRows;
}

const s9::FieldTable& SaveFieldTable() {
  // The array size must match the number of kinds: one too many fails to compile, while one too
  // few leaves a blank kind at the end. Heads are the only kind given an offset function, so head
  // n is found through HeadOffset(n).
  static const std::array<s9::RecordKind, 12> kinds = {{
      AreaKind("header", SaveArea::Header, kHeaderFields),
      {"head", HeadOffset(0), kSectionHeadSize, kSectionCount, kHeadFields, HeadAt},
      AreaKind("world", SaveArea::World, kWorldFields),
      AreaKind("district", SaveArea::Districts, kDistrictFields),
      AreaKind("city", SaveArea::Cities, kCityFields),
      AreaKind("force", SaveArea::Forces, kForceFields),
      AreaKind("treasure", SaveArea::Treasures, kTreasureFields),
      AreaKind("officer", SaveArea::Officers, kOfficerFields),
      AreaKind("unit", SaveArea::Units, kUnitFields),
      AreaKind("newofficer", SaveArea::NewOfficers, kNewOfficerFields),
      AreaKind("newtreasure", SaveArea::NewTreasures, kNewTreasureFields),
      // The training area holds 8 slots of 176 bytes and a tail no one reads.
      {"training", AreaOffset(SaveArea::Training), kTrainingSlotSize, kTrainingSlotCount,
       kTrainingFields},
  }};
  // Declared after `kinds`, so the array is complete before the table is built from it and is
  // destroyed only after the table.
  static const s9::FieldTable table{"savewright", kinds};
  return table;
}

const s9::RecordKind& TreasureFileKind() {
  // Record n starts at 4 + 126 * n, so the last one, 19, starts at byte 2398 and the records end
  // at 2524.
  static const s9::RecordKind kind{"treasurefile", kTreasureFileFirst, kTreasureFileRecordSize,
                                   kTreasureFileRecords, kTreasureFileFields};
  return kind;
}

}  // namespace savewright
