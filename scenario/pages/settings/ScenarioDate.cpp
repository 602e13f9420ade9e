/*
 * Splits the day count by integer division: 21625 days give year 190, month 1 and, with 25 days
 * left, period 3.
 */
#include "scenario/pages/settings/ScenarioDate.h"

#include "common/Format.h"
#include "scenario/pages/settings/SettingsTexts.h"

namespace scenwright {

std::string ScenarioDateText(unsigned days) {
  const unsigned year = 130 + days / 360;
  const unsigned month = days % 360 / 30 + 1;
  const unsigned period = days % 30 / 10 + 1;
  return s9::Format(kScenarioDateFormat, year, month, period);
}

}  // namespace scenwright
