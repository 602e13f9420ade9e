#include "save/pages/officers/TrainingViewer.h"

#include "common/ui/Button.h"
#include "common/ui/DesktopServices.h"
#include "common/ui/Edit.h"
#include "common/ui/Form.h"
#include "save/document/SaveDocument.h"
#include "save/pages/officers/OfficerDialogsLayout.h"
#include "save/shell/ControlUtilities.h"

namespace savewright {

void RunTrainingViewer(s9::ui::DesktopServices& services, const SaveDocument& document) {
  s9::ui::Dialog viewer(std::to_string(kTrainingDialogId), s9::ui::Toolkit::Win32);
  viewer.SetCaption(kTrainingCaption);
  viewer.SetBounds(TrainingBounds());
  DialogItems items;
  items.Create(viewer, TrainingItems());
  for (const TrainingField& field : TrainingFields())
    items.Get<s9::ui::Edit>(field.id).SetReadOnly(true);

  const auto showSlot = [&](int slot) {
    if (!document.HasTraining()) return;
    const ConstSaveTrainingSlot record = document.Training().Slot(slot);
    for (const TrainingField& field : TrainingFields())
      SetNumberText(items.Get(field.id), field.read(record));
  };
  showSlot(0);

  viewer.OnCommand = [&](int button) {
    if (button >= kFirstSlotButton && button < kFirstSlotButton + kSlotButtonCount)
      showSlot(button - kFirstSlotButton);
    else if (button == s9::ui::kIdOk || button == s9::ui::kIdCancel)
      viewer.EndDialog(button);
  };
  for (int k = 0; k < kSlotButtonCount; ++k) {
    const int id = kFirstSlotButton + k;
    items.Get(id).OnClick = [&viewer, id] { viewer.OnCommand(id); };
  }
  items.Get(s9::ui::kIdCancel).OnClick = [&viewer] { viewer.OnCommand(s9::ui::kIdCancel); };
  services.RunModal(viewer);
}

}  // namespace savewright
