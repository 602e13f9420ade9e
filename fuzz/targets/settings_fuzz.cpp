// Settings files of any bytes: two folders come out, each a line of at most
// 255 bytes without a break or a zero, and what is written reads back the same.
#include <cstdint>
#include <string>

#include "fuzz/support/FuzzFiles.h"
#include "save/shell/Settings.h"

namespace {

using fuzz::Finding;

void CheckFolder(const std::string& folder) {
  if (folder.size() > savewright::kMaxFolderBytes) Finding("a folder longer than its buffer");
  if (folder.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
    Finding("a folder holds a line break or a zero");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  fuzz::WriteFuzzFile(fuzz::FuzzPath("SAVEWRIGHT.INI"), text);
  savewright::FolderSettings read;
  if (!savewright::ReadSettings(fuzz::FuzzFolder(), read)) Finding("a settings file went unread");
  const savewright::FolderSettings parsed = savewright::ParseSettings(text);
  if (read.gameFolder != parsed.gameFolder || read.saveFolder != parsed.saveFolder)
    Finding("the file and its text read differently");
  CheckFolder(read.gameFolder);
  CheckFolder(read.saveFolder);

  savewright::WriteSettings(fuzz::FuzzFolder(), read);
  savewright::FolderSettings again;
  if (!savewright::ReadSettings(fuzz::FuzzFolder(), again) || again.gameFolder != read.gameFolder ||
      again.saveFolder != read.saveFolder)
    Finding("written settings do not read back");
  return 0;
}
