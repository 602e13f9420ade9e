/*
 * Builds the main window and hands it the function that fills its host with pages, all of them
 * built on the host's one shared context.
 */
#include "save/pages/SavePages.h"

#include "save/pages/cities/CitiesPage.h"
#include "save/pages/districts/DistrictsPage.h"
#include "save/pages/forces/ForcesPage.h"
#include "save/pages/officers/OfficersPage.h"
#include "save/pages/treasures/TreasuresPage.h"
#include "save/pages/units/UnitsPage.h"

namespace savewright {

void AddSavePages(PageHost& host) {
  PageContext& context = host.Context();
  host.AddPage("势力情报", std::make_unique<ForcesPage>(context));
  auto& officers =
      static_cast<OfficersPage&>(host.AddPage("武将情报", std::make_unique<OfficersPage>(context)));
  // The viewer callback holds a reference to the officers page, not the page itself, so that page
  // must live for as long as the callback can be called.
  host.SetTrainingViewer([&officers] { officers.ShowTrainingViewer(); });
  host.AddPage("城市情报", std::make_unique<CitiesPage>(context));
  host.AddPage("地域情报", std::make_unique<DistrictsPage>(context));
  host.AddPage("部队情报", std::make_unique<UnitsPage>(context));
  host.AddPage("宝物情报", std::make_unique<TreasuresPage>(context));
}

std::unique_ptr<MainWindow> CreateSavewright(s9::ui::DesktopServices& services) {
  return std::make_unique<MainWindow>(services, AddSavePages);
}

}  // namespace savewright
