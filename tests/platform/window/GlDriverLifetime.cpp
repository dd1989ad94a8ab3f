// Mesa's software rasteriser keeps a few allocations (LLVM's code-generation state) until the
// process ends and frees them never; they are the driver's, not ours. The window tests keep
// the driver loaded until exit, so LeakSanitizer can name the module those allocations come
// from and leave them out, while every leak of our own code still fails the test.
#include <SDL.h>

#include "WindowFixture.hpp"

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libLLVM\n"
         "leak:swrast_dri.so\n"
         "leak:libgallium\n"
         "leak:libEGL_mesa.so\n"
         "leak:libglapi.so\n";
}

namespace nocturo {

void keepGlDriverLoaded() {
  static const bool loaded = [] {
    // One reference to the video subsystem and to the GL library that is never given back.
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
  }();
  (void)loaded;
}

}  // namespace nocturo
