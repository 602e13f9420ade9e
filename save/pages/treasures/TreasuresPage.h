#pragma once
// The treasures page (dialog 135, tab "宝物情报").
//
// Stub: the page exists in the host and hears the document-loaded
// notification; its controls, fill and handlers come with the page itself.
#include "save/shell/SavePage.h"

namespace savewright {

class TreasuresPage : public SavePage {
 public:
  static constexpr int kDialogId = 135;

  explicit TreasuresPage(PageContext& context);

  void OnDocumentLoaded() override;
};

}  // namespace savewright
