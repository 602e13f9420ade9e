#pragma once
// Texts the main window shows in message boxes (their captions too) and
// the status line.
#include <string>

#include "common/Format.h"
#include "scenario/document/ScenarioLayout.h"

namespace scenwright {

inline constexpr const char* kErrorCaption = "错误";
inline constexpr const char* kWarningCaption = "警告";
inline constexpr const char* kOpeningText = "Opening file...";
inline constexpr const char* kCannotOpenFormat = "Can't open file %s.";
inline constexpr const char* kReadFailedFormat = "读取文件 %s 失败：%s";
inline constexpr const char* kInvalidScenarioText = "错误：剧本文件无效或已损坏。";
inline constexpr const char* kMaybeInvalidText = "警告：可能为无效剧本文件。";
inline constexpr const char* kBytesReadFormat = "%s: %zu bytes read.";
inline constexpr const char* kReloadFailedFormat = "无法重新载入 %s：%s";
inline constexpr const char* kSaveFailedFormat = "无法保存文件 %s：%s";
inline constexpr const char* kBackupFailedFormat = "无法保存文件 %s：未能先备份旧文件：%s";
inline constexpr const char* kSavedAtFormat = "%s saved at %s";

// A reload refuses a file that is no longer a scenario's size.
inline std::string ReloadWrongSizeText(const std::string& path) {
  return s9::Format("无法重新载入 %s：文件已不存在或大小不是 %zu 字节。", path.c_str(),
                    kScenarioFileSize);
}

}  // namespace scenwright
