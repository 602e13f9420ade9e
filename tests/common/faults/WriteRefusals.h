#pragma once
// The ways the file system refuses a write that the fault tests put every
// save path through: a full file system, a read-only file, and a read-only
// file in a locked folder; on Windows a read-only file and a file another
// program holds open without write sharing.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/common/faults/FileSystemFaults.h"

namespace s9::testing {

// A refusal in two steps: the folder the file goes into, made ready before
// the file is written ("" where this machine cannot make it), and the
// refusal, turned on once the file exists (false where it cannot be).
struct WriteRefusal {
  const char* name;
  std::function<std::string(FaultFolder&)> folder;
  std::function<bool(FaultFolder&, const std::string& folder, const std::string& path)> refuse;
  const char* reason;  // the system's words, where they are fixed
};

// The refusals for files in the subfolder `subfolder`; the full file system
// holds `smallBytes`, room for the old file and no more.
inline std::vector<WriteRefusal> WriteRefusals(const std::string& subfolder,
                                               std::size_t smallBytes) {
  const auto plain = [subfolder](FaultFolder& f) {
    std::filesystem::create_directories(f.File(subfolder));
    return f.File(subfolder);
  };
#ifdef _WIN32
  (void)smallBytes;
  return {
      {"read-only file", plain,
       [](FaultFolder& f, const std::string&, const std::string& path) {
         return f.MakeReadOnly(path);
       },
       "Permission denied"},
      {"file held open without write sharing", plain,
       [](FaultFolder& f, const std::string&, const std::string& path) { return f.HoldOpen(path); },
       "Permission denied"},
  };
#else
  return {
      {"full file system",
       [subfolder, smallBytes](FaultFolder& f) { return f.MountSmall(subfolder, smallBytes); },
       [](FaultFolder&, const std::string& folder, const std::string&) {
         FillUp(folder);
         return true;
       },
       "No space left on device"},
      {"read-only file", plain,
       [](FaultFolder& f, const std::string&, const std::string& path) {
         return f.MakeReadOnly(path);
       },
       nullptr},
      // A writable file in a locked folder is written in place; with the
      // file read-only too, neither way is left.
      {"read-only file in a locked folder", plain,
       [](FaultFolder& f, const std::string& folder, const std::string& path) {
         return f.MakeReadOnly(path) && f.LockFolder(folder);
       },
       nullptr},
  };
#endif
}

}  // namespace s9::testing
