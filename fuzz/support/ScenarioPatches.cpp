#include "fuzz/support/ScenarioPatches.h"

#include <array>
#include <utility>

#include "scenario/document/ScenarioFields.h"
#include "scenario/document/ScenarioLayout.h"

namespace fuzz {
namespace {

using namespace scenwright;

constexpr std::pair<std::size_t, std::size_t> Span(const BlockLayout& block) {
  return {block.first, block.size * static_cast<std::size_t>(block.count)};
}

// Where the pages read: the header fields and every block, as [first, size).
constexpr std::array<std::pair<std::size_t, std::size_t>, 11> kReadRanges = {{
    {fields::header::kDefaultScenario.offset, 102 - fields::header::kDefaultScenario.offset},
    Span(kBuildingBlock),
    Span(kTacticBlock),
    Span(kRulerRankBlock),
    Span(kTitleBlock),
    Span(kFormationBlock),
    Span(kDistrictBlock),
    Span(kCityBlock),
    Span(kForceBlock),
    Span(kTreasureBlock),
    Span(kOfficerBlock),
}};

}  // namespace

std::size_t PickReadOffset(FuzzInput& input) {
  const auto [first, size] = kReadRanges[input.Below(kReadRanges.size())];
  return first + input.Below(static_cast<std::uint32_t>(size));
}

void PatchScenario(s9::Bytes& file, FuzzInput& input) {
  while (!input.Empty()) {
    std::size_t at = PickReadOffset(input);
    const int count = 1 + input.Below(8);
    // A patch may run on past its block; it stops at the end of the file.
    for (int i = 0; i < count && at < file.size(); ++i, ++at) file[at] = input.Byte();
  }
}

}  // namespace fuzz
