// The forces page's actions that reach beyond the force record: choosing
// the ruler, moving cities, deleting a force, full loyalty and handing the
// districts to their city's owner.
#include <algorithm>

#include "scenario/pages/MainForm.h"
#include "scenario/pages/cities/CitiesPage.h"
#include "scenario/pages/districts/DistrictsPage.h"
#include "scenario/pages/forces/ForceItems.h"
#include "scenario/pages/forces/ForcesPage.h"
#include "scenario/pages/forces/ForcesTexts.h"
#include "scenario/pages/map/CityButtonMark.h"
#include "scenario/pages/map/ForceColourTable.h"
#include "scenario/pages/map/MapPage.h"
#include "scenario/pages/officers/OfficersPage.h"

namespace scenwright {
namespace {

constexpr std::uint8_t kRulerStatus = 0;    // 君主
constexpr std::uint8_t kServingStatus = 3;  // 一般
constexpr std::uint8_t kFullLoyalty = 120;
constexpr std::uint16_t kNone = 0xFFFF;
constexpr std::uint8_t kNoOwner = 255;

}  // namespace

void ForcesPage::ListBoxSLJZClick() {
  if (!ListBoxSLJZ.Focused() || !CanEdit()) return;
  const int o = ListBoxSLJZ.ItemIndex();
  if (o < 0 || o > kNoOfficer) return;
  ScenarioTables& tables = form_.Tables();
  ScenarioDocument& doc = form_.Document();
  // A ruler already (of this force or another), and the no-officer row,
  // whose record has status 0, cannot be chosen. The list goes back to
  // the force's own ruler, so it never shows one the force does not have.
  if (tables.OfficerIndex[o].status == kRulerStatus) {
    SelectRulerRow();
    return;
  }
  const int previous = Shown().ruler;
  // The document's status bytes follow, so the file agrees with the pages.
  tables.OfficerIndex[o].status = kRulerStatus;
  doc.Officer(o).SetStatus(kRulerStatus);
  if (previous < kNoOfficer) {
    tables.OfficerIndex[previous].status = kServingStatus;
    doc.Officer(previous).SetStatus(kServingStatus);
  }
  Shown().ruler = static_cast<std::uint16_t>(o);
  ShownForce().SetRuler(static_cast<std::uint16_t>(o));

  const std::string row = OfficerRowText(tables.OfficerIndex[o].name);
  ListBoxSL.SetItem(shown_, row);
  ListBoxSLWJ.SetItem(shown_, row + " " + " --" + "  " + AllianceLabel(Shown().alliance));
  CopyForceRowToOwnerCombos(shown_);
  const std::string mark = FirstCharacter(tables.OfficerIndex[o].name);
  for (int c = 0; c < kCityCount; ++c)
    if (tables.CityIndex[c].owner == shown_) form_.Map().SetCityButtonText(c, mark);
}

void ForcesPage::ListBoxSLCSClick() {
  if (!ListBoxSLCS.Focused() || !CanEdit()) return;
  const int c = ListBoxSLCS.ItemIndex();
  if (c < 0 || c >= kCityCount) return;
  ScenarioTables& tables = form_.Tables();
  // A city that holds any force's ruler keeps its owner.
  for (const ForceRecord& force : tables.ForceIndex) {
    if (force.ruler < kNoOfficer && tables.OfficerIndex[force.ruler].location == c) {
      form_.ShowMessage(kRulerCityText);
      // The click selected the row alone; the list goes back to the truth.
      SelectOwnedCities();
      return;
    }
  }
  CityRecord& city = tables.CityIndex[c];
  const ScenCity cityRecord = form_.Document().City(c);
  if (city.owner == shown_) {
    city.owner = kNoOwner;
    cityRecord.SetOwner(kNone);
  } else {
    city.owner = static_cast<std::uint8_t>(shown_);
    cityRecord.SetOwner(static_cast<std::uint16_t>(shown_));
  }
  // The force's cities show its ruler in its colour; a city that just
  // left keeps its button as it was.
  const int ruler = std::min<int>(Shown().ruler, kNoOfficer);
  const std::string mark = FirstCharacter(tables.OfficerIndex[ruler].name);
  for (int other = 0; other < kCityCount; ++other) {
    const bool owned = tables.CityIndex[other].owner == shown_;
    ListBoxSLCS.SetSelected(other, owned);
    if (owned) form_.Map().SetCityButton(other, mark, ForceColour(shown_));
  }
  form_.Cities().FormatCityLine(c);
  // The officers' force column follows the owners of their places.
  OfficersPage& officers = form_.Officers();
  for (int row = 0; row < kOfficerCount; ++row) officers.FormatOfficerLine(row);
}

void ForcesPage::ListBoxSLDblClick() {
  const int f = ListBoxSL.ItemIndex();
  if (f < 0 || f >= kForceCount || !form_.Document().Usable()) return;
  // Only the ruler goes: gold, cities, officers and their statuses stay.
  form_.Tables().ForceIndex[f].ruler = kNone;
  form_.Document().Force(f).SetRuler(kNone);
  ListBoxSL.SetItem(f, kNoForceRow);
  CopyForceRowToOwnerCombos(f);
  ListBoxSLClick();
}

void ForcesPage::SpdBtnSLZCQMClick() {
  if (!CanEdit()) return;
  ScenarioTables& tables = form_.Tables();
  // The force an officer serves is the owner of his place when the officers
  // were last filled, whatever his status; and full means 120.
  for (int o = 0; o < kOfficerCount; ++o) {
    OfficerRecord& officer = tables.OfficerIndex[o];
    if (officer.force != shown_) continue;
    officer.loyalty[shown_] = kFullLoyalty;
    form_.Document().Officer(o).SetLoyalty(shown_, kFullLoyalty);
  }
}

void ForcesPage::SpdBtnSLZYQJClick() {
  if (!CanEdit()) return;
  ScenarioTables& tables = form_.Tables();
  DistrictsPage& districts = form_.Districts();
  for (int c = 0; c < kCityCount; ++c) {
    if (tables.CityIndex[c].owner != shown_) continue;
    for (int d = 0; d < kDistrictCount; ++d) {
      DistrictRecord& district = tables.DistrictIndex[d];
      if (district.city != c) continue;
      district.owner = static_cast<std::uint8_t>(shown_);
      // Written as the districts page's own owner control writes it, so
      // the change survives saving.
      form_.Document().District(d).SetOwner(static_cast<std::uint16_t>(shown_));
      districts.FormatDistrictLine(d);
    }
  }
}

}  // namespace scenwright
