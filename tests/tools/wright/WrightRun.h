#pragma once
// Runs wright in-process in a fresh folder of its own and compares what it
// prints with golden files (tests/tools/wright/golden/NAME.out, or
// NAME.win32.out on Windows where one is there). Set
// WRIGHT_UPDATE_GOLDEN=1 to write the golden files from the current output.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/Bytes.h"

namespace wright::testing {

struct Outcome {
  int status;
  std::string out, err;
  // stdout, then stderr and the exit status, as a golden file holds them.
  std::string Transcript() const;
};

class WrightTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  Outcome Wright(const std::vector<std::string>& args);
  // Runs each command line and compares the transcripts, each after its
  // command line, with golden/NAME.out.
  void Golden(const std::string& name, const std::vector<std::vector<std::string>>& runs);

  // A copy of samples/NAME in the folder.
  void CopySample(const std::string& name);
  void Write(const std::string& name, const s9::Bytes& bytes);
  s9::Bytes Read(const std::string& name) const;

  std::filesystem::path dir_;

 private:
  std::filesystem::path previous_;
};

}  // namespace wright::testing
