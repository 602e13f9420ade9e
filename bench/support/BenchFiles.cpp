/*
 * Joins relative names to the source tree or to a scratch folder of this process, and returns
 * program paths fixed at compile time.
 */
#include "bench/support/BenchFiles.h"

#include <unistd.h>

#include <filesystem>

namespace wright::bench {
namespace {

class Scratch {
 public:
  // The process id in the name keeps runs going on at the same time out of each other's files.
  Scratch() {
    path_ =
        (std::filesystem::temp_directory_path() / ("wright-bench-" + std::to_string(::getpid())))
            .string();
    std::filesystem::create_directories(path_);
  }
  // The error_code overload takes a failed removal quietly, since a destructor must not throw.
  ~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

// An absolute argument would replace the source folder, not be appended to it.
std::string SourcePath(const std::string& relative) {
  return (std::filesystem::path(WRIGHT_SOURCE_DIR) / relative).string();
}

const std::string& ScratchFolder() {
  static const Scratch scratch;
  return scratch.Path();
}

std::string ScratchPath(const std::string& name) {
  return (std::filesystem::path(ScratchFolder()) / name).string();
}

const char* UidrivePath() {
  return WRIGHT_UIDRIVE;
}
const char* WrightPath() {
  return WRIGHT_WRIGHT;
}
const char* ScenwrightAppPath() {
  return WRIGHT_SCENWRIGHT_APP;
}
const char* SavewrightAppPath() {
  return WRIGHT_SAVEWRIGHT_APP;
}
const char* MinimalQtPath() {
  return WRIGHT_MINIMAL_QT;
}
const char* FirstPaintProbePath() {
  return WRIGHT_FIRST_PAINT_PROBE;
}
const char* TrivialProcessPath() {
  return WRIGHT_TRIVIAL_PROCESS;
}

}  // namespace wright::bench
