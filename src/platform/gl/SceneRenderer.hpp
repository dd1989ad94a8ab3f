#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/DrawList.hpp"
#include "platform/gl/GlMesh.hpp"
#include "platform/gl/GlProgram.hpp"
#include "platform/gl/MaterialLooks.hpp"
#include "platform/gl/StarField.hpp"

namespace nocturo {

class TextureStore;

// Draws the cameras of a draw list: each clears its viewport (to the sky or its colour),
// then its meshes with the shader their material's name selects (MaterialLooks.hpp), lit
// by the camera's lights (up to four).
class SceneRenderer {
 public:
  // The star catalogue is read from fileRoot + its installed path (TextureStore.hpp).
  explicit SceneRenderer(TextureStore& textures, const std::string& fileRoot = "");
  // scale: drawable pixels per draw-list pixel on each axis.
  void drawCamera(const CameraDraw& camera, float scaleX, float scaleY);

 private:
  struct Frame;
  void clearAndSky(const CameraDraw& camera, const Frame& frame);
  void drawMesh(const MeshDraw& mesh, const Frame& frame);
  const GlProgram* program(ShaderKind kind);
  const GlMesh* mesh(const std::string& name);
  void warnOnce(const std::string& text);

  TextureStore& textures_;
  StarField stars_;
  std::map<ShaderKind, std::unique_ptr<GlProgram>> programs_;  // null: failed to build
  std::map<std::string, std::unique_ptr<GlMesh>> meshes_;
  std::set<std::string> warned_;
};

}  // namespace nocturo
