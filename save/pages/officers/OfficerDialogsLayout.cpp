/*
 * Holds the fixed templates of both dialogs and the table that links the training viewer's edits
 * to the values of a training slot. Sizes are written in dialog units and DialogRect turns them
 * into pixels. The control number is what joins the parts: a template creates a control under it,
 * and the field table or the button range names it again. Changing a number in one place therefore
 * means changing it in the other.
 */
#include "save/pages/officers/OfficerDialogsLayout.h"

#include <array>

#include "common/ui/DesktopServices.h"
#include "save/shell/DialogUnits.h"

namespace savewright {
namespace {

using K = ItemKind;

// The boxes stand in three columns at x 7, 73 and 139, with rows 13 units apart from y 22, and are
// numbered row by row. Box 1030 is the ninth, so it falls in the third row and third column, at
// 139, 48. The numbers must stay within the 18 that start at kFirstOptionBox.
const DialogItem kOptionsItems[] = {
    {K::Static, kNoItemId, DialogRect(7, 7, 200, 10), "请在需要修改的项目前打勾"},
    {K::CheckBox, 1022, DialogRect(7, 22, 60, 10), "父母"},
    {K::CheckBox, 1023, DialogRect(73, 22, 60, 10), "家族"},
    {K::CheckBox, 1024, DialogRect(139, 22, 60, 10), "武力"},
    {K::CheckBox, 1025, DialogRect(7, 35, 60, 10), "智力"},
    {K::CheckBox, 1026, DialogRect(73, 35, 60, 10), "政治"},
    {K::CheckBox, 1027, DialogRect(139, 35, 60, 10), "统御"},
    {K::CheckBox, 1028, DialogRect(7, 48, 60, 10), "性格"},
    {K::CheckBox, 1029, DialogRect(73, 48, 60, 10), "理性"},
    {K::CheckBox, 1030, DialogRect(139, 48, 60, 10), "野心"},
    {K::CheckBox, 1031, DialogRect(7, 61, 60, 10), "出生年"},
    {K::CheckBox, 1032, DialogRect(73, 61, 60, 10), "仕官年"},
    {K::CheckBox, 1033, DialogRect(139, 61, 60, 10), "相性"},
    {K::CheckBox, 1034, DialogRect(7, 74, 60, 10), "身份"},
    {K::CheckBox, 1035, DialogRect(73, 74, 60, 10), "官爵"},
    {K::CheckBox, 1036, DialogRect(139, 74, 60, 10), "所在"},
    {K::CheckBox, 1037, DialogRect(7, 87, 60, 10), "寿命"},
    {K::CheckBox, 1038, DialogRect(73, 87, 60, 10), "兵法选择"},
    {K::CheckBox, 1039, DialogRect(139, 87, 60, 10), "兵法熟练"},
    {K::Static, kNoItemId, DialogRect(7, 102, 206, 20),
     "注意:忠诚度是实时修改,即不需要点确认按钮就已经修改"},
    {K::Button, s9::ui::kIdOk, DialogRect(50, 126, 50, 14), "确定"},
    {K::Button, s9::ui::kIdCancel, DialogRect(120, 126, 50, 14), "取消"},
};

// Edits are 12 units high, so this leaves 2 units between rows. Row r has its edits at 7 + 14r and
// its label 2 units lower; row 3 has them at 49 and 51.
constexpr int kTrainingRowHeight = 14;

// Edits 1007 to 1022 fill four rows of four, and 1023 and 1024 have a row each. Some numbers also
// occur in the options dialog, which does no harm because each dialog resolves its own items. The
// slot buttons follow at steps of 28 units, so 1065 stands at 7 + 3 * 28 = 91 and shows slot 3.
// The close button uses the cancel number, which is how TrainingViewerControls finds it.
const DialogItem kTrainingItems[] = {
    {K::Static, kNoItemId, DialogRect(7, 9, 96, 10), "当前四围(统,武,智,政)"},
    {K::Edit, 1007, DialogRect(106, 7, 28, 12)},
    {K::Edit, 1008, DialogRect(136, 7, 28, 12)},
    {K::Edit, 1009, DialogRect(166, 7, 28, 12)},
    {K::Edit, 1010, DialogRect(196, 7, 28, 12)},
    {K::Static, kNoItemId, DialogRect(7, 9 + kTrainingRowHeight, 96, 10), "初始四围(统,武,智,政)"},
    {K::Edit, 1011, DialogRect(106, 7 + kTrainingRowHeight, 28, 12)},
    {K::Edit, 1012, DialogRect(136, 7 + kTrainingRowHeight, 28, 12)},
    {K::Edit, 1013, DialogRect(166, 7 + kTrainingRowHeight, 28, 12)},
    {K::Edit, 1014, DialogRect(196, 7 + kTrainingRowHeight, 28, 12)},
    {K::Static, kNoItemId, DialogRect(7, 9 + 2 * kTrainingRowHeight, 96, 10),
     "可能的最大四围(极限)"},
    {K::Edit, 1015, DialogRect(106, 7 + 2 * kTrainingRowHeight, 28, 12)},
    {K::Edit, 1016, DialogRect(136, 7 + 2 * kTrainingRowHeight, 28, 12)},
    {K::Edit, 1017, DialogRect(166, 7 + 2 * kTrainingRowHeight, 28, 12)},
    {K::Edit, 1018, DialogRect(196, 7 + 2 * kTrainingRowHeight, 28, 12)},
    {K::Static, kNoItemId, DialogRect(7, 9 + 3 * kTrainingRowHeight, 96, 10), "兵法"},
    {K::Edit, 1019, DialogRect(106, 7 + 3 * kTrainingRowHeight, 28, 12)},
    {K::Edit, 1020, DialogRect(136, 7 + 3 * kTrainingRowHeight, 28, 12)},
    {K::Edit, 1021, DialogRect(166, 7 + 3 * kTrainingRowHeight, 28, 12)},
    {K::Edit, 1022, DialogRect(196, 7 + 3 * kTrainingRowHeight, 28, 12)},
    {K::Static, kNoItemId, DialogRect(7, 9 + 4 * kTrainingRowHeight, 96, 10), "剩余回合"},
    {K::Edit, 1023, DialogRect(106, 7 + 4 * kTrainingRowHeight, 28, 12)},
    {K::Static, kNoItemId, DialogRect(7, 9 + 5 * kTrainingRowHeight, 96, 10), "可能是当前培养重点"},
    {K::Edit, 1024, DialogRect(106, 7 + 5 * kTrainingRowHeight, 28, 12)},
    {K::Button, 1062, DialogRect(7, 96, 26, 14), "势力1"},
    {K::Button, 1063, DialogRect(35, 96, 26, 14), "势力2"},
    {K::Button, 1064, DialogRect(63, 96, 26, 14), "势力3"},
    {K::Button, 1065, DialogRect(91, 96, 26, 14), "势力4"},
    {K::Button, 1066, DialogRect(119, 96, 26, 14), "势力5"},
    {K::Button, 1067, DialogRect(147, 96, 26, 14), "势力6"},
    {K::Button, 1068, DialogRect(175, 96, 26, 14), "势力7"},
    {K::Button, 1069, DialogRect(203, 96, 26, 14), "势力8"},
    {K::Button, s9::ui::kIdCancel, DialogRect(179, 114, 50, 14), "关闭"},
};

using Slot = ConstSaveTrainingSlot;

// Every row pairs an edit's number with a reader for its value, and the order of the four
// abilities matches the template's labels. The lambdas capture nothing, so they convert to the
// plain function pointers of TrainingField. Too many rows fail to compile, but a missing one would
// not: it would leave a last entry with id 0 and a null reader.
constexpr std::array<TrainingField, kTrainingFieldCount> kTrainingFields = {{
    // Now: leadership, war, intelligence, politics.
    {1007, [](const Slot& s) -> unsigned { return s.CurrentLeadership(); }},
    {1008, [](const Slot& s) -> unsigned { return s.CurrentWar(); }},
    {1009, [](const Slot& s) -> unsigned { return s.CurrentIntelligence(); }},
    {1010, [](const Slot& s) -> unsigned { return s.CurrentPolitics(); }},
    // At the start of the training.
    {1011, [](const Slot& s) -> unsigned { return s.InitialLeadership(); }},
    {1012, [](const Slot& s) -> unsigned { return s.InitialWar(); }},
    {1013, [](const Slot& s) -> unsigned { return s.InitialIntelligence(); }},
    {1014, [](const Slot& s) -> unsigned { return s.InitialPolitics(); }},
    // The most the training can reach.
    {1015, [](const Slot& s) -> unsigned { return s.MaxLeadership(); }},
    {1016, [](const Slot& s) -> unsigned { return s.MaxWar(); }},
    {1017, [](const Slot& s) -> unsigned { return s.MaxIntelligence(); }},
    {1018, [](const Slot& s) -> unsigned { return s.MaxPolitics(); }},
    {1019, [](const Slot& s) -> unsigned { return s.TacticByte(0); }},
    {1020, [](const Slot& s) -> unsigned { return s.TacticByte(1); }},
    {1021, [](const Slot& s) -> unsigned { return s.TacticByte(2); }},
    {1022, [](const Slot& s) -> unsigned { return s.TacticByte(3); }},
    {1023, [](const Slot& s) -> unsigned { return s.RemainingTurns(); }},
    {1024, [](const Slot& s) -> unsigned { return s.Focus(); }},
}};

}  // namespace

// The span refers to a static array, so it stays valid for the whole run and copies nothing.
std::span<const DialogItem> OptionsItems() {
  return kOptionsItems;
}
// Leaves 7 units free beyond the lowest button, which ends at 126 + 14 = 140.
s9::ui::Rect OptionsBounds() {
  return DialogRect(0, 0, 220, 147);
}

std::span<const DialogItem> TrainingItems() {
  return kTrainingItems;
}
// The close button ends at 229, 128, so the same 7 units remain to the right and below.
s9::ui::Rect TrainingBounds() {
  return DialogRect(0, 0, 236, 135);
}

// The count is part of the span's type, so a caller expecting another number of fields does not
// compile.
std::span<const TrainingField, kTrainingFieldCount> TrainingFields() {
  return kTrainingFields;
}

}  // namespace savewright
