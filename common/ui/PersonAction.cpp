/*
 * Brackets a person action by its own lifetime. The recorder found at the start is remembered, so
 * the same one hears the end.
 */
#include "common/ui/PersonAction.h"

#include "common/ui/Form.h"

namespace s9::ui {

PersonAction::PersonAction(Control& control, Kind kind)
    : typedInto_(kind == Typing ? &control : nullptr) {
  const Form* form = control.OwnerForm();
  recorder_ = form ? form->Recorder() : nullptr;
  if (recorder_) recorder_->BeginPersonAction();
}

PersonAction::~PersonAction() {
  if (recorder_) recorder_->EndPersonAction(typedInto_);
}

}  // namespace s9::ui
