#pragma once
// The units page (dialog 134, tab "部队情报").
//
// Stub: the page exists in the host and hears the document-loaded
// notification; its controls, fill and handlers come with the page itself.
#include "save/shell/SavePage.h"

namespace savewright {

class UnitsPage : public SavePage {
 public:
  static constexpr int kDialogId = 134;

  explicit UnitsPage(PageContext& context);

  void OnDocumentLoaded() override;
};

}  // namespace savewright
