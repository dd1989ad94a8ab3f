#pragma once
#include <string>
#include <vector>

#include "platform/DrawList.hpp"
#include "platform/TextureRegistry.hpp"
#include "platform/UiLayout.hpp"

namespace nocturo {

class Component;
class Scene;
class SceneObject;
struct RenderSettings;

// Turns the scene into the frame's draw list: the cameras in depth order, each with its
// clear, the sky material, every shown mesh (with its material and world transform) whose
// object's layer is in the camera's culling mask, and every shown light; then the canvases' images, raw
// images and text labels in draw order (a text field's with its caret, selection, notice and
// clear control; a scroll view's indicator over its content); and the texture commands for
// the pictures that materials and raw images hold.
class DrawListBuilder {
 public:
  // Starts the frame's list: screen size, cameras, UI of the laid-out elements.
  void begin(DrawList& list, const Scene& scene, const RenderSettings& settings,
             const std::vector<UiElement>& ui, int screenWidth, int screenHeight);
  // Closes the texture commands; the list is ready to replay.
  void end();
  const TextureRegistry& textures() const { return textures_; }

 private:
  void addCameras(DrawList& list, const Scene& scene, const RenderSettings& settings);
  void addUi(DrawList& list, const std::vector<UiElement>& ui);
  void addUi(DrawList& list, const UiElement& element, const Component& component);
  std::vector<std::pair<std::string, TextureId>> texturesOf(const Material& material);

  TextureRegistry textures_;
};

// "Parent/Child" names of the object and its ancestors.
std::string objectPath(const SceneObject& object);

}  // namespace nocturo
