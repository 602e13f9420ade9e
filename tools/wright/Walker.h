#pragma once
// Many files at once: the paths a command was given (the shell has already
// expanded globs), folders walked when asked, and the work done on a pool of
// threads with the results kept in the order of the paths.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace wright {

struct WalkOptions {
  bool recursive = false;
  unsigned jobs = 0;  // 0: one thread per processor
};

// The files named by `inputs`, in order; a folder stands for every regular
// file below it, sorted by path, when `recursive` is set. A folder without
// it, or a path that does not exist, gives its error in `error`.
std::optional<std::vector<std::string>> ExpandInputs(const std::vector<std::string>& inputs,
                                                     bool recursive, std::string& error);

// Calls work(i) for every i below count on `jobs` threads and returns the
// results by index ("error: WHAT" for a work that threw). When the work takes more than a second
// and stderr is a terminal, a progress line is kept on stderr and cleared at the end.
std::vector<std::string> RunInParallel(std::size_t count, unsigned jobs,
                                       const std::function<std::string(std::size_t)>& work);

// Whether stderr is a terminal (a console on Windows).
bool StderrIsTerminal();

}  // namespace wright
