#include "save/pages/forces/AttitudeText.h"

#include "common/Gbk.h"

namespace savewright {
namespace {

// The name's column, in GBK bytes.
constexpr std::size_t kNameWidth = 12;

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

// Written piece by piece rather than through Format: the diplomacy list
// rewrites a line per force whenever a force is shown.
std::string AttitudeText(int value) {
  std::string text = "[";
  text += AttitudeWord(value);
  text += "] ";
  text += std::to_string(value);
  return text;
}

std::string AttitudeLine(std::string_view name, int value) {
  // The name is padded as a C string, which ends at a zero byte.
  std::string line = s9::PadToWidth(name.substr(0, name.find('\0')), kNameWidth);
  line += '\t';
  line += AttitudeText(value);
  return line;
}

}  // namespace savewright
