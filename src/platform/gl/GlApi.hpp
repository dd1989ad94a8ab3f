#pragma once
// The one door to OpenGL for the renderer and the back ends: desktop OpenGL 3.3 core through
// epoxy's dispatch, or OpenGL ES 3.0 (WebGL2) in the browser, where emscripten's headers bind
// the calls to the canvas's context. Code above this header uses only what both have.
#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
