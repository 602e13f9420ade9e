#pragma once
// Savewright's paths. Folders are kept as the settings file and the person
// give them: a Windows-style folder ("C:\Game", "D:\Saves") stays so, and is
// mapped to this platform only at the moment a file is opened (every "\" is a
// separator). File paths are formed with this platform's separator
// ("%s\G_FaceS.s9" on Windows, "%s/G_FaceS.s9" here), so what a box shows is
// a path the person can use.
#include <string>
#include <string_view>

namespace savewright {

#if defined(_WIN32)
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// A folder and a file name joined with kPathSeparator.
std::string JoinPath(std::string_view folder, std::string_view name);

// The path as this platform's file calls take it: every separator becomes
// this platform's ("\" becomes "/" here).
std::string NativePath(std::string_view path);

// The path with its file title and the separator in front of it cut off
// ("D:\Saves\D_Sav01.S9" -> "D:\Saves"); either separator counts. A path
// without a separator has no folder: the result is empty.
std::string FolderOfPath(std::string_view path);

}  // namespace savewright
