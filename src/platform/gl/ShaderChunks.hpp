#pragma once

namespace nocturo {

// Pieces of GLSL shared between the renderer's shader sources.
extern const char* const kMeshVertex;   // mesh vertex shader body (uModel, uViewProj…)
extern const char* const kLights;       // the lights' uniforms and diffuse(n)
extern const char* const kScattering;   // the atmosphere's uniforms and helpers

}  // namespace nocturo
