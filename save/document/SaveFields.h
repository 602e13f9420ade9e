#pragma once
// Every field of a save document's records: offset in the record (as the
// document holds it, full form), width, and the values it takes. The record
// views read and write through these constants; SaveFieldTable() lists them
// for tools and scripts.
#include <cstddef>
#include <span>

#include "common/FieldTable.h"

namespace savewright {

// The training area's slots, one per force in training.
inline constexpr std::size_t kTrainingSlotSize = 176;
inline constexpr int kTrainingSlotCount = 8;
// The new-treasure file: 4 signature bytes, then one record per new treasure.
inline constexpr std::size_t kTreasureFileFirst = 4;
inline constexpr std::size_t kTreasureFileRecordSize = 126;
inline constexpr int kTreasureFileRecords = 20;

// Value names drawn from the built-in name tables.
std::span<const s9::ValueName> PersonalityValues();
std::span<const s9::ValueName> StatusValues();
std::span<const s9::ValueName> TitleValues();
std::span<const s9::ValueName> RulerRankValues();
std::span<const s9::ValueName> CountryValues();
std::span<const s9::ValueName> FacilityValues();
std::span<const s9::ValueName> TreasureKindValues();
std::span<const s9::ValueName> PictureValues();
std::span<const s9::ValueName> FormationValues();
// Tactics 0-30 by the tactic table, and 255 "未知".
std::span<const s9::ValueName> TreasureTacticValues();
// 0-49 the city names, 50-186 the district names.
std::span<const s9::ValueName> PlaceValues();
// Value names of the pages' own choice lists.
std::span<const s9::ValueName> PlaceStateValues();
std::span<const s9::ValueName> MerchantValues();
std::span<const s9::ValueName> ForceTargetTypeValues();
std::span<const s9::ValueName> ControlValues();
std::span<const s9::ValueName> AllianceStateValues();
std::span<const s9::ValueName> DelegationValues();
std::span<const s9::ValueName> UnearthedValues();
std::span<const s9::ValueName> SexValues();
// The units page's lists (ChoiceListData.h).
std::span<const s9::ValueName> UnitKindValues();
std::span<const s9::ValueName> UnitTargetTypeValues();
std::span<const s9::ValueName> UnitStatusValues();

namespace fields {
using s9::Array;
using s9::Bits;
using s9::Flags;
using s9::Named;
using s9::Range;
using s9::Text;
using s9::Unsigned;

namespace header {
// 152: the extended variant stores full city records
inline constexpr s9::Field kRevision = Unsigned("revision", 21, 1);
}  // namespace header

namespace head {
inline constexpr s9::Field kTag = Unsigned("tag", 0, 4);
// payload bytes of the section in an extended file
inline constexpr s9::Field kLength = Unsigned("length", 4, 4);
}  // namespace head

namespace world {
// in ten-day periods
inline constexpr s9::Field kAllianceTerm = Unsigned("alliance_term", 31, 1);
}  // namespace world

namespace district {
inline constexpr s9::Field kStateDetailA = Unsigned("state_detail_a", 4, 1);
inline constexpr s9::Field kStateDetailB = Unsigned("state_detail_b", 5, 1);
// bit 6: not in its normal state
inline constexpr s9::Field kStateDetailC = Unsigned("state_detail_c", 6, 1);
inline constexpr s9::Field kStateDetailD = Unsigned("state_detail_d", 7, 1);
inline constexpr s9::Field kTroops = Unsigned("troops", 8, 4);
inline constexpr s9::Field kWounded = Unsigned("wounded", 12, 4);
inline constexpr s9::Field kDurability = Unsigned("durability", 24, 2);
inline constexpr s9::Field kX = Unsigned("x", 26, 2);
inline constexpr s9::Field kY = Unsigned("y", 28, 2);
// city number; 255 = none
inline constexpr s9::Field kCity = Unsigned("city", 34, 1);
// 255 = none
inline constexpr s9::Field kFacility = Named(Unsigned("facility", 35, 1), FacilityValues);
inline constexpr s9::Field kState = Named(Unsigned("state", 36, 1), PlaceStateValues);
inline constexpr s9::Field kMorale = Unsigned("morale", 38, 1);
// force number; 255 = none
inline constexpr s9::Field kOwner = Unsigned("owner", 41, 1);
// tactics in the game's order; bit 39 rockfall, bit 40 archery platform
inline constexpr s9::Field kTactics = Flags("tactics", 42, 48);
}  // namespace district

namespace city {
inline constexpr s9::Field kMerchant = Named(Unsigned("merchant", 4, 1), MerchantValues);
inline constexpr s9::Field kPopulation = Unsigned("population", 8, 4);
inline constexpr s9::Field kConscripts = Unsigned("conscripts", 12, 4);
inline constexpr s9::Field kStateDetailA = Unsigned("state_detail_a", 16, 1);
inline constexpr s9::Field kStateDetailB = Unsigned("state_detail_b", 17, 1);
// bit 6: not in its normal state
inline constexpr s9::Field kStateDetailC = Unsigned("state_detail_c", 18, 1);
inline constexpr s9::Field kStateDetailD = Unsigned("state_detail_d", 19, 1);
inline constexpr s9::Field kTroops = Unsigned("troops", 20, 4);
inline constexpr s9::Field kWounded = Unsigned("wounded", 24, 4);
inline constexpr s9::Field kSupport = Unsigned("support", 36, 2);
inline constexpr s9::Field kDurability = Unsigned("durability", 38, 2);
inline constexpr s9::Field kMaxDurability = Unsigned("max_durability", 40, 2);
inline constexpr s9::Field kIncome = Unsigned("income", 42, 2);
inline constexpr s9::Field kHarvest = Unsigned("harvest", 44, 2);
// full records only
inline constexpr s9::Field kMaxIncome = Unsigned("max_income", 46, 2);
inline constexpr s9::Field kMaxHarvest = Unsigned("max_harvest", 48, 2);
inline constexpr s9::Field kState = Named(Unsigned("state", 54, 1), PlaceStateValues);
inline constexpr s9::Field kMorale = Unsigned("morale", 56, 1);
// force number; 255 = none
inline constexpr s9::Field kOwner = Unsigned("owner", 59, 1);
inline constexpr s9::Field kTactics = Flags("tactics", 60, 48);
}  // namespace city

namespace force {
inline constexpr s9::Field kMoney = Unsigned("money", 4, 4);
inline constexpr s9::Field kFood = Unsigned("food", 8, 4);
// force, district or city number, as the target type says
inline constexpr s9::Field kAttackTarget = Unsigned("attack_target", 12, 2);
inline constexpr s9::Field kTargetType =
    Named(Unsigned("target_type", 14, 2), ForceTargetTypeValues);
inline constexpr s9::Field kPlayer = Named(Bits("player", 16, 0, 1), ControlValues);
inline constexpr s9::Field kBarbarian = Bits("barbarian", 16, 2, 1);
inline constexpr s9::Field kAlliance = Named(Bits("alliance", 16, 4, 3), AllianceStateValues);
inline constexpr s9::Field kRequestTarget = Unsigned("request_target", 20, 2);
// 5 city, 4 district, anything else none
inline constexpr s9::Field kRequestTargetType = Unsigned("request_target_type", 22, 2);
inline constexpr s9::Field kReputation = Unsigned("reputation", 24, 2);
// officer number; at or above the officer count: no ruler
inline constexpr s9::Field kRuler = Unsigned("ruler", 26, 2);
inline constexpr s9::Field kRulerRank = Named(Bits("ruler_rank", 28, 0, 4), RulerRankValues);
inline constexpr s9::Field kDelegation = Named(Bits("delegation", 28, 4, 4), DelegationValues);
// 255 = none
inline constexpr s9::Field kCountry = Named(Unsigned("country", 29, 1), CountryValues);
inline constexpr s9::Field kColour = Range(Unsigned("colour", 30, 1), 0, 49);
// the force's own number for a main corps
inline constexpr s9::Field kParentForce = Unsigned("parent_force", 31, 1);
// 255 = none
inline constexpr s9::Field kRequestingForce = Unsigned("requesting_force", 33, 1);
// in ten-day periods
inline constexpr s9::Field kRequestTerm = Unsigned("request_term", 34, 1);
// toward force record 0-49
inline constexpr s9::Field kAttitude = Array(Range(Unsigned("attitude", 36, 1), 0, 100), 50, 1);
// in the tactic name table's order 0-30
inline constexpr s9::Field kTactics = Flags("tactics", 86, 31);
// cleared whenever the tactics are written
inline constexpr s9::Field kTacticSpare = Unsigned("tactic_spare", 90, 2);
}  // namespace force

namespace treasure {
// officer number; at or above the officer count: no owner
inline constexpr s9::Field kOwner = Unsigned("owner", 0, 2);
inline constexpr s9::Field kKind = Named(Bits("kind", 2, 0, 4), TreasureKindValues);
inline constexpr s9::Field kAbility = Bits("ability", 2, 4, 4);
inline constexpr s9::Field kUnearthed = Named(Unsigned("unearthed", 3, 1), UnearthedValues);
inline constexpr s9::Field kPicture = Named(Unsigned("picture", 6, 1), PictureValues);
inline constexpr s9::Field kLoyalty = Unsigned("loyalty", 7, 1);
// a tactic number; 255 none
inline constexpr s9::Field kTactic = Named(Unsigned("tactic", 8, 1), TreasureTacticValues);
// 0-49 city, 50-186 district + 50
inline constexpr s9::Field kPlace = Named(Range(Unsigned("place", 9, 1), 0, 186), PlaceValues);
}  // namespace treasure

namespace officer {
inline constexpr s9::Field kSex = Named(Bits("sex", 0, 0, 1), SexValues);
// leads the unit he is in
inline constexpr s9::Field kGeneral = Bits("general", 0, 2, 1);
inline constexpr s9::Field kPersonality =
    Named(Range(Bits("personality", 4, 0, 4), 0, 3), PersonalityValues);
inline constexpr s9::Field kWound = Bits("wound", 4, 4, 4);
inline constexpr s9::Field kLifespan = Unsigned("lifespan", 5, 1);
inline constexpr s9::Field kStatus = Named(Bits("status", 6, 4, 4), StatusValues);
inline constexpr s9::Field kReason = Bits("reason", 7, 4, 4);
inline constexpr s9::Field kAmbition = Bits("ambition", 7, 0, 4);
inline constexpr s9::Field kPortrait = Unsigned("portrait", 18, 2);
// officer number of the clan head; 65535: this officer is the head
inline constexpr s9::Field kFamily = Unsigned("family", 20, 2);
// 65535 = none
inline constexpr s9::Field kParent = Unsigned("parent", 22, 2);
// 0-49 city, 50-249 district + 50, 250-1049 unit + 250; 65535 an empty slot
inline constexpr s9::Field kPlace = Unsigned("place", 24, 2);
// infantry, cavalry, mounted archers, crossbows, navy, siege, wisdom,
// schemes, stratagems
inline constexpr s9::Field kExperience = Array(Unsigned("experience", 26, 2), 9, 2);
// stored as year - 130, modulo 256
inline constexpr s9::Field kBirthYear = Unsigned("birth_year", 45, 1);
inline constexpr s9::Field kWar = Unsigned("war", 46, 1);
inline constexpr s9::Field kIntelligence = Unsigned("intelligence", 47, 1);
inline constexpr s9::Field kPolitics = Unsigned("politics", 48, 1);
inline constexpr s9::Field kLeadership = Unsigned("leadership", 49, 1);
inline constexpr s9::Field kCompatibility = Unsigned("compatibility", 50, 1);
// stored as year - 130, modulo 256
inline constexpr s9::Field kServiceYear = Unsigned("service_year", 51, 1);
// 76 or more = none
inline constexpr s9::Field kTitle = Named(Unsigned("title", 52, 1), TitleValues);
// toward force record 0-49
inline constexpr s9::Field kLoyalty = Array(Unsigned("loyalty", 56, 1), 50, 1);
inline constexpr s9::Field kTactics = Flags("tactics", 106, 31);
// cleared whenever the tactics are written
inline constexpr s9::Field kTacticSpare = Unsigned("tactic_spare", 110, 2);
}  // namespace officer

namespace unit {
inline constexpr s9::Field kFlags = Unsigned("flags", 0, 1);
// acts as a single officer rather than as a unit
inline constexpr s9::Field kSingle = Named(Bits("single", 0, 1, 1), UnitKindValues);
// bit 0 enemy-near attack, 1 retreat allowed, 2 pursuit allowed, 3 attack afterwards
inline constexpr s9::Field kExtraOrders = Bits("extra_orders", 1, 4, 4);
inline constexpr s9::Field kTroops = Unsigned("troops", 4, 4);
inline constexpr s9::Field kWounded = Unsigned("wounded", 8, 4);
inline constexpr s9::Field kTarget = Unsigned("target", 12, 2);
inline constexpr s9::Field kTargetType =
    Named(Unsigned("target_type", 14, 2), UnitTargetTypeValues);
inline constexpr s9::Field kObject = Unsigned("object", 16, 2);
inline constexpr s9::Field kObjectType =
    Named(Unsigned("object_type", 18, 2), UnitTargetTypeValues);
inline constexpr s9::Field kStatus = Named(Unsigned("status", 32, 1), UnitStatusValues);
inline constexpr s9::Field kMorale = Unsigned("morale", 34, 1);
inline constexpr s9::Field kArrival = Unsigned("arrival", 35, 1);
// the order combo offers 22-52 and 255; an empty slot holds 0
inline constexpr s9::Field kOrder = Unsigned("order", 36, 1);
inline constexpr s9::Field kFormation = Named(Unsigned("formation", 38, 1), FormationValues);
// 0-49 city, 50-186 district + 50, 250 and above none
inline constexpr s9::Field kPlace = Unsigned("place", 39, 1);
// force number; 255 = the slot holds no unit
inline constexpr s9::Field kOwner = Unsigned("owner", 40, 1);
// 20-27 a ship of the formation table, 255 none; an empty slot holds 0
inline constexpr s9::Field kShips = Unsigned("ships", 43, 1);
}  // namespace unit

namespace new_officer {
// BIG5 texts the game reads up to their zero, so each runs at most to the
// record's end (178 bytes).
inline constexpr s9::Field kSurname = Text("surname", 0, 178);
inline constexpr s9::Field kGivenName = Text("given_name", 5, 173);
}  // namespace new_officer

namespace new_treasure {
inline constexpr s9::Field kName = Text("name", 0, 29);
// lines separated by CR LF
inline constexpr s9::Field kDescription = Text("description", 30, 88);
}  // namespace new_treasure

namespace training {
inline constexpr s9::Field kWar = Unsigned("war", 46, 1);
inline constexpr s9::Field kIntelligence = Unsigned("intelligence", 47, 1);
inline constexpr s9::Field kPolitics = Unsigned("politics", 48, 1);
inline constexpr s9::Field kLeadership = Unsigned("leadership", 49, 1);
inline constexpr s9::Field kTacticBytes = Array(Unsigned("tactic_bytes", 106, 1), 4, 1);
inline constexpr s9::Field kInitialLeadership = Unsigned("initial_leadership", 118, 1);
inline constexpr s9::Field kInitialWar = Unsigned("initial_war", 119, 1);
inline constexpr s9::Field kInitialIntelligence = Unsigned("initial_intelligence", 120, 1);
inline constexpr s9::Field kInitialPolitics = Unsigned("initial_politics", 121, 1);
inline constexpr s9::Field kMaxWar = Unsigned("max_war", 122, 1);
inline constexpr s9::Field kMaxIntelligence = Unsigned("max_intelligence", 123, 1);
inline constexpr s9::Field kMaxPolitics = Unsigned("max_politics", 124, 1);
inline constexpr s9::Field kMaxLeadership = Unsigned("max_leadership", 125, 1);
// apparently the ability the training currently favours
inline constexpr s9::Field kFocus = Unsigned("focus", 127, 1);
inline constexpr s9::Field kRemainingTurns = Unsigned("remaining_turns", 128, 2);
}  // namespace training

// One record of the new-treasure file (after its 4 signature bytes).
namespace treasure_file {
inline constexpr s9::Field kOwner = Unsigned("owner", 0, 2);
inline constexpr s9::Field kUnearthed = Unsigned("unearthed", 2, 1);
inline constexpr s9::Field kPicture = Unsigned("picture", 3, 1);
inline constexpr s9::Field kKind = Unsigned("kind", 4, 1);
inline constexpr s9::Field kLoyalty = Unsigned("loyalty", 5, 1);
inline constexpr s9::Field kAbility = Unsigned("ability", 6, 1);
inline constexpr s9::Field kTactic = Unsigned("tactic", 7, 1);
inline constexpr s9::Field kPlace = Unsigned("place", 8, 1);
inline constexpr s9::Field kName = Text("name", 9, 29);
inline constexpr s9::Field kDescription = Text("description", 38, 88);
}  // namespace treasure_file

}  // namespace fields

// The record kinds of a save document, over the bytes of SaveDocument::Data():
// header, head (the 13 section heads), world, district, city, force,
// treasure, officer, unit, newofficer, newtreasure, training (its 8 slots).
const s9::FieldTable& SaveFieldTable();
// The records of a new-treasure file: 20 from byte 4 of the file.
const s9::RecordKind& TreasureFileKind();

}  // namespace savewright
