#include "save/pages/forces/AttitudeText.h"

#include "common/Format.h"

namespace savewright {
namespace {

struct AttitudeBand {
  int from;
  const char* word;
};

// Highest band first; each starts at its value.
constexpr AttitudeBand kBands[] = {
    {80, "信赖"}, {60, "好意"}, {40, "中立"}, {20, "不和"}, {0, "险恶"},
};

}  // namespace

std::string_view AttitudeWord(int value) {
  for (const AttitudeBand& band : kBands)
    if (value >= band.from) return band.word;
  return kBands[std::size(kBands) - 1].word;
}

std::string AttitudeText(int value) {
  return s9::Format("[%s] %d", std::string(AttitudeWord(value)).c_str(), value);
}

std::string AttitudeLine(std::string_view name, int value) {
  return s9::Format("%-12s\t%s", std::string(name).c_str(), AttitudeText(value).c_str());
}

}  // namespace savewright
