#pragma once
// Base of the six pages of the page host. A page stands for a modeless child
// dialog of the host's tab control: a container named by its dialog number
// ("128") whose controls are named by their resource numbers ("1001"). The
// host shows one page at a time and passes each the document-loaded
// notification (message 1124) in tab order.
#include <span>
#include <string>

#include "common/ui/Control.h"
#include "save/shell/DialogTemplate.h"
#include "save/shell/PageContext.h"

namespace savewright {

class SavePage : public s9::ui::Control {
 public:
  // Creates the page inside the host's tab control with its own client size
  // in pixels and the controls of its dialog template; the host places it.
  SavePage(PageContext& context, int dialogId, int width, int height,
           std::span<const DialogItem> items);

  int DialogId() const { return dialogId_; }

  // Message 1124: a save was loaded; the page refills itself from the document.
  virtual void OnDocumentLoaded() = 0;

  // The page's controls by resource number (GetDlgItem), as built from its
  // dialog template.
  const DialogItems& Items() const { return items_; }

 protected:
  PageContext& context_;
  DialogItems items_;

 private:
  int dialogId_;
};

// The control named `name` anywhere below `root`, or nullptr.
s9::ui::Control* FindBelow(const s9::ui::Control& root, const std::string& name);

}  // namespace savewright
