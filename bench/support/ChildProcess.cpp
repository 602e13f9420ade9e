/*
 * Runs a program by fork and execve with its output sent to a scratch file, polls until it ends or
 * its time is up, then gathers exit status, peak memory, first-paint time and output. The
 * first-paint report comes through a pipe read after the child is gone. If the pipe or the fork
 * fails, the caller gets the default result, with exited false.
 */
#include "bench/support/ChildProcess.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "bench/support/BenchFiles.h"

extern char** environ;

namespace wright::bench {
namespace {

double Monotonic() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  return text;
}

}  // namespace

ChildResult RunChild(const ChildRequest& request) {
  ChildResult result;
  int report[2] = {-1, -1};
  if (request.probeFirstPaint && pipe2(report, O_CLOEXEC) != 0) return result;
  const std::string outputPath = ScratchPath("child-output-" + std::to_string(getpid()));

  // Everything the child needs is built before fork: after it, only calls
  // that are safe in the child of a threaded process.
  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) environment.emplace_back(*e);
  for (const std::string& e : request.environment) environment.push_back(e);
  if (request.probeFirstPaint) {
    environment.push_back(std::string("LD_PRELOAD=") + FirstPaintProbePath());
    environment.push_back("WRIGHT_FIRST_PAINT_FD=" + std::to_string(report[1]));
  }
  // These arrays point into the strings, so environment and words must not change from here to
  // execve.
  std::vector<char*> envp, argv;
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> words = request.argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  const double started = Monotonic();
  const pid_t pid = fork();
  // The child leaves by _exit, since exit would run the static destructors and remove the parent's
  // scratch folder. Code 126 means the setup failed, 127 that execve did.
  if (pid == 0) {
    const int out = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int in = open("/dev/null", O_RDONLY);
    if (out < 0 || in < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(out, 2) < 0) _exit(126);
    if (report[1] >= 0) fcntl(report[1], F_SETFD, 0);  // the probe writes here
    if (!request.folder.empty() && chdir(request.folder.c_str()) != 0) _exit(126);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  // Otherwise the parent would hold a write end itself and ReadAll would never reach end of file.
  if (report[1] >= 0) close(report[1]);
  if (pid < 0) {
    if (report[0] >= 0) close(report[0]);
    return result;
  }

  int status = 0;
  rusage usage{};
  const double deadline = started + request.timeoutSeconds;
  for (;;) {
    // WNOHANG returns at once while the child runs, so the deadline is checked between pauses of
    // 0.2 ms.
    const pid_t done = wait4(pid, &status, WNOHANG, &usage);
    if (done == pid) break;
    if (Monotonic() > deadline) {
      kill(pid, SIGKILL);
      wait4(pid, &status, 0, &usage);
      break;
    }
    const timespec pause{0, 200'000};
    nanosleep(&pause, nullptr);
  }
  result.exited = WIFEXITED(status);
  result.exitCode = result.exited ? WEXITSTATUS(status) : -1;
  result.peakKib = usage.ru_maxrss;
  if (report[0] >= 0) {
    const std::string text = ReadAll(report[0]);
    close(report[0]);
    // The report has to be seconds on the same monotonic clock: 105.25 with started at 105 gives
    // 0.25.
    if (!text.empty()) result.firstPaintSeconds = std::strtod(text.c_str(), nullptr) - started;
  }
  std::ifstream output(outputPath);
  std::ostringstream text;
  text << output.rdbuf();
  result.output = text.str();
  std::remove(outputPath.c_str());
  return result;
}

}  // namespace wright::bench
