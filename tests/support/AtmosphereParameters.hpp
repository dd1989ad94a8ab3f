#pragma once
// The scattering parameters of a planet of radius 1 with the atmosphere's default constants,
// as the globe's component writes them, for renderer tests and benchmarks that draw a globe
// without the app's scene.
#include <cmath>

#include "platform/Render.hpp"
#include "core/Vector.hpp"

namespace nocturo::testing {

inline void setAtmosphere(Material& m, Vector3 towardsSun) {
  const float inner = 1, outer = 1.025f, kr = 0.0025f, km = 0.001f, sun = 20, pi = 3.1415927f;
  m.setVector("v3LightPos", {towardsSun.x, towardsSun.y, towardsSun.z, 0});
  m.setVector("v3InvWavelength", {1 / std::pow(0.8f, 4.0f), 1 / std::pow(0.7f, 4.0f), 1 / std::pow(0.45f, 4.0f), 0});
  m.setFloat("fOuterRadius", outer), m.setFloat("fOuterRadius2", outer * outer);
  m.setFloat("fInnerRadius", inner), m.setFloat("fInnerRadius2", inner * inner);
  m.setFloat("fKrESun", kr * sun), m.setFloat("fKmESun", km * sun);
  m.setFloat("fKr4PI", kr * 4 * pi), m.setFloat("fKm4PI", km * 4 * pi);
  m.setFloat("fScale", 1 / (outer - inner)), m.setFloat("fScaleDepth", 0.25f);
  m.setFloat("fScaleOverScaleDepth", 1 / (outer - inner) / 0.25f);
  m.setFloat("fHdrExposure", 0.6f), m.setFloat("g", -0.995f), m.setFloat("g2", 0.995f * 0.995f);
}

}  // namespace nocturo::testing
