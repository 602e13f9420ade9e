#include "fuzz/support/ScriptMaker.h"

#include <algorithm>
#include <array>

#include "common/ui/Controls.h"
#include "tools/uidrive/ScriptLine.h"

namespace fuzz {
namespace {

using namespace s9::ui;

void Collect(Control& control, const std::function<std::string(Control&)>& nameOf,
             std::vector<NamedControl>& out) {
  for (Control* child : control.Children()) {
    std::string name = nameOf(*child);
    if (!name.empty()) out.push_back({std::move(name), child});
    Collect(*child, nameOf, out);
  }
}

bool Reachable(const Control& control) {
  return control.EffectivelyVisible() && control.EffectivelyEnabled();
}

void CollectReachable(Control& control, const std::function<std::string(Control&)>& nameOf,
                      std::vector<NamedControl>& out) {
  for (Control* child : control.Children()) {
    if (!child->Visible() || !child->Enabled()) continue;
    std::string name = nameOf(*child);
    if (!name.empty()) out.push_back({std::move(name), child});
    CollectReachable(*child, nameOf, out);
  }
}

// The person's own walk: the controls alone, named only once one is chosen
// (naming every control on show each step was a tenth of a person fuzzer's
// time). Menus are left out, as every target's naming leaves them out: the
// targets' program lines choose menu items.
bool Menu(const Control& control) {
  return control.GetKind() == Kind::MainMenu || control.GetKind() == Kind::MenuItem;
}
void CollectControls(Control& control, bool reachableOnly, std::vector<Control*>& out) {
  for (Control* child : control.Children()) {
    if (reachableOnly && (!child->Visible() || !child->Enabled())) continue;
    if (!Menu(*child)) out.push_back(child);
    CollectControls(*child, reachableOnly, out);
  }
}

// Kinds whose handlers do the work; labels, panels and sheets mostly do not.
bool Interactive(Kind kind) {
  switch (kind) {
    case Kind::Label:
    case Kind::Static:
    case Kind::GroupBox:
    case Kind::Panel:
    case Kind::TabSheet:
    case Kind::StatusBar:
    case Kind::Image:
    case Kind::ImageBox:
    case Kind::Form:
    case Kind::Dialog:
      return false;
    default:
      return true;
  }
}

// A dialog's text may be a path the program then writes to: it stays in
// the working folder (the fuzz runs start in a scratch folder), never at
// the root or above.
std::string PathSafe(std::string text) {
  for (char& c : text)
    if (c == '/' || c == '\\' || c == ':') c = '_';
  for (std::size_t at = text.find(".."); at != std::string::npos; at = text.find("..", at))
    text.replace(at, 2, "__");
  return text;
}

std::string Number(int n) {
  return std::to_string(n);
}

// Texts a player types or pastes into a number field or a name field.
constexpr std::array<const char*, 16> kTexts = {"0",
                                                "1",
                                                "-1",
                                                "255",
                                                "256",
                                                "65535",
                                                "65536",
                                                "2147483647",
                                                "2147483648",
                                                "-2147483649",
                                                "99999999999999999999",
                                                "1e3",
                                                " 12",
                                                "0x1F",
                                                "",
                                                "１２"};
constexpr std::array<const char*, 8> kPieces = {"曹操", "关羽", "無", "a", "9", "·", "?", "\xA1"};

}  // namespace

std::vector<NamedControl> ListControls(Control& root,
                                       const std::function<std::string(Control&)>& nameOf) {
  std::vector<NamedControl> out;
  Collect(root, nameOf, out);
  return out;
}

std::vector<NamedControl> ListReachable(Control& root,
                                        const std::function<std::string(Control&)>& nameOf) {
  std::vector<NamedControl> out;
  if (Reachable(root)) CollectReachable(root, nameOf, out);
  return out;
}

std::string Line(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) {
    if (!line.empty()) line += ' ';
    line += uidrive::QuoteWord(word);
  }
  return line;
}

int ScriptMaker::Row(int count) {
  if (count <= 0 || input_.Chance(3)) return count + static_cast<int>(input_.Below(3));
  return static_cast<int>(input_.Below(static_cast<std::uint32_t>(count)));
}

std::string ScriptMaker::Text() {
  switch (input_.Below(4)) {
    case 0:
      return kTexts[input_.Below(kTexts.size())];
    case 1:
      return std::to_string(input_.Below(100000));
    case 2: {
      std::string text;
      for (std::uint32_t i = input_.Below(12); i > 0; --i) text += kPieces[input_.Below(8)];
      return text;
    }
    default: {
      // Raw bytes, but never a line break: a script line ends there.
      std::string text = input_.TakeString(input_.Below(300));
      for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\0') c = ' ';
      return text;
    }
  }
}

std::string ScriptMaker::PersonLine(Control& root, const NameOf& nameOf, bool everyKind) {
  lastOutOfReach_ = false;
  const auto named = [&nameOf](Control* control) {
    return NamedControl{nameOf(*control), control};
  };
  // Mostly the controls a person works with, now and then any reachable one.
  const bool anyKind = input_.Chance(15) || everyKind;
  std::vector<Control*> reachable;
  if (Reachable(root)) CollectControls(root, true, reachable);
  if (!anyKind)
    std::erase_if(reachable, [](const Control* c) { return !Interactive(c->GetKind()); });
  // Now and then a control a person cannot reach: the driver must refuse it.
  if (reachable.empty() || input_.Chance(4)) {
    std::vector<Control*> all;
    CollectControls(root, false, all);
    if (all.empty()) return {};
    Control* target = all[input_.Below(static_cast<std::uint32_t>(all.size()))];
    lastOutOfReach_ = !Reachable(*target);
    return ActionFor(named(target));
  }
  // A control the last action made usable is where a person looks next
  // (a list row chosen lights up the box that edits it): half the time the
  // action is on one of those, when there are any.
  std::vector<const Control*> now(reachable.begin(), reachable.end());
  std::sort(now.begin(), now.end());
  if (!shownBefore_.empty() && input_.Chance(50)) {
    std::vector<Control*> fresh;
    for (Control* c : reachable)
      if (!std::binary_search(shownBefore_.begin(), shownBefore_.end(), c)) fresh.push_back(c);
    if (!fresh.empty()) reachable = std::move(fresh);
  }
  shownBefore_ = std::move(now);
  // A person works in one place for a while: now and then the next action
  // is on a control beside the last one (the same parent), which is what
  // handlers that need two steps in a row (select, then edit) wait for.
  if (lastParent_ && input_.Chance(40)) {
    std::vector<Control*> near;
    for (Control* c : reachable)
      if (c->Parent() == lastParent_) near.push_back(c);
    if (!near.empty()) reachable = std::move(near);
  }
  const auto pick = [&] { return input_.Below(static_cast<std::uint32_t>(reachable.size())); };
  NamedControl chosen = named(reachable[pick()]);
  if (costly_ && costly_(chosen) && !input_.Chance(12)) {
    // Another control, one that is not costly, when there is one.
    std::erase_if(reachable, [&](Control* c) { return costly_(named(c)); });
    if (reachable.empty()) return ActionFor(chosen);
    chosen = named(reachable[pick()]);
  }
  lastParent_ = chosen.control->Parent();
  return ActionFor(chosen);
}

std::vector<std::vector<std::string>> ScriptMaker::DialogActions(Control& dialog) {
  std::vector<NamedControl> controls = ListControls(dialog, [](Control& c) { return c.Name(); });
  std::erase_if(controls, [](const NamedControl& c) { return !Interactive(c.control->GetKind()); });
  std::vector<std::vector<std::string>> actions;
  if (controls.empty()) return actions;
  for (std::uint32_t n = input_.Below(8); n > 0; --n) {
    const NamedControl& target =
        controls[input_.Below(static_cast<std::uint32_t>(controls.size()))];
    switch (target.control->GetKind()) {
      case Kind::Edit:
      case Kind::Memo:
      case Kind::MaskEdit:
      case Kind::SpinEdit:
        actions.push_back({"type", target.name, PathSafe(Text())});
        break;
      case Kind::CheckBox:
      case Kind::RadioButton: {
        const std::uint32_t how = input_.Below(3);
        actions.push_back({how == 0 ? "click" : how == 1 ? "check" : "uncheck", target.name});
        break;
      }
      case Kind::ComboBox:
        actions.push_back(
            {"choose", target.name, Number(Row(static_cast<ComboBox&>(*target.control).Count()))});
        break;
      case Kind::Button:
        // A press reaches the dialog's command handler as Enter or a click does.
        actions.push_back({"press", target.name});
        break;
      default:
        actions.push_back({"click", target.name});
        break;
    }
  }
  return actions;
}

std::string ScriptMaker::ActionFor(const NamedControl& target) {
  const std::string& name = target.name;
  Control& control = *target.control;
  const std::uint32_t pick = input_.Below(8);
  if (pick == 7) return Line({input_.Chance(50) ? "hover" : "focus", name});
  switch (control.GetKind()) {
    case Kind::ListBox: {
      const int count = static_cast<ListBox&>(control).Count();
      return Line({pick % 2 ? "dblclick" : "click", name, Number(Row(count))});
    }
    case Kind::ListView: {
      auto& view = static_cast<ListView&>(control);
      if (pick == 0) return Line({"colclick", name, Number(Row(int(view.Columns().size())))});
      if (pick == 1) {
        std::vector<std::string> words = {"select", name};
        for (std::uint32_t i = input_.Below(5); i > 0; --i)
          words.push_back(Number(Row(view.Count())));
        return Line(words);
      }
      return Line({pick % 2 ? "dblclick" : "click", name, Number(Row(view.Count()))});
    }
    case Kind::ComboBox:
      if (pick == 0) return Line({"dropdown", name});
      return Line({"choose", name, Number(Row(static_cast<ComboBox&>(control).Count()))});
    case Kind::SpinEdit:
      if (pick < 2) return Line({"updown", name, pick ? "up" : "down"});
      // Some pages act on a click into the field itself.
      if (pick == 2) return Line({"click", name});
      [[fallthrough]];
    case Kind::Edit:
    case Kind::Memo:
    case Kind::MaskEdit:
      return Line({"type", name, Text()});
    case Kind::CheckBox:
    case Kind::RadioButton:
      return Line({pick < 3 ? "click" : pick < 5 ? "check" : "uncheck", name});
    case Kind::RadioGroup:
      return Line(
          {"click", name, Number(Row(int(static_cast<RadioGroup&>(control).Items().size())))});
    case Kind::StringGrid: {
      auto& grid = static_cast<StringGrid&>(control);
      const std::string col = Number(Row(grid.ColCount())), row = Number(Row(grid.RowCount()));
      if (pick < 3) return Line({"click", name, col, row});
      return Line({"edit", name, col, row, Text()});
    }
    case Kind::TrackBar: {
      auto& bar = static_cast<TrackBar&>(control);
      const int span = bar.Max() - bar.Min() + 1;
      return Line({"release", name, Number(bar.Min() + Row(span > 0 ? span : 1))});
    }
    case Kind::UpDown:
      return Line({"updown", name, pick % 2 ? "up" : "down"});
    case Kind::PageControl:
      return Line(
          {"click", name, Number(Row(int(static_cast<PageControl&>(control).Pages().size())))});
    case Kind::TabControl:
      return Line(
          {"click", name, Number(Row(int(static_cast<TabControl&>(control).Tabs().size())))});
    default:
      return Line({pick % 3 ? "click" : "dblclick", name});
  }
}

}  // namespace fuzz
