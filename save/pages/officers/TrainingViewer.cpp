/*
 * Builds a modal dialog that shows one training slot at a time in read-only fields, starting with
 * slot 0. Slot buttons and the close button all go through the dialog's OnCommand, which either
 * refills the fields from another slot or ends the dialog.
 */
#include "save/pages/officers/TrainingViewer.h"

#include "common/ui/Button.h"
#include "common/ui/DesktopServices.h"
#include "common/ui/Edit.h"
#include "common/ui/Form.h"
#include "save/document/SaveDocument.h"
#include "save/pages/officers/OfficerDialogsControls.h"
#include "save/pages/officers/OfficerDialogsLayout.h"
#include "save/shell/ControlUtilities.h"

namespace savewright {

void RunTrainingViewer(s9::ui::DesktopServices& services, const SaveDocument& document) {
  s9::ui::Dialog viewer(std::to_string(kTrainingDialogId), s9::ui::Toolkit::Win32);
  viewer.SetCaption(kTrainingCaption);
  viewer.SetBounds(TrainingBounds());
  DialogItems items;
  items.Create(viewer, TrainingItems());
  const TrainingViewerControls controls(items);
  for (s9::ui::Edit* edit : controls.fields.All()) edit->SetReadOnly(true);

  const auto showSlot = [&](int slot) {
    if (!document.HasTraining()) return;
    const ConstSaveTrainingSlot record = document.Training().Slot(slot);
    // Field i is filled by the reader at the same index of TrainingFields(), so the two lists must
    // keep the same order and the readers must not be fewer.
    for (std::size_t i = 0; i < controls.fields.Size(); ++i)
      SetNumberText(controls.fields[i], TrainingFields()[i].read(record));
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
    // id is captured by value because it ends with each pass of the loop, long before a press.
    controls.slots[k].OnClick = [&viewer, id] { viewer.OnCommand(id); };
  }
  controls.close.OnClick = [&viewer] { viewer.OnCommand(s9::ui::kIdCancel); };
  services.RunModal(viewer);
}

}  // namespace savewright
