#pragma once
// Texts the about box shows in message boxes.
namespace scenwright {

inline constexpr const char* kCuriousText = "口亨口亨口亨……看来阁下真的是对俺满怀好奇……";

}  // namespace scenwright
