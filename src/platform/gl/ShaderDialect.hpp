#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace nocturo {

// The GLSL a context compiles: "#version 330 core" on a desktop's OpenGL 3.3, "#version 300
// es" on OpenGL ES 3.0 and WebGL2. The renderer's shader sources are written once, in the
// subset both share; only the first lines of a stage differ.
enum class GlslDialect { Desktop330, Es300 };

// A material parameter's value when no material sets it, taken from the source's
// "uniform vec4 _Color = vec4(1.0);": GLSL ES allows no initialiser on a uniform, so the
// initialiser is cut from the text and the program sets the value itself after linking.
struct UniformDefault {
  std::string name;
  std::array<float, 4> value{};
};

// One stage's text ready for the compiler, and the defaults its initialisers gave.
struct PreparedStage {
  std::string text;
  std::vector<UniformDefault> defaults;
};

// The lines that open every stage: the version, and under GLSL ES the default precisions
// (high for floats and ints in both stages, so that a uniform both stages declare, such as
// the lights, matches; ES fragment shaders have no default float precision at all).
std::string glslPrelude(GlslDialect dialect);

// Prelude + body with every uniform initialiser taken out and recorded. An initialiser is a
// float literal or a vecN(…) of float literals (one value fills all N); anything else is
// left in the text, which a desktop compiler accepts and a GLSL ES compiler reports.
PreparedStage prepareStage(std::string_view body, GlslDialect dialect);

}  // namespace nocturo
