#pragma once
// The officers page (dialog 131, tab "武将情报"). It also owns the training
// viewer (dialog 147) that the main window opens with command 149.
//
// Stub: the page exists in the host and hears the document-loaded
// notification; its controls, fill, handlers and the viewer's contents come
// with the page itself.
#include "save/shell/SavePage.h"

namespace savewright {

class OfficersPage : public SavePage {
 public:
  static constexpr int kDialogId = 131;
  static constexpr int kTrainingViewerId = 147;

  explicit OfficersPage(PageContext& context);

  void OnDocumentLoaded() override;

  // Command 149: the training viewer, modal.
  void ShowTrainingViewer();
};

}  // namespace savewright
