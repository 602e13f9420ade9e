#include "save/shell/Settings.h"

#include "common/FileIo.h"
#include "save/shell/WindowsPath.h"

namespace savewright {
namespace {

// A line is the text up to the first zero, as the line buffer holds it.
std::string LineAt(std::string_view text, std::size_t start) {
  std::string_view rest = text.substr(start);
  std::string_view line = rest.substr(0, rest.find_first_of(std::string_view("\r\n\0", 3)));
  if (line.size() > kMaxFolderBytes) return {};
  return std::string(line);
}

}  // namespace

std::string SettingsPath(std::string_view startFolder) {
  return JoinPath(startFolder, "SAVEWRIGHT.INI");
}

FolderSettings ParseSettings(std::string_view text) {
  const std::size_t lastBreak = text.find_last_of("\r\n");
  const std::size_t secondStart = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
  return FolderSettings{LineAt(text, 0), LineAt(text, secondStart)};
}

std::string FormatSettings(const FolderSettings& settings) {
  return settings.gameFolder + "\r\n" + settings.saveFolder;
}

bool ReadSettings(std::string_view startFolder, FolderSettings& settings) {
  // Two folders of at most 255 bytes; a file far longer is not this program's.
  constexpr std::size_t kSettingsCap = 64 * 1024;
  auto bytes = s9::ReadFileBounded(NativePath(SettingsPath(startFolder)), kSettingsCap);
  if (!bytes) return false;
  settings =
      ParseSettings(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  return true;
}

void WriteSettings(std::string_view startFolder, const FolderSettings& settings) {
  const std::string text = FormatSettings(settings);
  s9::WriteFileSafely(
      NativePath(SettingsPath(startFolder)),
      s9::ConstByteSpan(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace savewright
