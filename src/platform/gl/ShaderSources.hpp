#pragma once
#include <string>

namespace nocturo {

// The renderer's programs, in the GLSL that desktop 3.30 core and GLSL ES 3.00 share, without
// their first lines (the version and precisions: ShaderDialect.hpp add them). Material parameters are uniforms named
// as the material names them (see GlProgram); the uniforms starting "u" + capital are set by
// the renderer: uModel, uNormalMatrix, uViewProj, uCameraPosition (world), and the lights
// uLightCount, uLightDirection[] (the way each light travels), uLightColor[] (colour ×
// intensity).
struct ShaderSource {
  std::string vertex;
  std::string fragment;
};

ShaderSource litShader();     // "_Color" × "_MainTex", lit, plus "_EmissionColor"
ShaderSource moonShader();    // "_MainTex" lit by the scene's lights, plus "_EmissionColor"
ShaderSource sunShader();     // "_Color", limb-darkened, self-lit
ShaderSource markerShader();  // "_Color" × "_MainTex", unlit
ShaderSource planetShader();  // the Earth: day and night maps, "_LightScale", ground scattering
ShaderSource atmosphereShader();  // the sky shell round a planet: Rayleigh and Mie scattering
ShaderSource starShader();    // the night sky's stars, turned by "_Rotation"
ShaderSource uiShader();      // 2D: vertex colour × texture

}  // namespace nocturo
