#include "scenario/pages/MainFormLayout.h"

namespace scenwright::layout {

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

const std::array<MenuEntry, 8> kMenu = {{
    {"&File", true},
    {"&Open", true},
    {"&Reload", false},
    {"&Save", false},
    {"Sa&ve as...", false},
    {"&Exit", true},
    {"&About", true},
    {"&About...", true},
}};

const std::array<ShortcutEntry, 3> kEditMenu = {{
    {"编辑", ""},
    {"撤销", "Ctrl+Z"},
    {"重做", "Ctrl+Y; Ctrl+Shift+Z"},
}};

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
