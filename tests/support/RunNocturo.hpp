/*
 * Runs the command-line program through the shell and collects its exit code and both output
 * streams. Standard output comes through the pipe, while input and standard error go through
 * files, since popen() connects a single stream.
 */
#pragma once
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace nocturo::testing {

// The exit code stays -1 when the pipe could not be opened.
struct CommandResult {
  int exitCode = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs the built nocturo executable with a shell argument string, optionally feeding `input`
// to its standard input.
inline CommandResult runNocturo(const std::string& args, const std::string& input = "") {
  // The process id keeps test processes that run side by side out of each other's files.
  const std::string errFile = std::string(NOCTURO_TEST_BINARY_DIR) + "/nocturo-stderr-" + std::to_string(::getpid());
  const std::string inFile = errFile + ".in";
  // Written even for empty input, so that the program meets the end of its input instead of
  // waiting on the terminal.
  if (FILE* f = std::fopen(inFile.c_str(), "w")) {
    std::fputs(input.c_str(), f);
    std::fclose(f);
  }
  const std::string command =
      std::string(NOCTURO_TEST_BINARY_DIR) + "/apps/nocturo " + args + " <" + inFile + " 2>" + errFile;
  CommandResult r;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) r.out.append(buffer, n);
    // pclose() waits for the shell to end, so the error file is complete when it is read below.
    r.exitCode = WEXITSTATUS(pclose(pipe));
  }
  if (FILE* f = std::fopen(errFile.c_str(), "r")) {
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, f)) r.err.append(buffer, n);
    std::fclose(f);
  }
  std::remove(errFile.c_str());
  std::remove(inFile.c_str());
  return r;
}

}  // namespace nocturo::testing
