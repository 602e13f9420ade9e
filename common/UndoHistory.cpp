#include "common/UndoHistory.h"

#include <algorithm>
#include <cstring>

namespace s9 {

namespace {

// Equal runs of up to this many bytes between two changes are carried inside one
// range: a range's bookkeeping costs more than a few repeated bytes.
constexpr std::size_t kJoinGap = 8;
// Whole blocks are compared first, so an unchanged document costs a memcmp.
constexpr std::size_t kBlock = 4096;
constexpr std::size_t kLine = 64;

}  // namespace

std::size_t UndoHistory::Step::Footprint() const {
  return sizeof(Step) + ranges.capacity() * sizeof(Range) + pool.capacity();
}

UndoHistory::Step UndoHistory::Diff(ConstByteSpan before, ConstByteSpan after) {
  Step step;
  const std::size_t size = std::min(before.size(), after.size());
  std::size_t i = 0;
  while (i < size) {
    const std::size_t block = std::min(kBlock, size - i);
    if (std::memcmp(before.data() + i, after.data() + i, block) == 0) {
      i += block;
      continue;
    }
    // In a block that changed, equal stretches are skipped a line at a
    // time before the bytes are looked at one by one.
    const std::size_t end = i + block;
    while (end - i >= kLine && std::memcmp(before.data() + i, after.data() + i, kLine) == 0)
      i += kLine;
    while (i < end && before[i] == after[i]) ++i;
    if (i == end) continue;
    // A change starts at i; it runs until more than kJoinGap equal bytes in
    // a row follow it, so ranges are always further apart than that.
    const std::size_t start = i;
    std::size_t last = i;
    for (++i; i < size && i - last <= kJoinGap; ++i)
      if (before[i] != after[i]) last = i;
    const std::size_t length = last + 1 - start;
    step.ranges.push_back({start, length, step.pool.size()});
    step.pool.insert(step.pool.end(), before.begin() + start, before.begin() + start + length);
    step.pool.insert(step.pool.end(), after.begin() + start, after.begin() + start + length);
    i = last + 1;
  }
  step.ranges.shrink_to_fit();
  step.pool.shrink_to_fit();
  return step;
}

void UndoHistory::BeginAction(ConstByteSpan document) {
  if (depth_++ == 0) Rebase(document);
}

bool UndoHistory::EndAction(ConstByteSpan document, const void* typedInto) {
  if (depth_ == 0 || --depth_ > 0) return false;
  const void* typedBefore = typedInto_;
  typedInto_ = nullptr;
  if (scratch_.size() != document.size()) {
    // The document changed shape under the action (a file of another
    // variant); no step can describe that.
    Clear();
    return false;
  }
  Step step = Diff(scratch_, document);
  if (step.ranges.empty()) {
    // A key the editor refused keeps the typing together.
    if (typedInto && typedInto == typedBefore) typedInto_ = typedInto;
    return false;
  }
  for (const Step& s : redo_) bytes_ -= s.Footprint();
  redo_.clear();
  if (typedInto && typedInto == typedBefore && !undo_.empty()) {
    Step joined = Join(undo_.back(), step);
    bytes_ -= undo_.back().Footprint();
    undo_.pop_back();
    step = std::move(joined);
  }
  Push(std::move(step));
  typedInto_ = CanUndo() ? typedInto : nullptr;
  return true;
}

UndoHistory::Step UndoHistory::Join(const Step& first, const Step& second) {
  // The joined ranges: both steps' ranges, those that overlap or touch made
  // one, so every byte of a joined range lies in one of the two steps.
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  for (const Step* s : {&first, &second})
    for (const Range& r : s->ranges) spans.emplace_back(r.offset, r.offset + r.length);
  std::sort(spans.begin(), spans.end());
  std::vector<std::pair<std::size_t, std::size_t>> joined;
  for (const auto& span : spans) {
    if (!joined.empty() && span.first <= joined.back().second)
      joined.back().second = std::max(joined.back().second, span.second);
    else
      joined.push_back(span);
  }
  Step step;
  for (const auto& [begin, end] : joined) {
    step.ranges.push_back({begin, end - begin, step.pool.size()});
    step.pool.resize(step.pool.size() + 2 * (end - begin));
  }
  // Old bytes: the first step's where it has them, else the second's; new
  // bytes: the second step's where it has them, else the first's.
  auto put = [&step](const Step& from, bool newBytes) {
    std::size_t j = 0;
    for (const Range& r : from.ranges) {
      while (step.ranges[j].offset + step.ranges[j].length < r.offset + r.length) ++j;
      const Range& into = step.ranges[j];
      std::memcpy(
          step.pool.data() + into.at + (newBytes ? into.length : 0) + (r.offset - into.offset),
          from.pool.data() + r.at + (newBytes ? r.length : 0), r.length);
    }
  };
  put(second, false);
  put(first, false);
  put(first, true);
  put(second, true);
  return step;
}

void UndoHistory::Rebase(ConstByteSpan document) {
  // A memcpy over the kept buffer rather than assign: this copy of the whole
  // document starts every action, and assign comes down to memmove, which
  // AddressSanitizer's builds copy with a plain loop.
  scratch_.resize(document.size());
  if (!document.empty()) std::memcpy(scratch_.data(), document.data(), document.size());
}

void UndoHistory::Absorb(ConstByteSpan document, std::size_t offset, std::size_t length) {
  if (!InAction() || scratch_.size() != document.size()) return;
  CheckRange(document.size(), offset, length);
  std::copy_n(document.begin() + offset, length, scratch_.begin() + offset);
}

void UndoHistory::Clear() {
  typedInto_ = nullptr;
  undo_.clear();
  redo_.clear();
  bytes_ = 0;
}

void UndoHistory::Push(Step step) {
  const std::size_t footprint = step.Footprint();
  if (footprint > kMaxBytes) {
    // A step larger than the whole allowance cannot be kept, and the steps
    // before it could not be undone past it.
    Clear();
    return;
  }
  bytes_ += footprint;
  undo_.push_back(std::move(step));
  while (undo_.size() > kMaxSteps || bytes_ > kMaxBytes) {
    bytes_ -= undo_.front().Footprint();
    undo_.pop_front();
  }
}

bool UndoHistory::Fits(const Step& step, std::size_t size) {
  return std::all_of(step.ranges.begin(), step.ranges.end(), [size](const Range& r) {
    return r.length <= size && r.offset <= size - r.length;
  });
}

void UndoHistory::Apply(const Step& step, ByteSpan document, bool newBytes) {
  for (const Range& r : step.ranges) {
    const std::uint8_t* from = step.pool.data() + r.at + (newBytes ? r.length : 0);
    std::memcpy(document.data() + r.offset, from, r.length);
  }
}

bool UndoHistory::Undo(ByteSpan document) {
  // Inside another action (a dialog's keys while a handler runs) an undo
  // would cut that action's step in two.
  if (undo_.empty() || depth_ > 1) return false;
  if (!Fits(undo_.back(), document.size())) {
    Clear();
    return false;
  }
  typedInto_ = nullptr;
  Apply(undo_.back(), document, false);
  redo_.push_back(std::move(undo_.back()));
  undo_.pop_back();
  if (InAction()) Rebase(document);
  return true;
}

bool UndoHistory::Redo(ByteSpan document) {
  if (redo_.empty() || depth_ > 1) return false;
  if (!Fits(redo_.back(), document.size())) {
    Clear();
    return false;
  }
  typedInto_ = nullptr;
  Apply(redo_.back(), document, true);
  undo_.push_back(std::move(redo_.back()));
  redo_.pop_back();
  if (InAction()) Rebase(document);
  return true;
}

}  // namespace s9
