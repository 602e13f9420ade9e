/*
 * Gives a test a real directory that lives as long as the object, and writes and reads text files
 * in it by name through the project's own file functions.
 */
#pragma once
// A fresh folder per test, removed afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/FileIo.h"

namespace savewright::testing {

class TempFolder {
 public:
  TempFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps two test processes running at once apart. Two TempFolders inside one
    // test would get the same path.
    path_ = std::filesystem::temp_directory_path() / ("shell-" + std::to_string(::getpid()) + "-" +
                                                      test->test_suite_name() + "-" + test->name());
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string Path() const { return path_.string(); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  void Write(const std::string& name, std::string_view text) const {
    // A name may hold subfolders, as "saves/a.S9" does.
    std::filesystem::create_directories(std::filesystem::path(File(name)).parent_path());
    ASSERT_FALSE(s9::WriteFileSafely(
        File(name),
        s9::ConstByteSpan(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())));
  }
  std::string Read(const std::string& name) const {
    // An unreadable file yields a marker text, so it can't pass for an empty one.
    auto bytes = s9::ReadWholeFile(File(name));
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<missing>");
  }

 private:
  std::filesystem::path path_;
};

}  // namespace savewright::testing
