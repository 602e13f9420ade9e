/*
 * Carries out what a person could do to a control, such as clicking, typing or choosing.
 * RunPersonAction finds the command in one table, has Reach resolve the control and check that it
 * is visible and enabled, and then calls the handler. The handler checks the words and the
 * control's kind before it calls a User... method, so a refused action has not touched the
 * control. The caller supplies the resolver, which lets the same handlers serve the program's
 * windows and a running dialog.
 */
#include "tools/uidrive/PersonActions.h"

#include <map>

#include "common/ui/Controls.h"

namespace uidrive {

using namespace s9::ui;

namespace {

using Words = std::vector<std::string>;

// Range(3) gives "0..2"; an empty list has no last row to name, hence the separate wording.
std::string Range(int count) {
  return count == 0 ? std::string("there are none") : "0.." + std::to_string(count - 1);
}

// ParseIndex accepts digits alone, so "-1" is refused as not a number and only the upper bound is
// left to test. With count 3, row 2 passes and row 3 gives "row 3 out of range (0..2)". The value
// may be set even on refusal, so callers must return at once.
Refusal Index(const std::string& word, int count, const std::string& what, int& value) {
  if (!ParseIndex(word, value)) return what + " " + word + " is not a number";
  if (value >= count) return what + " " + word + " out of range (" + Range(count) + ")";
  return std::nullopt;
}

std::string WrongKind(const std::string& command, const std::string& name, const Control& control,
                      const std::string& needed) {
  return command + " needs " + needed + "; " + name + " is a " + KindName(control.GetKind());
}

// Type casts whatever passes here to Edit, so add a kind only if its class derives from Edit.
bool IsEdit(Kind kind) {
  return kind == Kind::Edit || kind == Kind::Memo || kind == Kind::MaskEdit ||
         kind == Kind::SpinEdit;
}

// click and dblclick share everything but the double click itself.
Refusal Click(const Words& args, Control& control, bool twice) {
  const std::string command = twice ? "dblclick" : "click";
  // The kind decides how many words must follow the control: one for a row or an item, two for a
  // grid cell, none for a plain control.
  switch (control.GetKind()) {
    case Kind::ListBox: {
      auto& list = static_cast<ListBox&>(control);
      if (args.size() != 2) return command + " " + args[0] + " needs a row";
      int row;
      if (auto r = Index(args[1], list.Count(), "row", row)) return r;
      twice ? list.UserDblClickRow(row) : list.UserClickRow(row);
      return std::nullopt;
    }
    case Kind::ListView: {
      auto& view = static_cast<ListView&>(control);
      if (args.size() != 2) return command + " " + args[0] + " needs a row";
      int row;
      if (auto r = Index(args[1], view.Count(), "row", row)) return r;
      twice ? view.UserDblClickRow(row) : view.UserClickRow(row);
      return std::nullopt;
    }
    case Kind::RadioGroup: {
      auto& group = static_cast<RadioGroup&>(control);
      if (args.size() != 2) return command + " " + args[0] + " needs an item";
      int item;
      if (auto r = Index(args[1], static_cast<int>(group.Items().size()), "item", item)) return r;
      group.UserClickItem(item);
      // The item is clicked first, and then the handler is called directly if one is set.
      if (twice && group.OnDblClick) group.OnDblClick();
      return std::nullopt;
    }
    case Kind::StringGrid: {
      auto& grid = static_cast<StringGrid&>(control);
      if (args.size() != 3) return command + " " + args[0] + " needs COL ROW";
      int col, row;
      if (auto r = Index(args[1], grid.ColCount(), "column", col)) return r;
      if (auto r = Index(args[2], grid.RowCount(), "row", row)) return r;
      grid.UserClickCell(col, row);
      // As with the radio group, the cell is clicked before the double click handler runs.
      if (twice && grid.OnDblClick) grid.OnDblClick();
      return std::nullopt;
    }
    case Kind::PageControl:
    case Kind::TabControl:
      // Only a single click with one further word picks a tab. A bare click or double click falls
      // through to the plain case, and a double click with a tab number is refused there.
      if (args.size() == 2 && !twice) return ClickTab(control, args[0], args[1]);
      [[fallthrough]];
    default:
      // An extra word is refused, not ignored, so a row given to the wrong control shows up in the
      // output.
      if (args.size() != 1) return args[0] + " takes no row";
      twice ? control.UserDblClick() : control.UserClick();
      return std::nullopt;
  }
}

Refusal Focus(const Words& args, Control& control) {
  if (args.size() != 1) return std::string("usage: focus CTRL");
  if (!control.CanFocus()) return args[0] + " cannot take the focus";
  // A control can be focusable in itself and still belong to no form, so both are tested before
  // UserFocus.
  if (!control.OwnerForm()) return args[0] + " is on no form";
  control.UserFocus();
  return std::nullopt;
}

Refusal Type(const Words& args, Control& control) {
  if (args.size() != 2) return std::string("usage: type CTRL TEXT");
  // The kind test must come before the cast below, which checks nothing at run time.
  if (!IsEdit(control.GetKind())) return WrongKind("type", args[0], control, "an edit");
  static_cast<Edit&>(control).UserType(args[1]);
  return std::nullopt;
}

Refusal Choose(const Words& args, Control& control) {
  if (args.size() != 2) return std::string("usage: choose CTRL ROW");
  if (control.GetKind() != Kind::ComboBox)
    return WrongKind("choose", args[0], control, "a combo box");
  auto& combo = static_cast<ComboBox&>(control);
  int row;
  // An empty combo box refuses every row, with "there are none" as the range.
  if (auto r = Index(args[1], combo.Count(), "row", row)) return r;
  combo.UserChoose(row);
  return std::nullopt;
}

Refusal DropDown(const Words& args, Control& control) {
  if (args.size() != 1) return std::string("usage: dropdown CTRL");
  if (control.GetKind() != Kind::ComboBox)
    return WrongKind("dropdown", args[0], control, "a combo box");
  static_cast<ComboBox&>(control).UserDropDown();
  return std::nullopt;
}

// Names the state wanted, not a toggle: the control is clicked only when its state differs, so
// "check" on a box already checked succeeds without a click and without running its handlers.
Refusal Check(const Words& args, Control& control, bool wanted) {
  const std::string command = wanted ? "check" : "uncheck";
  if (args.size() != 1) return "usage: " + command + " CTRL";
  if (control.GetKind() == Kind::CheckBox) {
    if (static_cast<CheckBox&>(control).Checked() != wanted) control.UserClick();
    return std::nullopt;
  }
  if (control.GetKind() == Kind::RadioButton) {
    bool checked = static_cast<RadioButton&>(control).Checked();
    // Unchecking a radio button that is already clear succeeds and does nothing.
    if (!wanted && checked) return args[0] + " is a radio button; a click cannot clear it";
    if (wanted && !checked) control.UserClick();
    return std::nullopt;
  }
  return WrongKind(command, args[0], control, "a check box");
}

Refusal Release(const Words& args, Control& control) {
  if (args.size() != 2) return std::string("usage: release CTRL POS");
  if (control.GetKind() != Kind::TrackBar)
    return WrongKind("release", args[0], control, "a track bar");
  auto& bar = static_cast<TrackBar&>(control);
  int position;
  // ParseIndex comes first because position has no value until it succeeds. Both ends are allowed:
  // with Min 1 and Max 100, 1 and 100 pass and 0 is refused.
  if (!ParseIndex(args[1], position) || position < bar.Min() || position > bar.Max())
    return "position " + args[1] + " out of range (" + std::to_string(bar.Min()) + ".." +
           std::to_string(bar.Max()) + ")";
  bar.UserRelease(position);
  return std::nullopt;
}

Refusal Arrow(const Words& args, Control& control) {
  // The count is tested first, so args[1] is read only when it exists.
  if (args.size() != 2 || (args[1] != "up" && args[1] != "down"))
    return std::string("usage: updown CTRL up|down");
  bool up = args[1] == "up";
  if (control.GetKind() == Kind::UpDown) {
    static_cast<UpDown&>(control).UserArrow(up ? UpDownButton::Up : UpDownButton::Down);
    return std::nullopt;
  }
  if (control.GetKind() == Kind::SpinEdit) {
    auto& spin = static_cast<SpinEdit&>(control);
    up ? spin.UserUp() : spin.UserDown();
    return std::nullopt;
  }
  return WrongKind("updown", args[0], control, "an up-down or a spin edit");
}

Refusal EditCell(const Words& args, Control& control) {
  if (args.size() != 4) return std::string("usage: edit CTRL COL ROW TEXT");
  if (control.GetKind() != Kind::StringGrid)
    return WrongKind("edit", args[0], control, "a string grid");
  auto& grid = static_cast<StringGrid&>(control);
  int col, row;
  if (auto r = Index(args[1], grid.ColCount(), "column", col)) return r;
  if (auto r = Index(args[2], grid.RowCount(), "row", row)) return r;
  // Either coordinate in the fixed part makes the cell a heading. With one fixed column and one
  // fixed row, "0 5" and "5 0" are refused and "1 1" is the first cell that can be edited.
  if (col < grid.FixedCols() || row < grid.FixedRows())
    return "cell " + args[1] + " " + args[2] + " is a heading";
  if (!grid.Editable()) return args[0] + " is not editable";
  grid.UserEditCell(col, row, args[3]);
  return std::nullopt;
}

Refusal Hover(const Words& args, Control& control) {
  if (args.size() != 1) return std::string("usage: hover CTRL");
  control.UserHover();
  return std::nullopt;
}

// Takes any number of rows, so there is no usage check; with none, UserSelectRows gets an empty
// list.
Refusal Select(const Words& args, Control& control) {
  if (control.GetKind() != Kind::ListView)
    return WrongKind("select", args[0], control, "a list view");
  auto& view = static_cast<ListView&>(control);
  std::vector<int> rows;
  // All rows are checked before the view is touched, so a bad third row leaves the selection as it
  // was.
  for (std::size_t i = 1; i < args.size(); ++i) {
    int row;
    if (auto r = Index(args[i], view.Count(), "row", row)) return r;
    rows.push_back(row);
  }
  view.UserSelectRows(rows);
  return std::nullopt;
}

Refusal ColumnClick(const Words& args, Control& control) {
  if (args.size() != 2) return std::string("usage: colclick CTRL COL");
  if (control.GetKind() != Kind::ListView)
    return WrongKind("colclick", args[0], control, "a list view");
  auto& view = static_cast<ListView&>(control);
  int column;
  // The range comes from the columns, so a view without columns refuses every number.
  if (auto r = Index(args[1], static_cast<int>(view.Columns().size()), "column", column)) return r;
  view.UserColumnClick(column);
  return std::nullopt;
}

using Action = Refusal (*)(const Words&, Control&);

// Built on the first call and shared by IsPersonAction and RunPersonAction, so a new command needs
// just one entry here. The lambdas fix the extra bool so that Click and Check fit the Action
// signature.
const std::map<std::string, Action>& Actions() {
  static const std::map<std::string, Action> actions = {
      {"click", [](const Words& a, Control& c) { return Click(a, c, false); }},
      {"dblclick", [](const Words& a, Control& c) { return Click(a, c, true); }},
      {"focus", Focus},
      {"type", Type},
      {"choose", Choose},
      {"dropdown", DropDown},
      {"check", [](const Words& a, Control& c) { return Check(a, c, true); }},
      {"uncheck", [](const Words& a, Control& c) { return Check(a, c, false); }},
      {"release", Release},
      {"updown", Arrow},
      {"edit", EditCell},
      {"hover", Hover},
      {"select", Select},
      {"colclick", ColumnClick},
  };
  return actions;
}

}  // namespace

bool ParseIndex(const std::string& word, int& value) {
  // Nine digits at most keep the result at or below 999999999, which fits an int, so the loop
  // cannot overflow. The value is written only on success; "42" goes 0, 4, 42.
  if (word.empty() || word.size() > 9) return false;
  int v = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  value = v;
  return true;
}

bool IsPersonAction(const std::string& command) {
  return Actions().count(command) != 0;
}

// The checks run from missing to hidden to disabled, and the first that applies gives the reason.
// The control pointer is set even when a hidden or disabled one is refused, so go by the return
// value.
Refusal Reach(const ControlResolver& resolve, const std::string& name, Control*& control) {
  control = resolve(name);
  if (!control) return "no control " + name;
  if (!control->EffectivelyVisible()) return name + " is hidden";
  if (!control->EffectivelyEnabled()) return name + " is disabled";
  return std::nullopt;
}

// Tests the kind itself, so it can be called with any control; one that is neither a page control
// nor a tab control is refused.
Refusal ClickTab(Control& tabs, const std::string& name, const std::string& indexWord) {
  int index;
  if (tabs.GetKind() == Kind::PageControl) {
    auto& pages = static_cast<PageControl&>(tabs);
    if (auto r = Index(indexWord, static_cast<int>(pages.Pages().size()), "tab", index)) return r;
    pages.UserSelectPage(index);
    return std::nullopt;
  }
  if (tabs.GetKind() == Kind::TabControl) {
    auto& tabControl = static_cast<TabControl&>(tabs);
    if (auto r = Index(indexWord, static_cast<int>(tabControl.Tabs().size()), "tab", index))
      return r;
    tabControl.UserSelectTab(index);
    return std::nullopt;
  }
  return name + " has no tabs";
}

Refusal RunPersonAction(const std::string& command, const Words& args,
                        const ControlResolver& resolve) {
  auto it = Actions().find(command);
  if (it == Actions().end()) return "unknown command " + command;
  // Handlers use args[0] in their messages before they count the words, so an empty list must stop
  // here.
  if (args.empty()) return command + " needs a control";
  Control* control = nullptr;
  // Reach stands before every handler, so none of them has to test for a null, hidden or disabled
  // control.
  if (auto r = Reach(resolve, args[0], control)) return r;
  return it->second(args, *control);
}

}  // namespace uidrive
