#pragma once
#include <memory>

#include "platform/Component.hpp"
#include "core/Vector.hpp"

namespace nocturo {

class Material;
class SceneObject;

// Feeds the ground and sky-shell materials of the globe with the parameters of O'Neil's
// real-time atmospheric scattering (GPU Gems 2, ch. 16), so the lit side follows the sun.
// Sits on the globe: its local scale's x is the planet radius.
class Atmo : public Component {
 public:
  SceneObject* m_sun = nullptr;  // found at start by tag "Sun"; sunlight travels along its forward
  std::shared_ptr<Material> m_groundMaterial;
  std::shared_ptr<Material> m_skyMaterial;
  float m_hdrExposure = 0.6f;
  Vector3 m_atmoColor{0.8f, 0.7f, 0.45f};  // red, green, blue wavelengths, micrometres
  float m_ESun = 20;
  float m_kr = 0.0025f;   // Rayleigh
  float m_km = 0.001f;    // Mie
  float m_g = -0.995f;    // Mie phase asymmetry
  float bleed = 1;
  float scatter_strength = 1;
  static constexpr float m_outerScaleFactor = 1.025f;
  float m_innerRadius = 0;  // taken once at start, so later scaling leaves the shaders alone
  float m_outerRadius = 0;
  float m_scaleDepth = 0.25f;

  void start() override;
  void update() override;
  void InitMaterial(Material* material) const;
};

}  // namespace nocturo
