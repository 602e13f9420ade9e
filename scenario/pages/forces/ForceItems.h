#pragma once
// The forces page's fixed choices and the texts of its lists.
#include <array>
#include <cstdint>
#include <string>

#include "scenario/document/ChoiceListData.h"
#include "scenario/document/ScenarioTables.h"

namespace scenwright {

inline constexpr int kCountryRowCount = 21;
inline constexpr int kNoCountryRow = 20;  // "无", stored as 0xFFFF
inline constexpr int kRankRowCount = 9;
inline constexpr int kAllianceChoiceCount = 4;

// Row = stored country number; the last row stands for none.
inline const std::array<const char*, kCountryRowCount>& kCountryItems = data::kCountryRows;
// Row = stored rank.
inline const std::array<const char*, kRankRowCount>& kRankItems = data::kRankRows;
// The alliance radio group's items and the state byte each stands for.
inline const std::array<const char*, kAllianceChoiceCount>& kAllianceItems = data::kAllianceRows;
inline const std::array<std::uint8_t, kAllianceChoiceCount>& kAllianceValues =
    data::kAllianceStates;

// The radio item for a stored alliance state, or -1 for a value none stands for.
int AllianceItem(std::uint8_t state);
// The four-byte label of the diplomacy list: "参加", "盟主", "对象" or "----".
std::string AllianceLabel(std::uint8_t state);

// Row f of the force list as a load shows it: the ruler's name, or
// ". < 空 >  " for a force without ruler.
std::string ForceRowText(const ScenarioTables& tables, int force);
// ". " + name, cut to 10 bytes: a ruler list row, or a force row once a
// ruler is chosen.
std::string OfficerRowText(const std::string& name);
// The row of a force whose ruler was just deleted, and of the lists' "none".
inline constexpr const char* kNoForceRow = ". ----    ";

// Row g of the diplomacy list of force f. `forceRow` is the force list's
// text of row g.
std::string DiplomacyLineText(const ScenarioTables& tables, int shown, int force,
                              const std::string& forceRow);

}  // namespace scenwright
