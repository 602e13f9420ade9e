#pragma once
// Savewright keeps its folders the way the game's Windows installation names
// them ("C:\Game", "D:\Saves") and forms file paths with "\" ("%s\G_FaceS.s9"),
// so the settings file stays readable by the program on either platform and
// the boxes show the paths a player expects. Only at the moment a file is
// opened is the path mapped to this platform: every "\" is a separator.
#include <string>
#include <string_view>

namespace savewright {

// "%s\%s": a folder and a file name joined with "\".
std::string JoinWindowsPath(std::string_view folder, std::string_view name);

// The path as this platform's file calls take it ("\" becomes "/").
std::string NativePath(std::string_view path);

// The path with its file title and the separator in front of it cut off
// ("D:\Saves\D_Sav01.S9" -> "D:\Saves"); either separator counts. A path
// without a separator has no folder: the result is empty.
std::string FolderOfPath(std::string_view path);

}  // namespace savewright
