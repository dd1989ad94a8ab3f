// nocturo: the app. Without a command it opens the window where there is a display (or SDL's
// offscreen driver), and where there is none, or with --headless, prints the sky now of the
// place and offset the last run applied; "nocturo sky" prints what the screen would show for
// one place and moment; "--headless --script" plays a scripted session on the app's scene.
//
// This program links no window: a run that wants one becomes nocturo-window (the same program
// with SDL and OpenGL), so the sky report starts without loading a hundred libraries it never
// uses.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Log.hpp"
#include "drivers/NocturoMain.hpp"

namespace {

// Beside this program in a build tree; in an installation, where NOCTURO_WINDOW_PROGRAM
// (relative to the program's own folder) puts it.
std::vector<std::filesystem::path> windowProgramPlaces() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const std::filesystem::path folder = self.parent_path();
  return {folder / "nocturo-window", folder / NOCTURO_WINDOW_PROGRAM};
}

char** arguments;

// Replaces this process with the window program; returns -1 (logged) where there is none.
int runInWindowProgram(const nocturo::CommandLine&) {
  for (const std::filesystem::path& program : windowProgramPlaces()) {
    if (::access(program.c_str(), X_OK) != 0) continue;
    ::execv(program.c_str(), arguments);
    nocturo::Log::line("no window: cannot run " + program.string() + ": " + std::strerror(errno));
    return -1;
  }
  nocturo::Log::line("no window: nocturo-window is not installed");
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  arguments = argv;
  return nocturo::nocturoMain(std::vector<std::string>(argv + 1, argv + argc), runInWindowProgram);
}
