#pragma once
// The undo and redo lists of one document. A step is what one person action
// changed: the byte ranges that differ between the document before and after
// the action, each with its old and new bytes. Whole copies are never kept;
// one scratch copy of the document taken when an action starts is reused.
//
// Actions nest (a modal dialog inside a button's handler, a double click that
// is also a click); only the outermost one makes a step.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "common/Bytes.h"

namespace s9 {

class UndoHistory {
 public:
  static constexpr std::size_t kMaxSteps = 1000;
  static constexpr std::size_t kMaxBytes = 16u << 20;

  // One changed range: `length` old bytes then `length` new bytes, stored
  // at `at` in the step's byte pool.
  struct Range {
    std::size_t offset;
    std::size_t length;
    std::size_t at;
  };
  struct Step {
    std::vector<Range> ranges;
    Bytes pool;
    std::size_t Footprint() const;
  };

  // A person action starts or ends on `document`. The outermost end records
  // a step when anything changed (and drops the redo list then); it returns
  // whether it did. `typedInto` names the editor when the action is typing
  // (a keystroke, a spin arrow): typing that follows typing into the same
  // editor, with nothing else done between, joins the step before, so an
  // undo takes back the whole value typed rather than its last key.
  void BeginAction(ConstByteSpan document);
  bool EndAction(ConstByteSpan document, const void* typedInto = nullptr);
  bool InAction() const { return depth_ > 0; }
  // Inside an action: what the document holds now is the new starting point,
  // so changes made so far are not recorded (a save's own header update, a
  // file just opened, an undo just applied).
  void Rebase(ConstByteSpan document);
  // The same for the bytes [offset, offset + length) alone.
  void Absorb(ConstByteSpan document, std::size_t offset, std::size_t length);

  // Open and reload: both lists are emptied.
  void Clear();

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  std::size_t UndoCount() const { return undo_.size(); }
  std::size_t RedoCount() const { return redo_.size(); }
  // Puts the last step's old bytes (undo) or the next step's new bytes
  // (redo) into `document`; false when there is none, when it is asked for
  // from inside an action nested in another, or when the step does not fit
  // the document (then nothing changes and the lists are emptied).
  bool Undo(ByteSpan document);
  bool Redo(ByteSpan document);

  // Bytes held by both lists, their bookkeeping included; the scratch copy
  // is not counted.
  std::size_t MemoryBytes() const { return bytes_; }

  // The differing ranges of two documents of one size, as a step; ranges a
  // few bytes apart are joined, which is cheaper than a range each.
  static Step Diff(ConstByteSpan before, ConstByteSpan after);
  // The one step that does what `first` and then `second` do.
  static Step Join(const Step& first, const Step& second);

 private:
  void Push(Step step);
  static bool Fits(const Step& step, std::size_t size);
  static void Apply(const Step& step, ByteSpan document, bool newBytes);

  std::deque<Step> undo_;
  std::deque<Step> redo_;
  std::size_t bytes_ = 0;
  Bytes scratch_;
  int depth_ = 0;
  // The editor the last step was typed into; null when the last action was
  // anything else.
  const void* typedInto_ = nullptr;
};

}  // namespace s9
