#pragma once
// The calendar date of a scenario start date stored as a day count from the
// first day of year 130, in 360-day years of twelve 30-day months, each of
// three ten-day periods (旬).
#include <string>

namespace scenwright {

// "公元 190年   1月   3旬": year, month and period each right-aligned in
// three columns.
std::string ScenarioDateText(unsigned days);

}  // namespace scenwright
