#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "save/document/OfficerDisplayName.h"
#include "save/document/SaveArea.h"
#include "save/document/SaveDocument.h"
#include "save/pages/officers/OfficerRow.h"
#include "save/shell/ActiveForceList.h"
#include "tools/fixtures/SaveFileBuilder.h"

namespace savewright {
namespace {

int Records(const SaveDocument& document, SaveArea area) {
  int n = 0;
  try {
    while (n < ShapeOf(area).recordCount) {
      std::as_const(document).Record(area, n);
      ++n;
    }
  } catch (const std::out_of_range&) {
  }
  return n;
}

// A game of random bytes, its force list and officer names made as the page
// host makes them before the pages fill.
struct Game {
  SaveDocument document;
  ActiveForceList forces;
  OfficerNameList names;

  // A save of random bytes; or, `keeping` the records of the last, which
  // a save of the other variant has room for.
  void Load(SaveVariant variant, std::mt19937& random, bool keeping = false) {
    SaveDocument next;
    ASSERT_TRUE(next.LoadFromBytes(fixtures::BlankSaveFile(variant), "random.S9"));
    for (const SaveArea area : {SaveArea::Districts, SaveArea::Cities, SaveArea::Forces,
                                SaveArea::Officers, SaveArea::Units, SaveArea::NewOfficers}) {
      for (int n = 0; n < ShapeOf(area).recordCount; ++n) {
        s9::ByteSpan to;
        try {
          to = next.Record(area, n);
        } catch (const std::out_of_range&) {
          break;  // the area's records in this variant end here
        }
        for (std::uint8_t& byte : to) byte = static_cast<std::uint8_t>(random());
        if (keeping && n < Records(document, area)) {
          const s9::ConstByteSpan from = std::as_const(document).Record(area, n);
          std::copy(from.begin(), from.end(), to.begin());
        }
      }
    }
    document = std::move(next);
    if (keeping) {
      Refresh();
      return;
    }
    // Forces with rulers, so that they are listed under their rulers' names.
    for (int force = 0; force < SaveForce::kForceCount; ++force)
      document.Force(force).SetRuler(random() % document.OfficerCount());
    Refresh();
  }
  void Refresh() {
    forces.Rebuild(document);
    names.Update(document);
  }
  void Scribble(SaveArea area, int record, std::mt19937& random) {
    for (std::uint8_t& byte : document.Record(area, record))
      if (random() % 4 == 0) byte = static_cast<std::uint8_t>(random());
  }
};

// Every officer's line into rows whose storage held other officers' lines,
// as a refill after a sort finds them, each checked against a line made afresh.
// A fill may leave officers out (empty slots): every third one when `some`.
void FillAndCheck(Game& game, OfficerLineCache& cache, std::vector<std::vector<std::string>>& rows,
                  std::mt19937& random, bool some = false) {
  const int count = game.document.OfficerCount();
  rows.resize(count);
  std::shuffle(rows.begin(), rows.end(), random);
  cache.Update(game.document, game.forces, game.names.Names());
  for (int officer = 0; officer < count; ++officer) {
    if (some && officer % 3 != 0) continue;
    cache.Write(game.document, game.forces, officer, game.names.Names(), rows[officer]);
    const OfficerCells fresh = OfficerRowCells(game.document, game.forces, officer);
    ASSERT_EQ(rows[officer], std::vector<std::string>(fresh.begin(), fresh.end()))
        << "officer " << officer;
  }
}

TEST(OfficerLineCache, EveryRefilledLineIsTheLineMadeAfresh) {
  std::mt19937 random(24);
  Game game;
  OfficerLineCache cache;
  std::vector<std::vector<std::string>> rows;
  // The same records in a save of the other variant too, where numbers
  // 800-849 name no officer.
  const std::pair<SaveVariant, bool> loads[] = {
      {SaveVariant::Base, false},    {SaveVariant::Extended, false}, {SaveVariant::Base, true},
      {SaveVariant::Extended, true}, {SaveVariant::Base, false},
  };
  for (const auto& [variant, keeping] : loads) {
    game.Load(variant, random, keeping);
    FillAndCheck(game, cache, rows, random);
    for (int round = 0; round < 6; ++round) {
      SaveDocument& d = game.document;
      const int count = d.OfficerCount();
      const auto any = [&](int n) { return static_cast<int>(random() % n); };
      // Fields of a few officers.
      for (int k = 0; k < 5; ++k) game.Scribble(SaveArea::Officers, any(count), random);
      const int officer = any(kFirstNewOfficer);
      d.Officer(officer).SetLeadership(random() % 256);
      d.Officer(officer).SetStatus(random() % 16);
      // A new officer's name, that another officer's parent and clan head name.
      const int renamed = any(100);
      const int child = 3 * any(kFirstNewOfficer / 3) + 1;  // left out of the fill below
      d.Officer(child).SetParent(kFirstNewOfficer + renamed);
      d.Officer(child).SetFamily(kFirstNewOfficer + (renamed + 1) % 100);
      FillAndCheck(game, cache, rows, random);
      game.Scribble(SaveArea::NewOfficers, renamed, random);
      game.Scribble(SaveArea::NewOfficers, (renamed + 1) % 100, random);
      game.Refresh();
      FillAndCheck(game, cache, rows, random, true);
      // The city, district and unit officers are in, unchanged themselves:
      // their owners and the unit's single-officer flag.
      const int city = any(50), district = any(137), unit = any(800);
      d.Officer(any(count)).SetPlace(city);
      d.Officer(any(count)).SetPlace(kFirstDistrictPlace + district);
      d.Officer(any(count)).SetPlace(kFirstUnitPlace + unit);
      FillAndCheck(game, cache, rows, random);
      d.Unit(unit).SetSingleOfficer(!d.Unit(unit).SingleOfficer());
      FillAndCheck(game, cache, rows, random);
      d.City(city).SetOwner(any(SaveForce::kForceCount));
      d.District(district).SetOwner(any(SaveForce::kForceCount + 5));
      d.Unit(unit).SetOwner(any(SaveForce::kForceCount));
      // A force's ruler, whose name names the force.
      d.Force(any(SaveForce::kForceCount)).SetRuler(kFirstNewOfficer + renamed);
      d.Force(any(SaveForce::kForceCount)).SetRuler(any(count));
      game.Refresh();
      FillAndCheck(game, cache, rows, random);
      // Nothing changed.
      FillAndCheck(game, cache, rows, random);
      d.Officer(any(kFirstSoldier)).SetParent(kFirstSoldier + any(50));
      d.Officer(any(kFirstSoldier)).SetFamily(kFirstSoldier + any(50));
    }
  }
}

}  // namespace
}  // namespace savewright
