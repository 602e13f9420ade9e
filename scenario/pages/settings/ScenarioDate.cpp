#include "scenario/pages/settings/ScenarioDate.h"

#include "common/Format.h"

namespace scenwright {

std::string ScenarioDateText(unsigned days) {
  const unsigned year = 130 + days / 360;
  const unsigned month = days % 360 / 30 + 1;
  const unsigned period = days % 30 / 10 + 1;
  return s9::Format("公元 %3u年 %3u月 %3u旬", year, month, period);
}

}  // namespace scenwright
