/*
 * Feeds the atmosphere's scattering values to the ground and sky materials. start() finds the sun
 * and fixes the two radii; update() then sends the full set again on each call, so the sun's
 * rotation, the object's position and changed settings reach the shaders.
 */
#include "scene/Atmo.hpp"

#include <cmath>

#include "platform/Engine.hpp"
#include "platform/Render.hpp"

namespace nocturo {
namespace {

constexpr float kPi = 3.1415927f;

Vector4 asDirection(const Vector3& v) { return {v.x, v.y, v.z, 0}; }

}  // namespace

void Atmo::start() {
  m_sun = engine().scene().findWithTag("Sun");
  // Read only here: later changes to the object's scale do not reach the shaders. Only x is used,
  // so the scale is taken to be uniform.
  m_innerRadius = gameObject().localScale.x;
  m_outerRadius = m_innerRadius * m_outerScaleFactor;
  InitMaterial(m_groundMaterial.get());
  InitMaterial(m_skyMaterial.get());
}

void Atmo::update() {
  InitMaterial(m_groundMaterial.get());
  InitMaterial(m_skyMaterial.get());
}

// Skips a material that is not set. The light vector is the sun's z axis, turned by its rotation
// and negated, so it points against the way the sun faces.
void Atmo::InitMaterial(Material* material) const {
  if (!material) return;
  // Without a sun the light stays where the shaders last had it.
  if (m_sun) material->setVector("v3LightPos", asDirection(-(m_sun->rotation() * Vector3{0, 0, 1})));
  // Rayleigh scattering grows with the inverse fourth power of wavelength, so a smaller component
  // scatters more: 0.5 gives 16 and 1 gives 1. Components must not be zero.
  const Vector3 inverseWavelength{1 / std::pow(m_atmoColor.x, 4.0f), 1 / std::pow(m_atmoColor.y, 4.0f),
                                  1 / std::pow(m_atmoColor.z, 4.0f)};
  material->setVector("v3InvWavelength", asDirection(inverseWavelength));
  material->setFloat("fOuterRadius", m_outerRadius);
  material->setFloat("fOuterRadius2", m_outerRadius * m_outerRadius);
  material->setFloat("fInnerRadius", m_innerRadius);
  material->setFloat("fInnerRadius2", m_innerRadius * m_innerRadius);
  material->setFloat("fKrESun", m_kr * m_ESun);
  material->setFloat("fKmESun", m_km * m_ESun);
  material->setFloat("fKr4PI", m_kr * 4.0f * kPi);
  material->setFloat("fKm4PI", m_km * 4.0f * kPi);
  // One over the shell's thickness, so the two radii must differ. Radii 10 and 10.25 give 4, and a
  // scale depth of 0.25 then makes the ratio below 16.
  const float scale = 1.0f / (m_outerRadius - m_innerRadius);
  material->setFloat("fScale", scale);
  material->setFloat("fScaleDepth", m_scaleDepth);
  material->setFloat("fScaleOverScaleDepth", scale / m_scaleDepth);
  material->setFloat("fHdrExposure", m_hdrExposure);
  material->setFloat("g", m_g);
  material->setFloat("g2", m_g * m_g);
  material->setFloat("bleeding", bleed);
  material->setFloat("scatter_strength", scatter_strength);
  material->setVector("v3Translate", asDirection(gameObject().localPosition));
}

}  // namespace nocturo
