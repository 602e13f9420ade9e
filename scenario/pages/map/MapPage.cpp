/*
 * Draws the map page: a picture, one button for each city and a single-row grid of figures.
 * BuildMapButtons reads the document's tables and creates the buttons, whose handlers carry their
 * city number to onBCM for the figures or to BcClick for the cities page. Other pages can change a
 * button's text and colour through the setters, which do nothing while no buttons exist.
 */
#include "scenario/pages/map/MapPage.h"

#include "common/Format.h"
#include "scenario/pages/MainForm.h"
#include "scenario/pages/cities/CitiesPage.h"
#include "scenario/pages/map/CityButtonMark.h"
#include "scenario/pages/map/ForceColourTable.h"
#include "scenario/pages/map/MapLayout.h"
#include "scenario/pages/map/MapPicture.h"

namespace scenwright {
namespace {

constexpr int kCitiesPage = 7;

// Joins a value and its limit for one grid cell, so 300 and 500 give "300/500".
std::string CurrentAndLimit(unsigned current, unsigned limit) {
  return s9::Format("%u/%u", current, limit);
}

}  // namespace

// The header declares form_ and sheet_ ahead of the controls because the controls' initializers
// already use sheet_.
MapPage::MapPage(TForm1& form, s9::ui::TabSheet& sheet) : form_(form), sheet_(sheet) {
  layout::ApplyControlLayout(sheet_, layout::MapControls());
  JpgImage2.SetPictureSource(MapPicture);
  StringGridMap.SetSize(layout::kMapGridColumns, 1);
  StringGridMap.SetFixed(0, 0);
  StringGridMap.SetEditable(false);
  for (int col = 0; col < layout::kMapGridColumns; ++col)
    StringGridMap.SetColWidth(col, layout::kMapGridColumnWidths[col]);
  // The label and the grid stay off until StartDrawingGrid is called.
  Label36.SetEnabled(false);
  StringGridMap.SetEnabled(false);
}

void MapPage::Create() {}
void MapPage::ClearForOpen() {}
void MapPage::EnableAfterOpen() {}
void MapPage::ResetAfterReload() {}

void MapPage::DisableAll() {
  // Nothing left to point at: the buttons belong to a document that is gone.
  buttons_.clear();
}

void MapPage::StartDrawingGrid() {
  Label36.SetEnabled(true);
  StringGridMap.SetEnabled(true);
}

void MapPage::BuildMapButtons() {
  const ScenarioTables& tables = form_.Tables();
  JpgImage2.SetVisible(true);
  // Dropping the old buttons first keeps the index in buttons_ equal to the city number when the
  // map is built again.
  buttons_.clear();
  for (int c = 0; c < kCityCount; ++c) {
    auto button = std::make_unique<s9::ui::SpeedButton>(&sheet_, "MapButton" + std::to_string(c));
    const layout::MapPoint at = layout::kCityButtonPositions[c];
    // Table positions count from the picture's corner, so a city at (100, 50) lands at (113, 63)
    // on the sheet.
    button->SetBounds({at.x + layout::kMapOrigin.x, at.y + layout::kMapOrigin.y,
                       layout::kCityButtonSize, layout::kCityButtonSize});
    button->SetFont(
        {"", layout::kCityButtonFontPixels, true, ForceColour(tables.CityIndex[c].owner)});
    button->SetText(CityButtonMark(tables, c));
    // The city number is captured by value because the loop variable is gone when the handler
    // runs.
    button->OnMouseMove = [this, c] { onBCM(c); };
    button->OnClick = [this, c] { BcClick(c); };
    buttons_.push_back(std::move(button));
  }
}

void MapPage::onBCM(int city) {
  if (city < 0 || city >= kCityCount) return;
  const CityRecord& c = form_.Tables().CityIndex[city];
  // The order matches the grid's columns, and there must be at least kMapGridColumns texts, since
  // the loop below reads that many.
  const std::string cells[] = {
      c.name,
      s9::Format("%u", c.population),
      s9::Format("%u", c.conscripts),
      s9::Format("%u", c.troops),
      CurrentAndLimit(c.income, c.incomeLimit),
      CurrentAndLimit(c.harvest, c.harvestLimit),
      CurrentAndLimit(c.durability, c.durabilityLimit),
  };
  for (int col = 0; col < layout::kMapGridColumns; ++col) StringGridMap.SetCell(col, 0, cells[col]);
}

void MapPage::BcClick(int city) {
  if (city < 0 || city >= kCityCount) return;
  form_.ShowPage(kCitiesPage);
  CitiesPage& cities = form_.Cities();
  // The cities list may hold fewer rows than there are cities. The page is then shown with its
  // selection left alone.
  if (city >= cities.ListBoxCS.Count()) return;
  cities.ListBoxCS.SetItemIndex(city);
  // The click handler is called directly so that the cities page responds to the row just set.
  cities.ListBoxCSClick();
}

// Checks against the buttons that exist, not against kCityCount, so the result is null before the
// first build and after DisableAll.
s9::ui::SpeedButton* MapPage::CityButton(int city) {
  if (city < 0 || city >= CityButtonCount()) return nullptr;
  return buttons_[city].get();
}

void MapPage::SetCityButton(int city, const std::string& text, s9::ui::Color colour) {
  s9::ui::SpeedButton* button = CityButton(city);
  if (!button) return;
  button->SetText(text);
  button->SetFontColor(colour);
}

// Leaves the colour alone, which suits a new mark under the same owner.
void MapPage::SetCityButtonText(int city, const std::string& text) {
  if (s9::ui::SpeedButton* button = CityButton(city)) button->SetText(text);
}

}  // namespace scenwright
