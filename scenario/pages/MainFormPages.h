/*
 * Gives the main window one way to run the same step on every page. The body stands in a header
 * because each file that calls it instantiates it with its own callable, and it needs the complete
 * type of each page.
 */
#pragma once
// Every page of the main window, for the window's own files.
#include "scenario/pages/MainForm.h"
#include "scenario/pages/buildings/BuildingsPage.h"
#include "scenario/pages/cities/CitiesPage.h"
#include "scenario/pages/districts/DistrictsPage.h"
#include "scenario/pages/forces/ForcesPage.h"
#include "scenario/pages/formations/FormationsPage.h"
#include "scenario/pages/map/MapPage.h"
#include "scenario/pages/officers/OfficersPage.h"
#include "scenario/pages/rulerranks/RulerRanksPage.h"
#include "scenario/pages/settings/SettingsPage.h"
#include "scenario/pages/tactics/TacticsPage.h"
#include "scenario/pages/titles/TitlesPage.h"
#include "scenario/pages/treasures/TreasuresPage.h"

namespace scenwright {

// In tab order.
template <typename F>
void TForm1::ForEachPage(F f) {
  // The pages have different types, so f must be generic, and a method it calls must exist on all
  // twelve or the build fails. The pointers are not checked: the pages must have been created
  // first.
  f(*tactics_);
  f(*formations_);
  f(*buildings_);
  f(*titles_);
  f(*rulerRanks_);
  f(*forces_);
  f(*officers_);
  f(*cities_);
  f(*districts_);
  f(*map_);
  f(*treasures_);
  f(*settings_);
}

}  // namespace scenwright
