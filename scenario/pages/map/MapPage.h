#pragma once
// The map page (tab 地图): the map picture with one button per city, each
// showing its owner's mark in the owner's colour. Pointing at a button
// shows the city's figures under the map; clicking it opens the city on
// the cities page. The page writes nothing.
#include <memory>
#include <string>
#include <vector>

#include "common/ui/Controls.h"

namespace scenwright {

class TForm1;

class MapPage {
 private:
  TForm1& form_;
  s9::ui::TabSheet& sheet_;

 public:
  MapPage(TForm1& form, s9::ui::TabSheet& sheet);

  // The window's hooks.
  void Create();
  void BuildMapButtons();
  void ClearForOpen();
  void EnableAfterOpen();
  void ResetAfterReload();
  void DisableAll();

  // The first city fill: the heading and the grid come alive.
  void StartDrawingGrid();
  void onBCM(int city);
  void BcClick(int city);

  // City c's button (named MapButtonC), or nullptr before the buttons exist.
  s9::ui::SpeedButton* CityButton(int city);
  int CityButtonCount() const { return static_cast<int>(buttons_.size()); }
  // The forces page's recolouring of the cities it moves.
  void SetCityButton(int city, const std::string& text, s9::ui::Color colour);
  void SetCityButtonText(int city, const std::string& text);

  s9::ui::Image JpgImage2{&sheet_, "JpgImage2"};
  s9::ui::Label Label36{&sheet_, "Label36"};
  s9::ui::StringGrid StringGridMap{&sheet_, "StringGridMap"};

 private:
  std::vector<std::unique_ptr<s9::ui::SpeedButton>> buttons_;
};

}  // namespace scenwright
