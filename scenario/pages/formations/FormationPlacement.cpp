// The formations page's placement on the nine cells and its attack view.
#include <cmath>
#include <numbers>

#include "scenario/pages/MainForm.h"
#include "scenario/pages/formations/FormationsPage.h"

namespace scenwright {
namespace {

constexpr int kSlots = fields::formation::kSlot.count;
constexpr int kEmptySlot = 0xFF;

// The attack view's centre in the paint box.
constexpr int kViewCentre = 37;

}  // namespace

void FormationsPage::ReleaseAllCells() {
  for (s9::ui::SpeedButton* cell : CellButtons()) cell->SetDown(false);
}

// The button has already toggled its own state when this runs.
void FormationsPage::CellButtonClick(int cell) {
  if (currentFormationRow_ == 0) return;
  s9::ui::SpeedButton& button = *CellButtons()[cell];
  if (formationCursor_ == kSlots) {
    // A click on a full placement starts a new one with this cell.
    ReleaseAllCells();
    formationCursor_ = 0;
    button.SetDown(true);
  }
  if (button.Down()) {
    const int slot = ++formationCursor_;
    const ScenFormation formation = RowFormation(currentFormationRow_);
    formation.SetSlot(slot - 1, cell);
    for (int later = slot + 1; later <= kSlots; ++later) formation.SetSlot(later - 1, kEmptySlot);
  } else {
    // The slots keep the released cell's number until it is overwritten.
    --formationCursor_;
  }
}

void FormationsPage::StoreView(s9::ui::UpDown& upDown, FormationSetter set) {
  if (currentFormationRow_ == 0) {
    upDown.SetPosition(0);
    return;
  }
  (RowFormation(currentFormationRow_).*set)(upDown.Position());
}

void FormationsPage::UpDownZhX1Click() {
  StoreView(UpDownZhX1, &ScenFormation::SetViewDistance);
}

void FormationsPage::UpDownZhX2Click() {
  StoreView(UpDownZhX2, &ScenFormation::SetViewRange);
}

void FormationsPage::UpDownZhX1Changing() {
  PaintBoxZhX.Invalidate();
}

void FormationsPage::UpDownZhX2Changing() {
  PaintBoxZhX.Invalidate();
}

// A sector of the circle of radius 4 x distance, centred on straight up and
// opening range x 45 degrees in all; range 8 is the whole circle.
void FormationsPage::PaintBoxZhXPaint(s9::ui::Canvas& canvas) {
  const int r = 4 * UpDownZhX1.Position();
  const int m = UpDownZhX2.Position();
  if (m == 0 || r == 0 || currentFormationRow_ == 0) return;
  const double a = m * std::numbers::pi / 8;
  const int s = static_cast<int>(std::lround(2000 * std::sin(a)));
  const int c = static_cast<int>(std::lround(2000 * std::cos(a)));
  canvas.Pie(kViewCentre - r, kViewCentre - r, kViewCentre + r, kViewCentre + r, kViewCentre + s,
             kViewCentre - c, kViewCentre - s, kViewCentre - c);
}

}  // namespace scenwright
