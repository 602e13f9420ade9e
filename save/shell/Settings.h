#pragma once
// The settings file "SAVEWRIGHT.INI" in the start folder: two lines, the game
// folder and the save folder, written as "%s\r\n%s" with no break at the end.
// The folders are kept as UTF-8 text, the way this platform names them.
#include <cstddef>
#include <string>
#include <string_view>

namespace savewright {

struct FolderSettings {
  std::string gameFolder;
  std::string saveFolder;
};

// Folders are held in buffers of 255 bytes; a longer line is not a folder.
inline constexpr std::size_t kMaxFolderBytes = 255;

// "%s\SAVEWRIGHT.INI" formed with the start folder.
std::string SettingsPath(std::string_view startFolder);

// The two folders of a settings file's text: line 1 is the text up to the
// first CR or LF; line 2 is the text after the last CR or LF up to the end
// (a text without any break gives the same text for both). A line longer
// than kMaxFolderBytes counts as empty, so the folder is asked for again
// instead of being cut.
FolderSettings ParseSettings(std::string_view text);

// "%s\r\n%s" of the two folders.
std::string FormatSettings(const FolderSettings& settings);

// False when the settings file cannot be read; `settings` is then unchanged.
bool ReadSettings(std::string_view startFolder, FolderSettings& settings);

// Creates or replaces the settings file; a failure is not reported.
void WriteSettings(std::string_view startFolder, const FolderSettings& settings);

}  // namespace savewright
