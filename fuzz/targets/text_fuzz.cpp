// Text conversions on any bytes: BIG5 <-> GBK keeps the length in both of
// its forms, GBK -> UTF-8 gives well-formed UTF-8, and the GBK-measured
// helpers keep to the widths they promise.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "common/Format.h"
#include "common/Gbk.h"
#include "fuzz/support/FuzzFiles.h"
#include "save/document/TextConversion.h"

namespace {

using fuzz::Finding;

bool WellFormedUtf8(const std::string& text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  while (p < end) {
    const unsigned char b = *p;
    const int length = b < 0x80         ? 1
                       : (b >> 5) == 6  ? 2
                       : (b >> 4) == 14 ? 3
                       : (b >> 3) == 30 ? 4
                                        : 0;
    if (length == 0 || end - p < length) return false;
    for (int i = 1; i < length; ++i)
      if ((p[i] & 0xC0) != 0x80) return false;
    p += length;
  }
  return true;
}

// The zero-terminated form walks up to the first zero, exactly as the other.
template <typename Pairwise, typename Terminated>
void CheckConversion(const std::string& source, Pairwise pairwise, Terminated terminated,
                     const char* name) {
  const std::string converted = pairwise(source);
  if (converted.size() != source.size()) Finding(std::string(name) + " changed the length");
  const std::string upToZero = source.substr(0, source.find('\0'));
  std::vector<char> result(upToZero.size() + 1, '\x55');
  if (terminated(upToZero.c_str(), result.data()) != result.data() || result.back() != '\0' ||
      std::string(result.data(), upToZero.size()) != pairwise(upToZero))
    Finding(std::string(name) + ": the two forms disagree");
}

void CheckWidths(const std::string& utf8, std::size_t width) {
  const std::string cut = s9::CutToWidth(utf8, width);
  if (utf8.compare(0, cut.size(), cut) != 0 || s9::GbkWidth(cut) > width)
    Finding("CutToWidth gave more than the width or no prefix");
  const std::string padded = s9::PadToWidth(utf8, width);
  if (padded.compare(0, utf8.size(), utf8) != 0 ||
      s9::GbkWidth(padded) != std::max(width, s9::GbkWidth(utf8)))
    Finding("PadToWidth missed the width");
  const std::string formatted =
      s9::Format("%-*.*s|", static_cast<int>(width), static_cast<int>(width), utf8.c_str());
  if (s9::GbkWidth(formatted) != width + 1) Finding("%-N.Ns is not N wide");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  CheckConversion(
      bytes, [](const std::string& s) { return savewright::Big5ToGbk(s); },
      [](const char* s, char* r) { return savewright::Big5ToGbk(s, r); }, "Big5ToGbk");
  CheckConversion(
      bytes, [](const std::string& s) { return savewright::GbkToBig5(s); },
      [](const char* s, char* r) { return savewright::GbkToBig5(s, r); }, "GbkToBig5");

  const std::string utf8 = s9::GbkToUtf8(bytes);
  if (!WellFormedUtf8(utf8)) Finding("GbkToUtf8 gave broken UTF-8");
  if (!WellFormedUtf8(savewright::Big5ToUtf8(bytes))) Finding("Big5ToUtf8 gave broken UTF-8");
  // Typed text goes back to the code pages; both keep to their lengths.
  const std::string gbk = s9::Utf8ToGbk(utf8);
  if (savewright::Utf8ToBig5(utf8).size() != gbk.size()) Finding("Utf8ToBig5 changed the length");
  if (s9::GbkWidth(utf8) != gbk.size()) Finding("GbkWidth is not the GBK length");
  s9::Utf8ToGbk(bytes);  // broken UTF-8 as a person's paste may bring it
  CheckWidths(utf8, size == 0 ? 0 : data[0] % 40);
  return 0;
}
