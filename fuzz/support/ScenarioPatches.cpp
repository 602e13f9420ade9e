/*
 * Changes a scenario file at places drawn from one table of ranges, and compares two files
 * everywhere outside it. The patching and randomising functions pick a table entry by index from
 * the input, then work inside it; the comparison walks a copy of the table in file order. The same
 * input on the same file thus gives the same changes.
 */
#include "fuzz/support/ScenarioPatches.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "fuzz/support/RandomBytes.h"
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

// The same ranges in file order, for walking the gaps between them.
constexpr std::array<std::pair<std::size_t, std::size_t>, 11> Sorted() {
  // A sorted copy, because input bytes pick ranges by their index in kReadRanges: reordering that
  // table would change what a given input does.
  auto ranges = kReadRanges;
  std::sort(ranges.begin(), ranges.end());
  return ranges;
}
constexpr auto kSortedRanges = Sorted();

}  // namespace

void RandomiseBlock(s9::Bytes& file, FuzzInput& input) {
  const auto [first, size] = kReadRanges[input.Below(kReadRanges.size())];
  SplitMix random(Seed(input));
  FillRandom(file, first, size, random);
}

bool SameUnownedScenarioBytes(const s9::Bytes& a, const s9::Bytes& b) {
  if (a.size() != b.size()) return false;
  std::size_t gap = 0;
  for (const auto& [first, size] : kSortedRanges) {
    const std::size_t end = std::min(first, a.size());
    if (end > gap && std::memcmp(a.data() + gap, b.data() + gap, end - gap) != 0) return false;
    // The larger end is kept so that overlapping ranges never move `gap` back: after {100, 50}, a
    // range {110, 10} leaves it at 150, not 120.
    gap = std::max(gap, first + size);
  }
  return gap >= a.size() || std::memcmp(a.data() + gap, b.data() + gap, a.size() - gap) == 0;
}

std::size_t PickReadOffset(FuzzInput& input) {
  const auto [first, size] = kReadRanges[input.Below(kReadRanges.size())];
  // Not checked against any file's size; the caller must do that.
  return first + input.Below(static_cast<std::uint32_t>(size));
}

void PatchScenario(s9::Bytes& file, FuzzInput& input, std::vector<std::size_t>& touched) {
  // Each pass takes at least one byte to choose the range, so the loop ends even when nothing is
  // written. Input that ends inside a patch leaves zeros for the rest of it.
  while (!input.Empty()) {
    std::size_t at = PickReadOffset(input);
    const int count = 1 + input.Below(8);
    // A patch may run on past its block; it stops at the end of the file.
    for (int i = 0; i < count && at < file.size(); ++i, ++at) {
      file[at] = input.Byte();
      touched.push_back(at);
    }
  }
}

void PatchScenario(s9::Bytes& file, FuzzInput& input) {
  std::vector<std::size_t> touched;
  PatchScenario(file, input, touched);
}

}  // namespace fuzz
