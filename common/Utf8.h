#pragma once
// A small UTF-8 reader shared by the text helpers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace s9 {

constexpr std::uint32_t kInvalidCodePoint = 0xFFFFFFFF;

// Reads one character at `pos` and advances `pos` past it. Broken sequences
// give kInvalidCodePoint and advance by one byte.
std::uint32_t NextCodePoint(std::string_view text, std::size_t& pos);

void AppendUtf8(std::string& out, std::uint32_t cp);

// The text cut into its characters, one UTF-8 sequence each (a broken byte on
// its own): the keystrokes that type it.
std::vector<std::string> SplitCharacters(std::string_view text);

}  // namespace s9
