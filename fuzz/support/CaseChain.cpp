#include "fuzz/support/CaseChain.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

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

void CaseChain::Start(s9::ConstByteSpan input) {
  bytes_.assign(kMagic, kMagicSize);
  length_ = 0;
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
  Write();
}

void CaseChain::Write() const {
  // Plain writes: the file must be whole before the case runs, and a crash
  // leaves no chance to write it afterwards.
  const int fd = ::open(kFile, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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
