// stb_truetype's code for the browser's build. On a desktop it comes compiled in Debian's
// libstb (PkgConfig::STB); the WebAssembly build has the header alone, so the font code that
// reads it, the renderer's, compiles it here.
#if defined(__EMSCRIPTEN__)
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#endif
