#pragma once
// What a city's map button shows: the first character of the owner's
// ruler, or "空" for a city without owner.
#include <string>

#include "scenario/document/ScenarioTables.h"

namespace scenwright {

// The first character (two GBK bytes) of a name.
std::string FirstCharacter(const std::string& name);

// The owner rule for city c. A force whose ruler number is 800 or more
// shows the no-officer record's "无".
std::string CityButtonMark(const ScenarioTables& tables, int city);

}  // namespace scenwright
