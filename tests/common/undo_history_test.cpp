#include "common/UndoHistory.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace s9 {
namespace {

// One action on `doc` that sets doc[i] = v for each pair.
bool Act(UndoHistory& h, Bytes& doc, std::initializer_list<std::pair<std::size_t, int>> writes) {
  h.BeginAction(doc);
  for (auto [i, v] : writes) doc[i] = static_cast<std::uint8_t>(v);
  return h.EndAction(doc);
}

TEST(UndoHistory, UndoAndRedoPutBackExactlyTheStepsBytes) {
  UndoHistory h;
  Bytes doc(10000, 7);
  EXPECT_FALSE(Act(h, doc, {}));  // nothing changed: no step
  EXPECT_FALSE(h.CanUndo());
  ASSERT_TRUE(Act(h, doc, {{3, 1}, {5, 2}, {9000, 3}}));
  ASSERT_TRUE(Act(h, doc, {{5, 4}}));
  const Bytes after = doc;
  // A change made outside any action is not the history's to undo.
  doc[100] = 42;

  ASSERT_TRUE(h.Undo(doc));
  EXPECT_EQ(doc[5], 2);
  ASSERT_TRUE(h.Undo(doc));
  EXPECT_EQ(doc[3], 7);
  EXPECT_EQ(doc[5], 7);
  EXPECT_EQ(doc[9000], 7);
  EXPECT_EQ(doc[100], 42);
  EXPECT_FALSE(h.Undo(doc));
  ASSERT_TRUE(h.Redo(doc));
  ASSERT_TRUE(h.Redo(doc));
  EXPECT_FALSE(h.Redo(doc));
  doc[100] = 7;
  EXPECT_EQ(doc, after);
}

TEST(UndoHistory, ANewStepAfterAnUndoDropsTheRedoSteps) {
  UndoHistory h;
  Bytes doc(64, 0);
  Act(h, doc, {{1, 1}});
  Act(h, doc, {{2, 2}});
  h.Undo(doc);
  ASSERT_TRUE(h.CanRedo());
  Act(h, doc, {{3, 3}});
  EXPECT_FALSE(h.CanRedo());
  EXPECT_EQ(h.UndoCount(), 2u);
  EXPECT_FALSE(h.Redo(doc));
  EXPECT_EQ(doc[2], 0);
}

TEST(UndoHistory, NestedActionsMakeOneStepAndRebaseForgetsWhatCameBefore) {
  UndoHistory h;
  Bytes doc(64, 0);
  h.BeginAction(doc);
  doc[1] = 1;
  h.BeginAction(doc);  // a modal dialog inside the button's handler
  doc[2] = 2;
  EXPECT_FALSE(h.EndAction(doc));
  doc[3] = 3;
  EXPECT_TRUE(h.EndAction(doc));
  EXPECT_EQ(h.UndoCount(), 1u);
  // An undo asked for from inside a nested action is refused.
  h.BeginAction(doc);
  h.BeginAction(doc);
  EXPECT_FALSE(h.Undo(doc));
  h.EndAction(doc);
  EXPECT_FALSE(h.EndAction(doc));
  h.Undo(doc);
  EXPECT_EQ(doc, Bytes(64, 0));

  // An open inside the action: only what follows it is a step.
  h.Clear();
  h.BeginAction(doc);
  doc[10] = 10;
  h.Rebase(doc);
  doc[11] = 11;
  h.Absorb(doc, 11, 1);
  EXPECT_FALSE(h.EndAction(doc));
  EXPECT_FALSE(h.CanUndo());
}

TEST(UndoHistory, TypingIntoOneEditorIsOneStepUntilSomethingElseHappens) {
  const int editor = 0, other = 0;
  struct Case {
    const char* what;
    // Writes of the first and second keystroke (offset, value); the second
    // overlaps, touches or lies apart from the first.
    std::vector<std::pair<std::size_t, int>> first, second;
  };
  const Case cases[] = {
      {"same byte", {{10, 1}}, {{10, 2}}},
      {"overlapping", {{10, 1}, {11, 1}, {12, 1}}, {{12, 2}, {13, 2}}},
      {"touching", {{10, 1}}, {{11, 2}}},
      {"apart, second first", {{40, 1}}, {{10, 2}, {60, 2}}},
      {"back to the start", {{10, 1}}, {{10, 0}}},
  };
  for (const Case& c : cases) {
    UndoHistory h;
    Bytes doc(64, 0);
    for (const auto* writes : {&c.first, &c.second}) {
      h.BeginAction(doc);
      for (auto [i, v] : *writes) doc[i] = static_cast<std::uint8_t>(v);
      h.EndAction(doc, &editor);
    }
    const Bytes typed = doc;
    EXPECT_EQ(h.UndoCount(), 1u) << c.what;
    ASSERT_TRUE(h.Undo(doc)) << c.what;
    EXPECT_EQ(doc, Bytes(64, 0)) << c.what;
    ASSERT_TRUE(h.Redo(doc)) << c.what;
    EXPECT_EQ(doc, typed) << c.what;
  }

  // Another editor, an action that is no typing (even one that changed
  // nothing) or an undo starts a new step.
  UndoHistory h;
  Bytes doc(64, 0);
  auto type = [&](const void* into, std::size_t i) {
    h.BeginAction(doc);
    ++doc[i];
    h.EndAction(doc, into);
  };
  type(&editor, 1);
  type(&other, 2);
  h.BeginAction(doc);
  h.EndAction(doc);
  type(&other, 3);
  type(&other, 3);
  EXPECT_EQ(h.UndoCount(), 3u);
  h.Undo(doc);
  type(&other, 4);
  type(&other, 4);
  EXPECT_EQ(h.UndoCount(), 3u);
  h.Undo(doc);
  EXPECT_EQ(doc[4], 0);
  EXPECT_EQ(doc[3], 0);
  EXPECT_EQ(doc[2], 1);
}

TEST(UndoHistory, RangesHoldOnlyTheChangedBytes) {
  Bytes before(100000, 0), after = before;
  after[10] = 1;
  after[14] = 1;  // 3 equal bytes apart: joined into one range
  after[50000] = 2;
  after[99999] = 3;  // the last byte
  const UndoHistory::Step step = UndoHistory::Diff(before, after);
  ASSERT_EQ(step.ranges.size(), 3u);
  EXPECT_EQ(step.ranges[0].offset, 10u);
  EXPECT_EQ(step.ranges[0].length, 5u);
  EXPECT_EQ(step.ranges[1].offset, 50000u);
  EXPECT_EQ(step.ranges[1].length, 1u);
  EXPECT_EQ(step.ranges[2].offset, 99999u);
  EXPECT_EQ(step.pool.size(), 2u * (5 + 1 + 1));
}

TEST(UndoHistory, RangesAreTheSameWhereverChangesFallInBlocksAndLines) {
  // The ranges a byte-by-byte scan makes: a change runs on while no more
  // than 8 equal bytes follow it.
  auto scanned = [](const Bytes& before, const Bytes& after) {
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    for (std::size_t i = 0; i < before.size(); ++i) {
      if (before[i] == after[i]) continue;
      std::size_t last = i;
      for (std::size_t j = i + 1; j < before.size() && j - last <= 8; ++j)
        if (before[j] != after[j]) last = j;
      ranges.emplace_back(i, last + 1 - i);
      i = last;
    }
    return ranges;
  };
  // Changes at and around the edges of 64-byte lines and 4096-byte blocks,
  // gaps of 8 and 9 across an edge, and a long run over several lines.
  const std::vector<std::vector<std::size_t>> cases = {
      {0},          {63},         {64},         {63, 64},         {4095},
      {4096},       {4095, 4104}, {4095, 4105}, {60, 69},         {60, 70},
      {8191, 8192}, {127, 4160},  {12287},      {100, 101, 4000}, {4090, 4091, 4092, 4200}};
  for (const auto& changed : cases) {
    Bytes before(12288, 5), after = before;
    for (std::size_t i : changed) after[i] = 6;
    const UndoHistory::Step step = UndoHistory::Diff(before, after);
    std::vector<std::pair<std::size_t, std::size_t>> got;
    for (const auto& r : step.ranges) got.emplace_back(r.offset, r.length);
    EXPECT_EQ(got, scanned(before, after)) << changed.front();
  }
  Bytes before(12288, 0), after = before;
  for (std::size_t i = 1000; i < 5000; i += 3) after[i] = 1;
  const UndoHistory::Step run = UndoHistory::Diff(before, after);
  ASSERT_EQ(run.ranges.size(), 1u);
  EXPECT_EQ(run.ranges[0].offset, 1000u);
  EXPECT_EQ(run.ranges[0].length, 4000u);
}

TEST(UndoHistory, TheOldestStepsGoFirstPastTheCaps) {
  UndoHistory h;
  Bytes doc(4096, 0);
  for (std::size_t i = 0; i < UndoHistory::kMaxSteps + 5; ++i)
    Act(h, doc, {{i % doc.size(), static_cast<int>(i % 250 + 1)}});
  EXPECT_EQ(h.UndoCount(), UndoHistory::kMaxSteps);
  // Undoing everything kept leaves the first five steps' bytes in place.
  while (h.Undo(doc)) {
  }
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(doc[i], i + 1) << i;
  EXPECT_EQ(doc[5], 0);

  // The byte cap: each step changes 1 MiB and holds it twice (old and new),
  // so seven steps fit in 16 MiB and an eighth does not.
  UndoHistory big;
  Bytes large(2u << 20, 0);
  for (int n = 1; n <= 10; ++n) {
    big.BeginAction(large);
    std::fill(large.begin(), large.begin() + (1u << 20), static_cast<std::uint8_t>(n));
    big.EndAction(large);
    EXPECT_LE(big.MemoryBytes(), UndoHistory::kMaxBytes);
  }
  EXPECT_EQ(big.UndoCount(), 7u);
  while (big.Undo(large)) {
  }
  EXPECT_EQ(large[0], 3);
}

TEST(UndoHistory, AStepThatDoesNotFitTheDocumentChangesNothing) {
  UndoHistory h;
  Bytes doc(64, 0);
  Act(h, doc, {{60, 1}});
  Bytes small(32, 5);
  EXPECT_FALSE(h.Undo(small));
  EXPECT_EQ(small, Bytes(32, 5));
  EXPECT_FALSE(h.CanUndo());
  // A document of another size at the end of an action: no step.
  h.BeginAction(doc);
  EXPECT_FALSE(h.EndAction(small));
}

}  // namespace
}  // namespace s9
