#pragma once
#include <functional>
#include <string>

#include "platform/Color.hpp"
#include "platform/DrawList.hpp"
#include "platform/Scene.hpp"
#include "core/Vector.hpp"

namespace nocturo {

class Button;
class ImageControl;
class RectTransform;
class TextLabel;

// Where a UI element sits in its parent, in canvas units: the rect transform's fields.
struct Layout {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 position;
  Vector2 size{100, 30};

  // The whole parent, less an inset on every side.
  static Layout fill(float inset = 0);
  // A fixed-size element whose pivot sits `position` away from an anchor point of the parent
  // (fractions, (0, 0) bottom-left); the pivot is the same point of the element itself.
  static Layout at(Vector2 anchor, Vector2 position, Vector2 size);
  // A fixed-size element centred on the parent's centre.
  static Layout centred(Vector2 position, Vector2 size);
  // A row across the parent's width less `sideInset` on both sides, `height` tall, its top
  // `fromTop` below the parent's top edge.
  static Layout rowFromTop(float fromTop, float height, float sideInset);
  // A row stretched between insets from the parent's top and bottom edges.
  static Layout band(float fromTop, float fromBottom, float sideInset);
};

// Sets the rect transform's fields to the layout.
void place(RectTransform& rect, const Layout& layout);

// Small builders the composition is written in.
class SceneParts {
 public:
  explicit SceneParts(Scene& scene) : scene_(scene) {}
  Scene& scene() const { return scene_; }

  SceneObject& object(const std::string& name, SceneObject* parent = nullptr, Vector3 position = {});
  SceneObject& ui(const std::string& name, SceneObject* parent, const Layout& layout);
  // The same, offset from its anchor by its transform rather than by its rect transform: for
  // elements whose own component moves them by their local position (bar markers) or reads
  // it (bar ends).
  SceneObject& uiByTransform(const std::string& name, SceneObject* parent, const Layout& layout);
  TextLabel& label(const std::string& name, SceneObject* parent, const Layout& layout, const std::string& text,
                   int fontSize, TextAlign align = TextAlign::MiddleCenter);
  ImageControl& image(const std::string& name, SceneObject* parent, const Layout& layout, Color color,
                      const std::string& sprite = "");
  // A tappable panel with a caption in a child "Text".
  Button& button(const std::string& name, SceneObject* parent, const Layout& layout, const std::string& caption,
                 std::function<void()> onClick, int fontSize = 40);

 private:
  Scene& scene_;
};

}  // namespace nocturo
