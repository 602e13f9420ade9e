/*
 * Turns the given paths into a flat list of files, and runs a job over a range of indexes on
 * several threads. Expansion stops at the first bad input and returns no list, only the error
 * text. The workers share two atomic counters, one handing out indexes and one counting finished
 * calls. Each result goes into the slot of its index, so the order does not depend on timing.
 */
#include "tools/wright/Walker.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

#include "common/Paths.h"

namespace wright {
namespace fs = std::filesystem;

std::optional<std::vector<std::string>> ExpandInputs(const std::vector<std::string>& inputs,
                                                     bool recursive, std::string& error) {
  std::vector<std::string> files;
  for (const std::string& input : inputs) {
    std::error_code ec;
    // The names are UTF-8; std::filesystem takes them so only by the u8 forms.
    const fs::path path = s9::PathFromUtf8(input);
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status)) {
      error = input + ": no such file or folder";
      return std::nullopt;
    }
    if (!fs::is_directory(status)) {
      files.push_back(input);
      continue;
    }
    if (!recursive) {
      error = input + ": a folder (give --recursive to work on the files below it)";
      return std::nullopt;
    }
    std::vector<std::string> found;
    for (fs::recursive_directory_iterator
             it(path, fs::directory_options::skip_permission_denied, ec),
         end;
         !ec && it != end; it.increment(ec)) {
      // Kept apart from ec, so an entry whose type can't be read is skipped instead of ending the
      // walk.
      std::error_code typeError;
      if (it->is_regular_file(typeError)) found.push_back(s9::Utf8FromPath(it->path()));
    }
    if (ec) {
      error = input + ": " + ec.message();
      return std::nullopt;
    }
    // Directory iteration has no fixed order. Only this folder's files are sorted, so the inputs
    // keep theirs.
    std::sort(found.begin(), found.end());
    files.insert(files.end(), found.begin(), found.end());
  }
  return files;
}

std::vector<std::string> RunInParallel(std::size_t count, unsigned jobs,
                                       const std::function<std::string(std::size_t)>& work) {
  std::vector<std::string> results(count);
  if (jobs == 0) jobs = std::max(1u, std::thread::hardware_concurrency());
  // 8 jobs for 3 files become 3; a count of 0 still leaves one worker, which exits at once.
  jobs = static_cast<unsigned>(std::min<std::size_t>(jobs, std::max<std::size_t>(count, 1)));

  std::atomic<std::size_t> next{0};
  std::atomic<std::size_t> done{0};
  std::mutex mutex;
  std::condition_variable finished;
  auto worker = [&] {
    // With count 3 the workers draw 0, 1 and 2 once each, and a draw of 3 or more ends a worker.
    // No slot has two writers, so results needs no lock.
    for (std::size_t i; (i = next.fetch_add(1)) < count;) {
      // One file's failure must not end the whole run (an exception would, on a thread).
      try {
        results[i] = work(i);
      } catch (const std::exception& e) {
        results[i] = std::string("error: ") + e.what() + "\n";
      }
      if (done.fetch_add(1) + 1 == count) {
        // Without the lock, the notice could fall between the waiter's check and its sleep, and be
        // missed until the timeout.
        std::lock_guard lock(mutex);
        finished.notify_all();
      }
    }
  };
  std::vector<std::thread> threads;
  // Starts at 1 because the last worker is launched below.
  for (unsigned t = 1; t < jobs; ++t) threads.emplace_back(worker);

  // The calling thread works too, unless it has a progress line to keep.
  const bool terminal = StderrIsTerminal();
  if (!terminal) {
    worker();
  } else {
    threads.emplace_back(worker);
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    bool shown = false;
    std::unique_lock lock(mutex);
    while (!finished.wait_for(lock, std::chrono::milliseconds(100),
                              [&] { return done.load() == count; })) {
      if (Clock::now() - start < std::chrono::seconds(1)) continue;
      std::fprintf(stderr, "\r%zu of %zu files", done.load(), count);
      std::fflush(stderr);
      shown = true;
    }
    if (shown) std::fprintf(stderr, "\r\033[K");
  }
  // The workers use this function's locals by reference, so all must end before it returns.
  for (std::thread& t : threads) t.join();
  return results;
}

}  // namespace wright
