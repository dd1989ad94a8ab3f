// Process-wide set-up of the window tests.
//
// Mesa's software rasteriser keeps a few allocations (LLVM's code-generation state) until the
// process ends and frees them never; they are the driver's, not ours. The tests keep the
// driver loaded until exit, so LeakSanitizer can name the module those allocations come from
// and leave them out, while every leak of our own code still fails the test.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libLLVM\n"
         "leak:swrast_dri.so\n"
         "leak:libgallium\n"
         "leak:libEGL_mesa.so\n"
         "leak:libglapi.so\n";
}

namespace {

class KeepGlDriverLoaded : public ::testing::Environment {
 public:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) SDL_GL_LoadLibrary(nullptr);
  }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new KeepGlDriverLoaded);

}  // namespace
