/*
 * Derives a temporary name's fixed part from the target path alone, so a later save of the same
 * target computes the same prefix. IsTempName compares bare names, so the caller drops the folder
 * from that prefix first.
 */
#include "common/win32/TempNames.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cwchar>

namespace s9::win32 {

constexpr std::size_t kTempKeeps = 64;

std::wstring TempPrefix(const std::wstring& target) {
  const std::size_t cut = target.find_last_of(L'\\');
  const std::size_t start = cut == std::wstring::npos ? 0 : cut + 1;
  const std::wstring_view name = std::wstring_view(target).substr(start);
  std::uint32_t hash = 2166136261u;
  for (wchar_t unit : name) {
    // FNV-1a over both bytes of each unit, low byte first.
    hash = (hash ^ (static_cast<std::uint32_t>(unit) & 0xFF)) * 16777619u;
    hash = (hash ^ ((static_cast<std::uint32_t>(unit) >> 8) & 0xFF)) * 16777619u;
  }
  std::size_t keep = std::min(name.size(), kTempKeeps);
  // Never half a surrogate pair.
  if (keep > 0 && keep < name.size() && IS_HIGH_SURROGATE(name[keep - 1])) --keep;
  wchar_t tag[16];
  // Fourteen characters and the closing zero, within the 16 of tag.
  std::swprintf(tag, sizeof tag / sizeof tag[0], L".%08x.tmp-", static_cast<unsigned>(hash));
  return target.substr(0, start + keep) + tag;
}

bool IsTempName(std::wstring_view name, std::wstring_view prefixName) {
  if (name.size() != prefixName.size() + kTempSuffix ||
      name.substr(0, prefixName.size()) != prefixName)
    return false;
  return name.substr(prefixName.size()).find_first_not_of(kTempLetters) == std::wstring_view::npos;
}

}  // namespace s9::win32
