#pragma once
// The districts page (dialog 133, tab "地域情报").
//
// Stub: the page exists in the host and hears the document-loaded
// notification; its controls, fill and handlers come with the page itself.
#include "save/shell/SavePage.h"

namespace savewright {

class DistrictsPage : public SavePage {
 public:
  static constexpr int kDialogId = 133;

  explicit DistrictsPage(PageContext& context);

  void OnDocumentLoaded() override;
};

}  // namespace savewright
