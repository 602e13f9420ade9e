// A person cannot act on a control that is disabled or hidden, or that sits
// inside a disabled or hidden container: every User... action of every kind
// then changes nothing, moves no focus and raises nothing. The same control
// within reach does change, so each case shows that its action is live.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/Controls.h"

namespace s9::ui {
namespace {

// The controls of the case being run, ended in reverse order of creation.
std::vector<std::unique_ptr<Control>> owned;

// Builds a control, hands its ownership to `owned` and returns a plain pointer for the case to
// use. The pointer is good until Act empties the list.
template <typename T, typename... Args>
T* Make(Args&&... args) {
  auto control = std::make_unique<T>(std::forward<Args>(args)...);
  // Read before the move, which leaves `control` empty.
  T* raw = control.get();
  owned.push_back(std::move(control));
  return raw;
}

// One kind of action a person can take. Act calls `build` afresh for each way of blocking, so no
// run sees a control that an earlier one has changed.
struct Case {
  // Names the case in the trace of a failed check.
  const char* what;
  // Builds the control under `parent`, counting every event it raises in
  // `heard`; `act` is the person's action, `state` what a person sees.
  std::function<void(Control& parent, int& heard, std::function<void()>& act,
                     std::function<std::string()>& state)>
      build;
};

// Each entry has to create exactly one direct child of `p`, since Act blocks the first child it
// finds there. The closures capture the control pointer by value because they run after the
// builder has returned, while `heard` is a reference to Act's own counter.
const Case kCases[] = {
    {"click",
     [](Control& p, int& heard, auto& act, auto& state) {
       auto* c = Make<Button>(&p, "c");
       c->OnClick = [&heard] { ++heard; };
       act = [c] { c->UserClick(); };
       // A plain button has nothing to read back, so this case rests on the event count and the
       // focus.
       state = [] { return std::string(); };
     }},
    {"double click",
     [](Control& p, int& heard, auto& act, auto& state) {
       auto* c = Make<Label>(&p, "c");
       c->OnDblClick = [&heard] { ++heard; };
       act = [c] { c->UserDblClick(); };
       state = [] { return std::string(); };
     }},
    {"hover",
     [](Control& p, int& heard, auto& act, auto& state) {
       auto* c = Make<SpeedButton>(&p, "c");
       c->OnMouseMove = [&heard] { ++heard; };
       act = [c] { c->UserHover(); };
       state = [] { return std::string(); };
     }},
    {"check box",
     [](Control& p, int& heard, auto& act, auto& state) {
       auto* c = Make<CheckBox>(&p, "c");
       c->OnClick = [&heard] { ++heard; };
       act = [c] { c->UserClick(); };
       state = [c] { return std::to_string(c->Checked()); };
     }},
    {"radio button",
     [](Control& p, int& heard, auto& act, auto& state) {
       auto* c = Make<RadioButton>(&p, "c");
       c->OnClick = [&heard] { ++heard; };
       act = [c] { c->UserClick(); };
       state = [c] { return std::to_string(c->Checked()); };
     }},
    {"radio group",
     [](Control& p, int& heard, auto& act, auto& state) {
       auto* c = Make<RadioGroup>(&p, "c");
       c->SetItems({"a", "b"});
       c->OnClick = [&heard] { ++heard; };
       act = [c] { c->UserClickItem(1); };
       state = [c] { return std::to_string(c->ItemIndex()); };
     }},
    {"speed button",
     [](Control& p, int& heard, auto& act, auto& state) {
       auto* c = Make<SpeedButton>(&p, "c");
       // A speed button stays down only as a member of a group, and a nonzero index puts it in
       // one; the click then has a state to change.
       c->SetGroupIndex(1);
       c->SetAllowAllUp(true);
       c->OnClick = [&heard] { ++heard; };
       act = [c] { c->UserClick(); };
       state = [c] { return std::to_string(c->Down()); };
     }},
    {"combo pick",
     [](Control& p, int& heard, auto& act, auto& state) {
       auto* c = Make<ComboBox>(&p, "c");
       c->SetItems({"a", "b"});
       c->OnChange = c->OnDropDown = c->OnCloseUp = [&heard] { ++heard; };
       act = [c] { c->UserChoose(1); };
       // Index and text together, so a pick that altered just one of them would still show;
       // picking row 1 gives "1b".
       state = [c] { return std::to_string(c->ItemIndex()) + c->Text(); };
     }},
    {"combo drop-down",
     [](Control& p, int& heard, auto& act, auto& state) {
       auto* c = Make<ComboBox>(&p, "c");
       c->OnDropDown = c->OnCloseUp = [&heard] { ++heard; };
       act = [c] { c->UserDropDown(); };
       state = [c] { return std::to_string(c->DroppedDown()); };
     }},
    {"typing",
     [](Control& p, int& heard, auto& act, auto& state) {
       auto* c = Make<Edit>(&p, "c");
       c->OnChange = [&heard] { ++heard; };
       act = [c] { c->UserType("12"); };
       state = [c] { return c->Text(); };
     }},
    {"spin arrows",
     [](Control& p, int& heard, auto& act, auto& state) {
       auto* c = Make<SpinEdit>(&p, "c");
       c->SetRange(0, 10);
       c->OnChange = [&heard] { ++heard; };
       // Two steps up against one down leave a net step, so working arrows do not end on the text
       // they began with.
       act = [c] {
         c->UserUp();
         c->UserUp();
         c->UserDown();
       };
       state = [c] { return c->Text(); };
     }},
    {"list row",
     [](Control& p, int& heard, auto& act, auto& state) {
       auto* c = Make<ListBox>(&p, "c");
       c->SetItems({"a", "b"});
       c->OnClick = c->OnDblClick = [&heard] { ++heard; };
       // Both kinds of click run in one action, and a single event from either is enough to fail a
       // blocked run.
       act = [c] {
         c->UserClickRow(0);
         c->UserDblClickRow(1);
       };
       state = [c] { return std::to_string(c->ItemIndex()); };
     }},
    {"multi-select list row",
     [](Control& p, int& heard, auto& act, auto& state) {
       auto* c = Make<ListBox>(&p, "c");
       c->SetItems({"a", "b", "c"});
       c->SetMultiSelect(true);
       c->SetSelected(0, true);
       c->SetSelected(2, true);
       c->OnClick = [&heard] { ++heard; };
       act = [c] { c->UserClickRow(1); };
       // Lists the selected rows as digits: "02" at the start, and "1" after a click that gets
       // through, since a click selects its row alone.
       state = [c] {
         std::string s;
         for (int row : c->SelectedRows()) s += std::to_string(row);
         return s;
       };
     }},
    {"list view",
     [](Control& p, int& heard, auto& act, auto& state) {
       auto* c = Make<ListView>(&p, "c");
       c->AddColumn({"n"});
       c->InsertItem({{"a"}});
       c->InsertItem({{"b"}});
       c->OnNotify = [&heard](const ListViewNotification&) { ++heard; };
       // Goes through the row click, the double click, the selection of several rows and the
       // column header, all of which report through OnNotify.
       act = [c] {
         c->UserClickRow(0);
         c->UserDblClickRow(1);
         c->UserSelectRows({0, 1});
         c->UserColumnClick(0);
       };
       // The state bits of both rows, so a selection that reaches either one is seen.
       state = [c] { return std::to_string(c->ItemState(0)) + std::to_string(c->ItemState(1)); };
     }},
    {"grid",
     [](Control& p, int& heard, auto& act, auto& state) {
       auto* c = Make<StringGrid>(&p, "c");
       c->SetSize(3, 3);
       // Row 0 and column 0 become fixed, which leaves (1, 1) as the first ordinary cell.
       c->SetFixed(1, 1);
       c->SetEditable(true);
       c->OnClick = [&heard] { ++heard; };
       // The bool lets a handler refuse the cell; it is left as it came, so the handler itself
       // blocks nothing.
       c->OnSelectCell = [&heard](int, int, bool&) { ++heard; };
       c->OnSetEditText = [&heard](int, int, const std::string&) { ++heard; };
       act = [c] {
         c->UserClickCell(2, 2);
         c->UserEditCell(1, 2, "7");
         c->UserTypeInCell(0, 0, "8");
       };
       // Reads the selected cell and two cell texts, so moving the selection and changing either
       // text can each be told apart.
       state = [c] {
         return std::to_string(c->Col()) + std::to_string(c->Row()) + c->Cell(1, 2) + c->Cell(1, 1);
       };
     }},
    {"page control",
     [](Control& p, int& heard, auto& act, auto& state) {
       auto* c = Make<PageControl>(&p, "c");
       // The sheets are children of the page control and not of `p`, so the page control remains
       // the only child there. They also enter `owned` after it and therefore end before it.
       c->AddPage(Make<TabSheet>(c, "s0"));
       c->AddPage(Make<TabSheet>(c, "s1"));
       c->OnChanging = [&heard](bool&) { ++heard; };
       c->OnChange = [&heard] { ++heard; };
       act = [c] { c->UserSelectPage(1); };
       state = [c] { return std::to_string(c->ActivePageIndex()); };
     }},
    {"tab control",
     [](Control& p, int& heard, auto& act, auto& state) {
       auto* c = Make<TabControl>(&p, "c");
       c->AddTab("a");
       c->AddTab("b");
       c->OnSelChanging = c->OnSelChange = [&heard] { ++heard; };
       act = [c] { c->UserSelectTab(1); };
       state = [c] { return std::to_string(c->CurSel()); };
     }},
    {"track bar",
     [](Control& p, int& heard, auto& act, auto& state) {
       auto* c = Make<TrackBar>(&p, "c");
       c->SetRange(0, 100);
       c->OnScroll = [&heard](TrackBarCode, int) { ++heard; };
       act = [c] { c->UserRelease(40); };
       state = [c] { return std::to_string(c->Position()); };
     }},
    {"up-down",
     [](Control& p, int& heard, auto& act, auto& state) {
       auto* c = Make<UpDown>(&p, "c");
       c->SetRange(0, 10);
       c->OnClick = [&heard] { ++heard; };
       act = [c] { c->UserArrow(UpDownButton::Up); };
       state = [c] { return std::to_string(c->Position()); };
     }},
    {"focus",
     [](Control& p, int& heard, auto& act, auto& state) {
       auto* c = Make<Edit>(&p, "c");
       c->OnEnter = [&heard](Control*) { ++heard; };
       act = [c] { c->UserFocus(); };
       state = [] { return std::string(); };
     }},
    {"menu item",
     [](Control& p, int& heard, auto& act, auto& state) {
       // The extra argument is passed on by Make to the constructor, which takes a caption here.
       auto* c = Make<MenuItem>(&p, "c", "&Open");
       c->OnClick = [&heard] { ++heard; };
       act = [c] { c->UserClick(); };
       state = [] { return std::string(); };
     }},
};

// The ways a control can be out of a person's reach, with None as the counterpart in which the
// action must work. Failure traces print the number, so "blocked 3" means ParentDisabled.
enum class Block { None, SelfDisabled, SelfHidden, ParentDisabled, ParentHidden, FormDisabled };

struct Outcome {
  int heard = 0;
  // Compares the text of `state` just before and just after the action.
  bool stateChanged = false;
  // True when any control of the form holds the focus afterwards; no case gives it to one
  // beforehand.
  bool focusMoved = false;
};

// Runs one case under one kind of block and reports what came of it. The control sits in `inner`,
// inside `panel`, inside the form, so blocking the panel or the form tests containers two and
// three levels up, not just the direct parent.
Outcome Act(const Case& c, Block block) {
  Form form("F", Toolkit::Vcl);
  auto* panel = Make<GroupBox>(&form, "panel");
  auto* inner = Make<GroupBox>(panel, "inner", Kind::Panel);
  // Has to outlive the controls, whose handlers refer to it; they are ended before this function
  // returns.
  int heard = 0;
  std::function<void()> act;
  std::function<std::string()> state;
  c.build(*inner, heard, act, state);
  Control* control = inner->Children().front();
  // Blocked only after the build, so the case can set up its items and selection on a control that
  // is within reach.
  switch (block) {
    case Block::None:
      break;
    case Block::SelfDisabled:
      control->SetEnabled(false);
      break;
    case Block::SelfHidden:
      control->SetVisible(false);
      break;
    case Block::ParentDisabled:
      panel->SetEnabled(false);
      break;
    case Block::ParentHidden:
      panel->SetVisible(false);
      break;
    case Block::FormDisabled:
      form.SetEnabled(false);
      break;
  }
  // Drops whatever the setup or the blocking itself raised, so that only the action is counted.
  heard = 0;
  // Taken after the block for the same reason: a change caused by disabling or hiding is not the
  // action's.
  const std::string before = state();
  act();
  // Read while the controls still exist, since `state` looks into them.
  Outcome outcome{heard, state() != before, form.FocusedControl() != nullptr};
  while (!owned.empty()) owned.pop_back();
  // Popping from the back has ended children before their containers and all of them before the
  // form, an order that vector::clear does not promise. The list is empty again for the next run.
  return outcome;
}

TEST(PersonReach, NoActionReachesAControlOutOfReach) {
  for (const Case& c : kCases) {
    // Every block except None, which the next test covers.
    for (Block block : {Block::SelfDisabled, Block::SelfHidden, Block::ParentDisabled,
                        Block::ParentHidden, Block::FormDisabled}) {
      SCOPED_TRACE(std::string(c.what) + " blocked " + std::to_string(static_cast<int>(block)));
      Outcome outcome = Act(c, block);
      EXPECT_EQ(outcome.heard, 0);
      EXPECT_FALSE(outcome.stateChanged);
      EXPECT_FALSE(outcome.focusMoved);
    }
  }
}

// Guards the test above: an action that never raised anything would pass there without proving a
// thing. Only a lower bound is checked, because some cases raise several events.
TEST(PersonReach, EveryActionReachesAControlWithinReach) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_GT(Act(c, Block::None).heard, 0);
  }
}

TEST(PersonReach, ListViewRowOutsideTheRowsIsNoClick) {
  Form form("F", Toolkit::Win32);
  ListView view(&form, "v");
  view.AddColumn({"n"});
  view.InsertItem({{"a"}});
  int heard = 0;
  view.OnNotify = [&heard](const ListViewNotification&) { ++heard; };
  // With a single row, 1 lies just past the end and -1 just before the start.
  view.UserClickRow(1);
  view.UserDblClickRow(-1);
  EXPECT_EQ(heard, 0);
  // No state bits set: row 0 was not selected in place of the missing row.
  EXPECT_EQ(view.ItemState(0), 0u);
}

}  // namespace
}  // namespace s9::ui
