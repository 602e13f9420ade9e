#pragma once
// Texts the about box shows in message boxes and adds to the pages.
namespace scenwright {

// The line the twelfth click on the picture adds to the titles list.
inline constexpr const char* kUntitledLine = " - 白身";
inline constexpr const char* kCuriousText = "口亨口亨口亨……看来阁下真的是对俺满怀好奇……";

}  // namespace scenwright
