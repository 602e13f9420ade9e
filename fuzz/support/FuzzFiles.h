#pragma once
// Files the fuzz targets write for the code under test to read: one folder
// per process (in memory where /dev/shm exists), removed at exit.
#include <string>

#include "common/Bytes.h"

namespace fuzz {

// The folder of this process, created on first use.
const std::string& FuzzFolder();
// A path inside that folder.
std::string FuzzPath(const std::string& name);

// Writes the bytes plainly (no safe write: the code under test is the reader).
void WriteFuzzFile(const std::string& path, s9::ConstByteSpan bytes);
void WriteFuzzFile(const std::string& path, const std::string& text);

// Takes the file at `path` away, as a removal does for the code under test.
// A file WriteFuzzFile keeps is moved aside instead, for the next write of
// the path to take back: a new file's pages cost more than writing them.
void RemoveFuzzFile(const std::string& path);

// Ends the run with a finding the fuzzer records with the input that made it.
[[noreturn]] void Finding(const std::string& what);

}  // namespace fuzz
