#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Color.hpp"
#include "platform/Component.hpp"
#include "platform/DrawList.hpp"
#include "core/Vector.hpp"

namespace nocturo {

struct Image;

// A picture the scene offers by name (icons, markers).
struct Sprite {
  std::string name;
  friend bool operator==(const Sprite&, const Sprite&) = default;
};

// Placement of a UI element inside its parent's rectangle, in canvas units (pixels of the
// canvas's reference resolution). anchorMin/anchorMax are fractions of the parent's rectangle;
// where they coincide the element is sizeDelta large and its pivot sits anchoredPosition away
// from the anchor; where they differ sizeDelta is added to the stretched size.
class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 30};
  // The rectangle on screen as the UI system laid it out this frame (pixels, origin
  // bottom-left).
  ScreenRect screenRect;
};

// The root of a 2D tree: scales its children from a reference resolution to the screen.
class Canvas : public Component {
 public:
  Vector2 referenceResolution{1080, 1920};
  // 0 fits the width, 1 the height; between them a logarithmic blend of the two scales.
  float matchWidthOrHeight = 0.5f;
  int sortingOrder = 0;
  // Screen pixels per canvas unit, as laid out this frame.
  float scaleFactor = 1;
};

class TextLabel : public Component {
 public:
  std::string text;
  Color color = Color::white();
  int fontSize = 14;
  TextAlign alignment = TextAlign::MiddleCenter;
  // The size the text takes in the back end's font, in layout units; written by the UI
  // system every frame.
  Vector2 preferredSize;
};

class ImageControl : public Component {
 public:
  Color color = Color::white();
  Sprite sprite;
  // Catches pointers: a tap or drag on it goes to the control it belongs to, or nowhere, and
  // never to what lies under it.
  bool raycastTarget = true;
};

// Shows a decoded picture, such as a downloaded map.
class RawImage : public Component {
 public:
  std::shared_ptr<const Image> texture;
  bool raycastTarget = true;  // as ImageControl's
};

// A scrolled content rectangle with drag, inertia and the mouse wheel; the UI system moves
// content's anchoredPosition.
class ScrollRect : public Component {
 public:
  SceneObject* content = nullptr;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;  // fraction of the velocity kept after one second
  float scrollSensitivity = 30;     // canvas units per wheel line
  Vector2 velocity;                 // canvas units per second
  bool dragging = false;
  // Unrestricted lets the content go anywhere (endless wheels); Clamped keeps it covering the
  // view, or its top-left corner at the view's when it is smaller.
  enum class Movement { Unrestricted, Clamped };
  Movement movementType = Movement::Unrestricted;
  std::function<void(Vector2)> onValueChanged;  // content's new anchoredPosition
};

// One line of text entry, such as the city search. Focused by a tap; typed text, "backspace"
// and "return" edit it while focused. A TextLabel on the same object shows the text, or the
// placeholder while the text is empty.
class InputField : public Component {
 public:
  std::string text;
  std::string placeholder;
  size_t characterLimit = 0;  // 0: no limit
  bool focused = false;
  std::function<void(const std::string&)> onValueChanged;
  std::function<void(const std::string&)> onEndEdit;  // return pressed or focus lost
  std::function<void(const std::string&)> onSubmit;   // return pressed, after onEndEdit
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
