#pragma once
// The cities page (dialog 132, tab "城市情报").
//
// Stub: the page exists in the host and hears the document-loaded
// notification; its controls, fill and handlers come with the page itself.
#include "save/shell/SavePage.h"

namespace savewright {

class CitiesPage : public SavePage {
 public:
  static constexpr int kDialogId = 132;

  explicit CitiesPage(PageContext& context);

  void OnDocumentLoaded() override;
};

}  // namespace savewright
