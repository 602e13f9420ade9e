#include "fuzz/support/CaseChain.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace fuzz {
namespace {

// A chain file begins with this line, then each case as a 4-byte length
// (least significant byte first) and its bytes.
constexpr char kMagic[] = "WRIGHT-CHAIN\n";
constexpr std::size_t kMagicSize = sizeof kMagic - 1;

}  // namespace

std::vector<s9::ConstByteSpan> CaseChain::Split(s9::ConstByteSpan data) {
  std::vector<s9::ConstByteSpan> cases;
  if (data.size() < kMagicSize || std::memcmp(data.data(), kMagic, kMagicSize) != 0) return cases;
  std::size_t at = kMagicSize;
  while (data.size() - at >= 4) {
    const std::uint32_t n = s9::ReadU32(data, at);
    at += 4;
    if (n > data.size() - at) break;
    cases.push_back(data.subspan(at, n));
    at += n;
  }
  return cases;
}

std::size_t CaseChain::Mutate(std::uint8_t* data, std::size_t size, std::size_t maxSize) {
  const std::vector<s9::ConstByteSpan> chain = Split(s9::ConstByteSpan(data, size));
  // An empty last case is left to the chain's own bytes: libFuzzer mutates
  // no empty input.
  if (!chain.empty() && !chain.back().empty()) {
    size = chain.back().size();
    std::memmove(data, chain.back().data(), size);
  }
  return LLVMFuzzerMutate(data, size, maxSize);
}

void CaseChain::ReadFlags(int argc, char** argv) {
  if (const char* forced = std::getenv("WRIGHT_FUZZ_REPLAY")) {
    replaying_ = std::string_view(forced) != "0";
    return;
  }
  // libFuzzer only runs its inputs once with -runs=0, in a merge (and the
  // processes a merge starts), or when every input named is a file.
  // A flag given twice counts as its last.
  bool files = false, folders = false, once = false, merge = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with("-runs=")) once = arg == "-runs=0";
    if (arg.starts_with("-merge=")) merge = arg == "-merge=1";
    if (arg.starts_with("-merge_inner=")) merge = merge || arg == "-merge_inner=1";
    if (arg.starts_with("-")) continue;
    struct stat info;
    if (::stat(argv[i], &info) == 0 && S_ISREG(info.st_mode))
      files = true;
    else
      folders = true;
  }
  replaying_ = once || merge || (files && !folders);
}

void CaseChain::Start(s9::ConstByteSpan input) {
  bytes_.assign(kMagic, kMagicSize);
  length_ = 0;
  written_ = 0;
  Append(input);
}

void CaseChain::Add(s9::ConstByteSpan input) {
  if (bytes_.empty()) bytes_.assign(kMagic, kMagicSize);
  Append(input);
}

void CaseChain::Append(s9::ConstByteSpan input) {
  const auto n = static_cast<std::uint32_t>(input.size());
  for (int shift = 0; shift < 32; shift += 8) bytes_ += static_cast<char>(n >> shift & 0xFF);
  bytes_.append(reinterpret_cast<const char*>(input.data()), input.size());
  ++length_;
  WriteChainFile();
  // The chain a lone case carrying on joined, in a file of its own: a
  // corpus made carrying on becomes inputs that reach alone what its inputs
  // reached (fuzz/merge.sh). A chain input is one already.
  static const char* keep = std::getenv("WRIGHT_FUZZ_KEEP_CHAINS");
  static int kept = 0;
  if (keep && *keep && length_ > 1 && !inChainInput_)
    Write(std::string(keep) + "/chain-" + std::to_string(::getpid()) + "-" +
          std::to_string(++kept));
}

void CaseChain::WriteChainFile() {
  // Kept open and only the new case appended: rewriting the whole chain
  // every case, truncated first, cost a write of up to 128 cases and made
  // the file system start writing it back at each close.
  if (fd_ < 0) fd_ = ::open(kFile, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) return;
  const std::size_t from = written_;
  std::size_t done = from;
  while (done < bytes_.size()) {
    const ssize_t n =
        ::pwrite(fd_, bytes_.data() + done, bytes_.size() - done, static_cast<off_t>(done));
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  written_ = done;
  // A new chain shorter than the last one leaves none of it behind.
  if (from == 0 && ::ftruncate(fd_, static_cast<off_t>(done)) != 0) written_ = 0;
}

void CaseChain::Write(const std::string& path) const {
  // Plain writes: the file must be whole before the case runs, and a crash
  // leaves no chance to write it afterwards.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  std::size_t done = 0;
  while (done < bytes_.size()) {
    const ssize_t n = ::write(fd, bytes_.data() + done, bytes_.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
}

}  // namespace fuzz
