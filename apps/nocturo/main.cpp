// nocturo: the app. Without a command it opens the window where there is a display (or SDL's
// offscreen driver), and where there is none, or with --headless, prints the sky now of the
// place and offset the last run applied; "nocturo sky" prints what the screen would show for
// one place and moment; "--headless --script" plays a scripted session on the app's scene.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "WindowCommand.hpp"
#include "drivers/CommandLine.hpp"
#include "drivers/ScriptCommand.hpp"
#include "drivers/SkyCommand.hpp"
#include "core/Files.hpp"
#include "core/Log.hpp"

namespace {

// The debug log goes to a file in the state directory, rotated at this size; stderr gets it
// too with --verbose. Errors the user must act on reach stderr either way.
constexpr size_t kLogFileBytes = 1u << 20;

// Takes every "--verbose" out of the arguments; true when there was one.
bool takeVerbose(std::vector<std::string>& args) {
  const auto end = std::remove(args.begin(), args.end(), std::string("--verbose"));
  const bool verbose = end != args.end();
  args.erase(end, args.end());
  return verbose;
}

void routeLog(bool verbose) {
  using nocturo::Files;
  using nocturo::LogFile;
  std::shared_ptr<LogFile> file;
  if (auto opened = LogFile::open(Files::join(Files::defaultStateDirectory(), "log"), kLogFileBytes))
    file = std::move(*opened);
  nocturo::Log::setSink([file, verbose](const std::string& line) {
    if (file) file->write(line);
    if (verbose) std::fprintf(stderr, "%s\n", line.c_str());
  });
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const bool verbose = takeVerbose(args);
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      std::printf("%s%s%s", nocturo::skyUsage().c_str(), nocturo::windowUsage().c_str(),
                  nocturo::headlessUsage().c_str());
      return 0;
    }
    if (arg == "--version") {
      std::printf("nocturo %s\n", NOCTURO_VERSION);
      return 0;
    }
  }
  auto read = nocturo::readCommandLine(args);
  if (!read) {
    const bool sky = std::find(args.begin(), args.end(), "sky") != args.end();
    std::fprintf(stderr, "nocturo%s: %s\n%s", sky ? " sky" : "", read.error().c_str(), nocturo::skyUsage().c_str());
    return 2;
  }
  const nocturo::CommandLine& line = *read;
  routeLog(verbose);
  if (!line.sky && line.headless && line.script) return nocturo::runHeadlessCommand(line);
  if (!line.sky && !line.headless && nocturo::windowAvailable())
    if (int code = nocturo::runWindowCommand(line); code >= 0) return code;
  // A script where no window could be opened plays headless.
  if (!line.sky && line.script) return nocturo::runHeadlessCommand(line);
  return nocturo::runSkyCommand(line, !line.sky);
}
