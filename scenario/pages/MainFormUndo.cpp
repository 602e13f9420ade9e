// Undo and redo of the main window. Every person action is one step: the
// window keeps the buffer as it was when the action started and, when it
// ends, what changed. Undo and redo put bytes back and then refill every page
// from the buffer, as a reload does, showing again what each page showed.
#include <algorithm>

#include "scenario/pages/MainFormPages.h"

namespace scenwright {

namespace {

struct ListState {
  int index = -1;
  int top = 0;
};

ListState Capture(const s9::ui::ListBox& list) {
  return {list.ItemIndex(), list.TopIndex()};
}

// Selects the row again (in code, which raises nothing) and runs the list's
// own click handler, as the person's click did. False when the row is gone.
template <typename Handler>
bool Restore(s9::ui::ListBox& list, const ListState& state, Handler handler) {
  if (state.index < 0 || state.index >= list.Count()) return false;
  list.SetItemIndex(state.index);
  list.SetTopIndex(state.top);
  handler();
  return true;
}

}  // namespace

// What the person had chosen on each page; the editors follow from it.
struct TForm1::PageViews {
  int activePage = 0;
  ListState tactic, building, title;
  int formationRow = 0, formationCol = 0;
  bool rulerRankChosen = false;
  ListState force, forceDiplomacy;
  int officer = -1;
  int officerTop = 0;
  std::vector<int> officerOrder;
  ListState officerLoyalty;
  ListState city, district, treasure;
};

void TForm1::BeginPersonAction() {
  history_.BeginAction(document_.Buffer());
}

void TForm1::EndPersonAction(const s9::ui::Control* typedInto) {
  history_.EndAction(document_.Buffer(), typedInto);
  UpdateEditMenu();
}

void TForm1::UpdateEditMenu() {
  Undo1.SetEnabled(history_.CanUndo());
  Redo1.SetEnabled(history_.CanRedo());
}

void TForm1::ForgetHistory() {
  history_.Clear();
  history_.Rebase(document_.Buffer());
  UpdateEditMenu();
}

void TForm1::Undo1Click() {
  if (!document_.Usable() || !history_.Undo(document_.MutableBuffer())) return;
  RefillAfterUndo();
}

void TForm1::Redo1Click() {
  if (!document_.Usable() || !history_.Redo(document_.MutableBuffer())) return;
  RefillAfterUndo();
}

TForm1::PageViews TForm1::CaptureViews() const {
  PageViews v;
  v.activePage = PageControl1.ActivePageIndex();
  v.tactic = Capture(tactics_->ListBoxBF);
  v.building = Capture(buildings_->ListBoxJZ);
  v.title = Capture(titles_->ListBoxGW);
  // Halfway through entering a placement there is nothing whole to show.
  if (formations_->FormationCursor() == 5) v.formationRow = formations_->CurrentFormationRow();
  v.formationCol = formations_->StringGridZhX1.Col();
  v.rulerRankChosen = rulerRanks_->SpdBtnGSav.Enabled();
  v.force = Capture(forces_->ListBoxSL);
  if (forces_->SpinEditSLYH.Enabled()) v.forceDiplomacy = Capture(forces_->ListBoxSLWJ);
  v.officer = officers_->ShownOfficer();
  v.officerOrder = officers_->RowOrder();
  v.officerTop = officers_->ListBoxWJ.TopIndex();
  if (officers_->SeWJLoyalty.Enabled()) v.officerLoyalty = Capture(officers_->ListBoxWJLoyalty);
  v.city = Capture(cities_->ListBoxCS);
  v.district = Capture(districts_->ListBoxDY);
  v.treasure = Capture(treasures_->ListBoxBW);
  return v;
}

void TForm1::RestoreViews(const PageViews& v) {
  Restore(tactics_->ListBoxBF, v.tactic, [this] { tactics_->ListBoxBFClick(); });
  Restore(buildings_->ListBoxJZ, v.building, [this] { buildings_->ListBoxJZClick(); });
  Restore(titles_->ListBoxGW, v.title, [this] { titles_->ListBoxGWClick(); });
  if (v.formationRow > 0) formations_->StringGridZhX1.SelectCell(v.formationCol, v.formationRow);
  if (v.rulerRankChosen) rulerRanks_->StringGridGClick();
  if (Restore(forces_->ListBoxSL, v.force, [this] { forces_->ListBoxSLClick(); }))
    Restore(forces_->ListBoxSLWJ, v.forceDiplomacy, [this] { forces_->ListBoxSLWJClick(); });
  // The fill puts the officer list in loading order; the person's sort
  // comes back, and the officer is found by number.
  officers_->RestoreRowOrder(v.officerOrder);
  if (v.officer >= 0 && officers_->RowOfOfficer(v.officer) >= 0) {
    officers_->ListBoxWJ.SetItemIndex(officers_->RowOfOfficer(v.officer));
    officers_->ListBoxWJClick();
    officers_->ListBoxWJ.SetTopIndex(v.officerTop);
    Restore(officers_->ListBoxWJLoyalty, v.officerLoyalty,
            [this] { officers_->ListBoxWJLoyaltyClick(); });
  }
  Restore(cities_->ListBoxCS, v.city, [this] { cities_->ListBoxCSClick(); });
  Restore(districts_->ListBoxDY, v.district, [this] { districts_->ListBoxDYClick(); });
  Restore(treasures_->ListBoxBW, v.treasure, [this] { treasures_->ListBoxBWClick(); });
  ShowPage(v.activePage);
}

void TForm1::RefillAfterUndo() {
  const PageViews views = CaptureViews();
  RunFills();
  ForEachPage([](auto& page) { page.ResetAfterReload(); });
  RestoreViews(views);
  // Showing the pages again writes nothing the person did.
  history_.Rebase(document_.Buffer());
}

}  // namespace scenwright
