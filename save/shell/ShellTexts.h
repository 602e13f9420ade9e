/*
 * Holds the fixed texts as inline constants, so every source file that includes them shares one
 * definition.
 */
#pragma once
// The frame's own texts: its string resources and its message boxes.
namespace savewright {

inline constexpr const char* kTitleText = "SavewrightV1.08(加强版1.01兼容)";  // string 103
inline constexpr const char* kWindowClassName = "SAVEWRIGHT";                 // string 109
inline constexpr const char* kFolderPrompt = "请确定三国志9的安装路径";       // string 104

// The bar separates the description shown to the person from the pattern that selects files.
inline constexpr const char* kOpenFilter = "三国9存档文件 (D_Sav*.S9)|D_Sav*.S9";
inline constexpr const char* kOpenExtension = "S9";

inline constexpr const char* kOpenCaption = "打开存档";
inline constexpr const char* kOpenFailed = "文件打开失败!";
inline constexpr const char* kSaveCaption = "保存存档";
inline constexpr const char* kNoDocument = "请先打开一个存档!";
inline constexpr const char* kSaveDone = "存档完毕!";
inline constexpr const char* kSaveFailed = "存档失败!";
inline constexpr const char* kBackupFailed = "未能先备份旧文件：";

// Takes a string and then an unsigned number, in that order; the line break is part of the text.
inline constexpr const char* kWindowsErrorFormat = "%s failed: GetLastError returned %u\n";
inline constexpr const char* kWindowsErrorCaption = "Tell Me This Error";

}  // namespace savewright
