#include "scenario/pages/map/MapPage.h"

#include "scenario/document/TableFills.h"
#include "scenario/pages/MainForm.h"

namespace scenwright {

MapPage::MapPage(TForm1& form, s9::ui::TabSheet& sheet) : form_(form), sheet_(sheet) {}

void MapPage::Create() {}

void MapPage::BuildMapButtons() {}

void MapPage::ClearForOpen() {}
void MapPage::EnableAfterOpen() {}
void MapPage::ResetAfterReload() {}
void MapPage::DisableAll() {}

}  // namespace scenwright
