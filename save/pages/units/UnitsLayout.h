#pragma once
// The units page's dialog template (134): its controls, the list's columns
// and the edits' presets, apart from the handlers. The combos' fixed rows
// are the field table's value names (save/document/ChoiceListData.h).
#include <span>

#include "save/shell/DialogTemplate.h"

namespace savewright {

inline constexpr int kUnitList = 1066;
inline constexpr int kUnitNameText = 1081;

inline constexpr int kUnitKindCombo = 1013;
inline constexpr int kUnitStatusCombo = 1028;
inline constexpr int kUnitTargetTypeCombo = 1016;
inline constexpr int kUnitTargetCombo = 1021;
inline constexpr int kUnitObjectTypeCombo = 1022;
inline constexpr int kUnitObjectCombo = 1023;
inline constexpr int kUnitForceCombo = 1027;
inline constexpr int kUnitPlaceCombo = 1019;
inline constexpr int kUnitOrderCombo = 1014;
inline constexpr int kUnitFormationCombo = 1024;
inline constexpr int kUnitShipsCombo = 1026;

// Extra orders, the bits of the unit's `extra_orders` field in this order.
inline constexpr int kUnitExtraOrderBoxes[] = {1029, 1030, 1031, 1032};

inline constexpr int kUnitArrivalEdit = 1011;
inline constexpr int kUnitTroopsEdit = 1025;
inline constexpr int kUnitWoundedEdit = 1017;
inline constexpr int kUnitMoraleEdit = 1018;

inline constexpr int kUnitAllMaximumButton = 1068;
inline constexpr int kUnitConfirmButton = 1071;

// Columns of the list: 0 the unit number (hidden), 1-6 shown, 7-11 the
// numbers of the first five members (hidden).
inline constexpr int kUnitFirstMemberColumn = 7;

std::span<const DialogItem> UnitsItems();
std::span<const ListColumn> UnitColumns();
// Column 6 (士兵) sorts as numbers.
bool UnitColumnIsNumeric(int column);

// What "全部最大" puts into the edits.
std::span<const EditPreset> UnitMaximumPresets();

}  // namespace savewright
