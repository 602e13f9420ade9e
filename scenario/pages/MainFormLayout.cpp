/*
 * Holds the fixed data of the main window: tab captions, menu rows, credit labels and the two file
 * dialog requests. Whoever needs a menu row asks for it by item name through one of the two
 * lookups, while the dialog functions build a fresh request on each call. The tables hold
 * constants and nothing here changes them.
 */
#include "scenario/pages/MainFormLayout.h"

#include <stdexcept>
#include <string>

namespace scenwright::layout {

// The position in this table is the page index, not the number in the sheet name: TabSheet6 stands
// at index 2 and TabSheet3 at index 3. Moving a row therefore changes what an index leads to.
const std::array<PageEntry, 12> kPages = {{
    {"TabSheet1", "兵法"},
    {"TabSheet2", "阵型"},
    {"TabSheet6", "建筑"},
    {"TabSheet3", "爵位"},
    {"TabSheet4", "官位"},
    {"TabSheet5", "势力"},
    {"TabSheet7", "人物"},
    {"TabSheet8", "城市"},
    {"TabSheet9", "地域"},
    {"TabSheet10", "地图"},
    {"TabSheet11", "宝物"},
    {"TabSheet12", "剧本"},
}};

// Reload, Save and Save as start disabled because they need an open document; OpenChosen enables
// the document commands after a good load.
const std::array<MenuEntry, 8> kMenu = {{
    {"File1", "&File", true},
    {"Open1", "&Open", true},
    {"Reload1", "&Reload", false},
    {"Save1", "&Save", false},
    {"SaveAs", "Sa&ve as...", false},
    {"Exit1", "&Exit", true},
    {"About1", "&About", true},
    {"About2", "&About...", true},
}};

// Compares the characters of the names, case included, and returns a reference into the static
// table, which stays valid for the whole run.
const MenuEntry& MenuRow(std::string_view name) {
  for (const MenuEntry& row : kMenu)
    if (name == row.name) return row;
  throw std::logic_error("no menu row " + std::string(name));
}

const std::array<ShortcutEntry, 3> kEditMenu = {{
    {"Edit1", "编辑", ""},
    {"Undo1", "撤销", "Ctrl+Z"},
    {"Redo1", "重做", "Ctrl+Y; Ctrl+Shift+Z"},
}};

const ShortcutEntry& EditMenuRow(std::string_view name) {
  for (const ShortcutEntry& row : kEditMenu)
    if (name == row.name) return row;
  throw std::logic_error("no edit menu row " + std::string(name));
}

// The program name runs top to bottom in a column one character wide.
const std::array<LabelEntry, 4> kCredits = {{
    // One letter a line, so the name reads top to bottom in its narrow column.
    {"S\nc\ne\nn\nw\nr\ni\ng\nh\nt", {348, 2, 24, 262}, 24},
    {"v1.0", {344, 268, 36, 14}, 0},
    {"By", {352, 284, 20, 14}, 0},
    {"Wright 工作室", {304, 300, 80, 28}, 0},
}};

s9::ui::FileDialogRequest OpenDialogRequest() {
  s9::ui::FileDialogRequest r;
  r.title = "请选择剧本文件；";
  // Descriptions and patterns alternate, separated by bars. Through the second pair a file of
  // another name can be chosen; OpenChosen then warns if the path lacks "D_Sce" but still loads it
  // when the size fits.
  r.filter = "San9 Scenario file (D_Sce***.s9)|D_Sce***.s9|All files (*.*)|*.*";
  r.defaultExtension = ".s9";
  return r;
}

s9::ui::FileDialogRequest SaveDialogRequest() {
  s9::ui::FileDialogRequest r;
  r.title = "剧本文件另存为";
  r.filter = "San9 Scenario File (*.s9)|*.s9|All Files (*.*)|*.*";
  r.defaultExtension = "S9";
  r.initialName = "D_Sce021.S9";
  r.overwritePrompt = true;
  return r;
}

}  // namespace scenwright::layout
