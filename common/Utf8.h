#pragma once
// A small UTF-8 reader shared by the text helpers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace s9 {

constexpr std::uint32_t kInvalidCodePoint = 0xFFFFFFFF;

// Reads one character at `pos` and advances `pos` past it. Broken sequences
// give kInvalidCodePoint and advance by one byte.
std::uint32_t NextCodePoint(std::string_view text, std::size_t& pos);

void AppendUtf8(std::string& out, std::uint32_t cp);

}  // namespace s9
