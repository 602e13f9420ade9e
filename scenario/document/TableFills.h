#pragma once
// What the page fills copy from the document into the shared tables. The
// pages call these, so the tables are right whether or not a page's own
// controls exist yet.
#include <cstdint>

#include "scenario/document/ScenarioDocument.h"
#include "scenario/document/ScenarioTables.h"

namespace scenwright {

// FormCreate's share: officer, city and district names, and the sentinel.
void LoadCatalogueNames(ScenarioTables& tables);

void FillForceIndex(const ScenarioDocument& doc, ScenarioTables& tables);
void FillCityIndex(const ScenarioDocument& doc, ScenarioTables& tables);
void FillDistrictIndex(const ScenarioDocument& doc, ScenarioTables& tables);
// Reads CityIndex and DistrictIndex for each officer's force: fill those first.
void FillOfficerIndex(const ScenarioDocument& doc, ScenarioTables& tables);
void FillTreasureIndex(const ScenarioDocument& doc, ScenarioTables& tables);

// The owner force of a location as the tables hold it now: 0..49, or 255
// for no owner and for a location outside 0..186.
std::uint8_t LocationOwner(const ScenarioTables& tables, int location);

// Rewrites header bytes 52..101 from CityIndex and ForceIndex: a city with
// no owner gets 0xFF, one whose owner has a ruler gets the owner, and one
// whose owner has no ruler keeps its byte.
void SyncCityOwners(ScenarioDocument& doc, const ScenarioTables& tables);

}  // namespace scenwright
