#pragma once
// Texts both programs show about their files.

namespace s9 {

// Asked before a save would overwrite a file another program changed since
// the editor read it.
inline constexpr const char* kChangedBehindQuestion = "文件已被其他程序修改，是否覆盖？";

}  // namespace s9
