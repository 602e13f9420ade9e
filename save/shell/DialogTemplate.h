#pragma once
// A page's controls as a dialog resource lists them: each item's kind,
// resource number, bounds in dialog units and caption. Creating the items
// builds the controls below the page in template order, named by their
// numbers; a page resolves them by number once, the way GetDlgItem does,
// into the typed handles it keeps.
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/ui/Control.h"

namespace savewright {

enum class ItemKind {
  Static,
  GroupBox,
  Edit,
  Memo,
  ComboBox,
  ListBox,
  ListView,
  Button,
  CheckBox,
  RadioButton,
  ImageBox
};

// Texts without a number of their own (IDC_STATIC).
inline constexpr int kNoItemId = -1;

struct DialogItem {
  ItemKind kind;
  int id;
  s9::ui::Rect bounds;  // in pixels; tables write them with DialogRect
  const char* text = "";
};

// A fixed entry of a combo box: its text and the integer it carries.
struct ComboEntry {
  const char* text;
  int value;
};

// A list view's column: its header and width in pixels.
struct ListColumn {
  const char* text;
  int width;
};

// A text a button puts into an edit.
struct EditPreset {
  int id;
  const char* text;
};

class DialogItems {
 public:
  // Creates the controls below `parent`; a number used twice is a fault of
  // the table and throws.
  void Create(s9::ui::Control& parent, std::span<const DialogItem> items);

  // The control with this number, as the kind the page takes it for. A
  // number the template lacks, or a control of another kind, is a fault of
  // the page and throws std::logic_error naming the number; pages and dialogs
  // resolve all their controls when they are built (ControlGroup.h), so the
  // fault shows at once.
  s9::ui::Control& Get(int id) const;
  template <class T>
  T& Get(int id) const {
    if (T* control = dynamic_cast<T*>(&Get(id))) return *control;
    throw std::logic_error("dialog item " + std::to_string(id) + " is of another kind");
  }
  bool Has(int id) const { return byId_.count(id) != 0; }

 private:
  std::vector<std::unique_ptr<s9::ui::Control>> owned_;
  std::map<int, s9::ui::Control*> byId_;
};

}  // namespace savewright

namespace s9::ui {
class ComboBox;
class ListView;
}  // namespace s9::ui

namespace savewright {

// Appends the entries, each with its value as the entry's data.
void AddComboEntries(s9::ui::ComboBox& combo, std::span<const ComboEntry> entries);
// Appends the columns in order.
void AddListColumns(s9::ui::ListView& list, std::span<const ListColumn> columns);

}  // namespace savewright
