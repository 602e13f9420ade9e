#pragma once
// The templates of the officers page's two dialogs: the multi-edit options
// (136) and the training viewer (147).
#include <cstdint>
#include <span>

#include "save/document/SaveTraining.h"
#include "save/shell/DialogTemplate.h"

namespace savewright {

inline constexpr int kOptionsDialogId = 136;
inline constexpr const char* kOptionsCaption = "资源修改选项";
// The option boxes 1022-1039, one for each group of governed controls.
inline constexpr int kFirstOptionBox = 1022;
inline constexpr int kOptionBoxCount = 18;
std::span<const DialogItem> OptionsItems();
// The dialog's client size in pixels.
s9::ui::Rect OptionsBounds();

inline constexpr int kTrainingDialogId = 147;
inline constexpr const char* kTrainingCaption = "训练过程中的武将";
// "势力1" ... "势力8" show slots 0-7.
inline constexpr int kFirstSlotButton = 1062;
inline constexpr int kSlotButtonCount = 8;
std::span<const DialogItem> TrainingItems();
s9::ui::Rect TrainingBounds();

// A number of a training slot that the viewer shows, and the edit it goes to.
struct TrainingField {
  int id;
  unsigned (*read)(const ConstSaveTrainingSlot& slot);
};
inline constexpr int kTrainingFieldCount = 18;
std::span<const TrainingField, kTrainingFieldCount> TrainingFields();

}  // namespace savewright
