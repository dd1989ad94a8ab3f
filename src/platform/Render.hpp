#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/Color.hpp"
#include "platform/Component.hpp"
#include "core/Vector.hpp"

namespace nocturo {

struct Image;

// A material with named parameters ("_Rotation", "_EmissionColor", "_LightScale"…).
class Material {
 public:
  explicit Material(std::string name = "") : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  void setFloat(const std::string& key, float v) { floats_[key] = v; }
  void setColor(const std::string& key, Color v) { colors_[key] = v; }
  void setVector(const std::string& key, Vector4 v) { vectors_[key] = v; }
  void setTexture(const std::string& key, std::shared_ptr<const Image> v) { textures_[key] = std::move(v); }
  float getFloat(const std::string& key, float fallback = 0) const;
  Color getColor(const std::string& key, Color fallback = {}) const;
  Vector4 getVector(const std::string& key, Vector4 fallback = {}) const;
  std::shared_ptr<const Image> getTexture(const std::string& key) const;
  const std::map<std::string, std::shared_ptr<const Image>>& textures() const { return textures_; }

 private:
  std::string name_;
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
  std::map<std::string, Vector4> vectors_;
  std::map<std::string, std::shared_ptr<const Image>> textures_;
};

enum class CameraClear { Skybox, SolidColor };

constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
// The culling-mask bit of a layer (0..31); layers outside that range are in no mask.
constexpr uint32_t layerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

class Camera : public Component {
 public:
  CameraClear clearFlags = CameraClear::Skybox;
  Color backgroundColor = Color::black();
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  // Cameras draw in increasing depth; a later one draws over the earlier ones in its viewport.
  float depth = 0;
  // Part of the screen the camera draws to, as fractions: x, y (from bottom-left), width, height.
  Vector4 viewportRect{0, 0, 1, 1};
  // Bit n set: the camera draws objects of layer n.
  uint32_t cullingMask = kAllLayers;
  // Where the view's axis lands in the viewport, from −1 (left, bottom edge) to 1 (right,
  // top): an off-centre lens that moves the picture without turning the camera.
  Vector2 lensShift;
};

class Light : public Component {
 public:
  float intensity = 1;
  Color color = Color::white();
};

// Gives an object a look: the material it is drawn with.
class MeshRenderer : public Component {
 public:
  std::shared_ptr<Material> material;
  std::string mesh = "sphere";  // a built-in mesh of the renderer: "sphere", "quad"
};

// Scene-wide render state.
struct RenderSettings {
  std::shared_ptr<Material> skybox;
};

}  // namespace nocturo
