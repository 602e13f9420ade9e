#pragma once
// Cases that carry on where the last one left off. Opening a document fills
// every page, which costs many times what a person's action does, so most
// cases of a person fuzzer work on the document the case before left open.
// Such a case alone does not repeat what it did: the chain does. The chain
// is every case since the last that opened a document, kept in a file in the
// working folder as each case starts; run the target on that file to repeat
// a finding from the opening case on.
//
// A replay (the inputs run once each: files named on the command line,
// -runs=0, a merge, or WRIGHT_FUZZ_REPLAY=1) runs every input alone: the
// program starts again and opens a document of its own first, so what an
// input reaches does not depend on the inputs replayed before it.
//
// WRIGHT_FUZZ_KEEP_CHAINS=FOLDER also keeps the chain each lone case
// carrying on joined in FOLDER, one file each, as fuzz/merge.sh does to turn a corpus
// grown carrying on into inputs that each reach alone what they reached.
#include <cstdint>
#include <string>
#include <vector>

#include "common/Bytes.h"

namespace fuzz {

// A case's first byte is its mode, and one mode in 64 opens a document. Not
// the lowest ones: an input that runs out reads zeros, and libFuzzer's
// mutations favour 0 and 1.
constexpr bool OpensDocument(std::uint8_t mode) {
  return mode % 64 == 37;
}

class CaseChain {
 public:
  // The file a chain is kept in, in the working folder.
  static constexpr const char* kFile = "wright-chain";

  // The cases of a chain file, or nothing when `data` is one case.
  static std::vector<s9::ConstByteSpan> Split(s9::ConstByteSpan data);

  // Reads from the fuzzer's arguments whether it only replays its inputs.
  static void ReadFlags(int argc, char** argv);
  static bool Replaying() { return replaying_; }
  static void SetReplaying(bool replaying) { replaying_ = replaying; }

  // Runs `data` as one case, or as the chain it holds: `run(bytes, mustOpen)`
  // for each case, the first of a chain being the one that opened its
  // document. In a replay `restart()` ends the program first, and a lone
  // case opens a document if its mode does, or else carries on from
  // `opening`, a case that opens one.
  template <typename Run, typename Restart>
  static void RunInput(s9::ConstByteSpan data, s9::ConstByteSpan opening, Run&& run,
                       Restart&& restart) {
    const std::vector<s9::ConstByteSpan> chain = Split(data);
    if (replaying_) restart();
    if (chain.empty()) {
      // A lone case that may open replays as one that did.
      const bool opens = !data.empty() && OpensDocument(data[0]);
      if (replaying_ && !opens) run(opening, true);
      run(data, replaying_ && opens);
      return;
    }
    inChainInput_ = true;
    for (std::size_t i = 0; i < chain.size(); ++i) run(chain[i], i == 0);
    inChainInput_ = false;
  }

  // libFuzzer's mutation, for LLVMFuzzerCustomMutator: a chain is mutated
  // as its last case alone. Run whole, a chain opens a document and repeats
  // every case each time it runs, many times what one case costs, and the
  // fuzzer carries on from the state the case before left anyway. Chains
  // still run whole when the corpus is first read and in a replay.
  static std::size_t Mutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

  // Whether a case of this mode opens a document: one that opens may only
  // once the chain has kShortestChain cases. An opening case reaches every
  // page's fill with new values, so the fuzzer keeps many and mutates them
  // most, and one case in eight opened, each costing many times what an
  // action does.
  static constexpr int kShortestChain = 32;
  bool Opens(std::uint8_t mode) const { return OpensDocument(mode) && length_ >= kShortestChain; }

  // A case that opens a document starts a new chain; one that carries on
  // joins it. Either writes the chain.
  void Start(s9::ConstByteSpan input);
  void Add(s9::ConstByteSpan input);
  // Cases in the chain, the opening one among them.
  int Length() const { return length_; }

 private:
  void Append(s9::ConstByteSpan input);
  void WriteChainFile();
  void Write(const std::string& path) const;

  static inline bool replaying_ = false;
  // Running the cases of a chain input, which is kept as it is.
  static inline bool inChainInput_ = false;
  std::string bytes_;
  int length_ = 0;
  // The chain file, open for the process's life (a target keeps one chain),
  // and how much of bytes_ it holds; none when the chain is new or reset.
  static inline int fd_ = -1;
  std::size_t written_ = 0;
};

}  // namespace fuzz
