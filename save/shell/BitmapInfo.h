#pragma once
// The palette description "image.inf": a Windows bitmap-information block, a
// 40-byte BITMAPINFOHEADER followed by its colour table of RGBQUAD entries
// (blue, green, red, reserved), for 8-bit palette-indexed pixels.
#include <cstdint>
#include <optional>
#include <vector>

#include "common/Bytes.h"
#include "common/ui/Control.h"
#include "common/ui/Picture.h"

namespace savewright {

inline constexpr std::size_t kBitmapInfoHeaderSize = 40;

struct BitmapInfo {
  s9::Bytes block;                    // header and colour table, as read
  std::vector<s9::ui::Color> colors;  // the table as 0xRRGGBB
};

// The block when it is one the program can use: a 40-byte header, 8 bits per
// pixel, no compression, and a colour table of at most 256 entries (0 in the
// header means 256) that fits in the bytes. Anything else gives nullopt.
std::optional<BitmapInfo> ParseBitmapInfo(s9::ConstByteSpan bytes);

// A pixel block that holds no byte of the file; drawn black.
inline constexpr std::uint16_t kNoPixel = 0x100;

// Turns a block of palette indices, rows stored as the header's height says
// (a positive height: bottom row first), into a picture with rows top to
// bottom. The header's width and height give the block's shape; rows are
// `width` entries long. Indices beyond the colour table and kNoPixel are black.
s9::ui::Picture BitmapToPicture(const BitmapInfo& info, const std::vector<std::uint16_t>& block);

// The header's width and height fields (bytes 4 and 8, signed 32-bit).
void SetBitmapSize(BitmapInfo& info, std::int32_t width, std::int32_t height);
std::int32_t BitmapWidth(const BitmapInfo& info);
std::int32_t BitmapHeight(const BitmapInfo& info);

}  // namespace savewright
