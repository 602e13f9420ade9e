#include "fuzz/support/FuzzFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

// AddressSanitizer fills the first 4 KB of every allocation by default; the
// fuzz targets allocate whole files and faces each case, and the fill took a
// fifth of the portraits target's time. It finds no fault of its own.
extern "C" const char* __asan_default_options() {
  return "max_malloc_fill_size=0";
}

namespace fuzz {
namespace {

void RemoveFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(FuzzFolder(), ignored);
}

}  // namespace

const std::string& FuzzFolder() {
  static const std::string folder = [] {
    std::error_code error;
    std::filesystem::path base = "/dev/shm";
    if (!std::filesystem::is_directory(base, error)) base = std::filesystem::temp_directory_path();
    const std::filesystem::path path = base / ("wright-fuzz-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path, error);
    std::filesystem::create_directories(path, error);
    if (error) {
      std::fprintf(stderr, "cannot make %s: %s\n", path.c_str(), error.message().c_str());
      std::abort();
    }
    return path.string();
  }();
  static const bool registered = std::atexit(RemoveFolder) == 0;
  (void)registered;
  return folder;
}

std::string FuzzPath(const std::string& name) {
  return FuzzFolder() + "/" + name;
}

void WriteFuzzFile(const std::string& path, s9::ConstByteSpan bytes) {
  // Written over the old bytes and cut after: a file rewritten case after
  // case keeps its pages instead of freeing and clearing them each time.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) Finding("cannot write the fuzz file " + path);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) Finding("cannot write the fuzz file " + path);
    done += static_cast<std::size_t>(n);
  }
  if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
    Finding("cannot write the fuzz file " + path);
  ::close(fd);
}

void WriteFuzzFile(const std::string& path, const std::string& text) {
  WriteFuzzFile(path,
                s9::ConstByteSpan(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void Finding(const std::string& what) {
  std::fprintf(stderr, "FINDING: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace fuzz
