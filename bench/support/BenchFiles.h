#pragma once
// Where the benchmarks find their inputs and the programs they start: the
// source tree's samples, a scratch folder of this run (removed at exit), and
// the paths of the built programs (empty when a program is not built).
#include <string>

namespace wright::bench {

// A file of the source tree, e.g. SourcePath("samples/D_Sav01.S9").
std::string SourcePath(const std::string& relative);

// A fresh folder for this run's files; created on first use.
const std::string& ScratchFolder();
std::string ScratchPath(const std::string& name);

// The programs, as the build placed them.
const char* UidrivePath();
const char* WrightPath();
const char* ScenwrightAppPath();
const char* SavewrightAppPath();
const char* MinimalQtPath();
const char* FirstPaintProbePath();
const char* TrivialProcessPath();

}  // namespace wright::bench
