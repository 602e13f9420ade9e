/*
 * Checks an 8-bit palette block, keeps a copy of it with the colours unpacked, and uses both to
 * turn palette indices into RGB pixels. The size functions read and write the header inside that
 * copy, so SetBitmapSize determines the shape that BitmapToPicture draws. They rely on the full
 * header that ParseBitmapInfo has made sure of.
 */
#include "save/shell/BitmapInfo.h"

#include <cstdlib>

namespace savewright {
namespace {

constexpr std::size_t kWidthField = 4, kHeightField = 8, kBitCountField = 14,
                      kCompressionField = 16, kColorsUsedField = 32;

}  // namespace

std::optional<BitmapInfo> ParseBitmapInfo(s9::ConstByteSpan bytes) {
  if (bytes.size() < kBitmapInfoHeaderSize) return std::nullopt;
  if (s9::ReadU32(bytes, 0) != kBitmapInfoHeaderSize) return std::nullopt;
  if (s9::ReadU16(bytes, kBitCountField) != 8) return std::nullopt;
  if (s9::ReadU32(bytes, kCompressionField) != 0) return std::nullopt;
  std::uint32_t count = s9::ReadU32(bytes, kColorsUsedField);
  if (count == 0) count = 256;
  // The limit is tested first so that 4 * count cannot wrap. A full table needs 40 + 4 * 256 =
  // 1064 bytes.
  if (count > 256 || bytes.size() < kBitmapInfoHeaderSize + 4 * count) return std::nullopt;

  BitmapInfo info;
  info.block.assign(bytes.begin(), bytes.begin() + kBitmapInfoHeaderSize + 4 * count);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t at = kBitmapInfoHeaderSize + 4 * i;
    // An entry stores blue first: the bytes 10 20 30 (hex) become 0x302010.
    info.colors.push_back(s9::ui::Color{bytes[at + 2]} << 16 | s9::ui::Color{bytes[at + 1]} << 8 |
                          bytes[at]);
  }
  return info;
}

void SetBitmapSize(BitmapInfo& info, std::int32_t width, std::int32_t height) {
  s9::WriteI32(info.block, kWidthField, width);
  s9::WriteI32(info.block, kHeightField, height);
}

std::int32_t BitmapWidth(const BitmapInfo& info) {
  return s9::ReadI32(info.block, kWidthField);
}
std::int32_t BitmapHeight(const BitmapInfo& info) {
  return s9::ReadI32(info.block, kHeightField);
}

s9::ui::Picture BitmapToPicture(const BitmapInfo& info, const std::vector<std::uint16_t>& block) {
  const int width = BitmapWidth(info);
  const int storedHeight = BitmapHeight(info);
  const int height = std::abs(storedHeight);
  s9::ui::Picture picture;
  // A shape without area, or a block with too few entries for it, gives an empty picture; the
  // loops below can then index the block unchecked.
  if (width <= 0 || height == 0 || block.size() < std::size_t(width) * std::size_t(height))
    return picture;
  picture.width = width;
  picture.height = height;
  picture.rgb.assign(std::size_t(width) * height * 3, 0);
  for (int y = 0; y < height; ++y) {
    // A positive height stores the bottom row first.
    const int blockRow = storedHeight > 0 ? height - 1 - y : y;
    for (int x = 0; x < width; ++x) {
      const std::uint16_t index = block[std::size_t(blockRow) * width + x];
      // kNoPixel is 256 and the table has at most 256 colours, so it fails this test whatever the
      // table's size and turns black.
      const s9::ui::Color color = index < info.colors.size() ? info.colors[index] : 0;
      std::uint8_t* out = &picture.rgb[(std::size_t(y) * width + x) * 3];
      out[0] = static_cast<std::uint8_t>(color >> 16);
      out[1] = static_cast<std::uint8_t>(color >> 8);
      out[2] = static_cast<std::uint8_t>(color);
    }
  }
  return picture;
}

}  // namespace savewright
