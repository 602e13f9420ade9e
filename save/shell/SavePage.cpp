/*
 * Builds a page as a panel under the host's tab control, which must therefore exist before any
 * page does.
 */
#include "save/shell/SavePage.h"

#include "save/shell/PageHost.h"

namespace savewright {

SavePage::SavePage(PageContext& context, int dialogId, int width, int height,
                   std::span<const DialogItem> items)
    : s9::ui::Control(&context.host.Tabs(), std::to_string(dialogId), s9::ui::Kind::Panel),
      context_(context),
      dialogId_(dialogId) {
  SetBounds({0, 0, width, height});
  items_.Create(*this, items);
}

// Searches depth first: a child's whole subtree is tried before its next sibling, so the earliest
// match in tree order wins.
s9::ui::Control* FindBelow(const s9::ui::Control& root, const std::string& name) {
  for (s9::ui::Control* child : root.Children()) {
    if (child->Name() == name) return child;
    if (s9::ui::Control* found = FindBelow(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace savewright
