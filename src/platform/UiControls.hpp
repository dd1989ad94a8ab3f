#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Color.hpp"
#include "platform/Component.hpp"
#include "platform/Vector.hpp"

namespace nocturo {

struct Image;

// A picture the scene offers by name (icons, markers).
struct Sprite {
  std::string name;
  friend bool operator==(const Sprite&, const Sprite&) = default;
};

// Placement of a UI element on its canvas, in pixels from its anchor.
class RectTransform : public Component {
 public:
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 30};
};

class TextLabel : public Component {
 public:
  std::string text;
  Color color = Color::white();
  int fontSize = 14;
};

class ImageControl : public Component {
 public:
  Color color = Color::white();
  Sprite sprite;
};

// Shows a decoded picture, such as a downloaded map.
class RawImage : public Component {
 public:
  std::shared_ptr<const Image> texture;
};

// Calls its operation when tapped.
class Button : public Component {
 public:
  std::function<void()> onClick;
  bool interactable = true;
  void click() {
    if (interactable && onClick) onClick();
  }
};

}  // namespace nocturo
