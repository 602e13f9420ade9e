#pragma once
// The treasures page's dialog template (135): its controls, the list's
// columns and the combos' fixed entries, apart from the handlers.
#include <span>

#include "save/shell/DialogTemplate.h"

namespace savewright {

inline constexpr int kTreasureList = 1066;
inline constexpr int kTreasureNameText = 1081;

inline constexpr int kTreasureOwnerCombo = 1013;
inline constexpr int kTreasureKindCombo = 1028;
inline constexpr int kTreasureUnearthedCombo = 1016;
inline constexpr int kTreasureTacticCombo = 1027;
inline constexpr int kTreasurePlaceCombo = 1019;
inline constexpr int kTreasurePictureCombo = 1014;

inline constexpr int kTreasureAbilityEdit = 1018;
inline constexpr int kTreasureLoyaltyEdit = 1020;
inline constexpr int kNewTreasureNameEdit = 1011;
inline constexpr int kNewTreasureDescriptionEdit = 1025;

inline constexpr int kGiveAllButton = 1062;
inline constexpr int kGiveOwnerlessButton = 1063;
inline constexpr int kTreasureConfirmButton = 1071;
inline constexpr int kExportButton = 1068;
inline constexpr int kImportButton = 1069;

std::span<const DialogItem> TreasuresItems();
std::span<const ListColumn> TreasureColumns();
// Column 2 (能力值) sorts as numbers.
bool TreasureColumnIsNumeric(int column);

}  // namespace savewright
