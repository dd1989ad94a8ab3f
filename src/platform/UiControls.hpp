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
  // A bar along the view's right edge (bottom edge for a sideways view) that shows how much
  // of the content is in view and where, drawn while the content is larger than the view.
  // Transparent draws none.
  Color indicatorColor{1, 1, 1, 0};
  float indicatorWidth = 8;  // canvas units
  std::function<void(Vector2)> onValueChanged;  // content's new anchoredPosition
};

// What a text field shows this frame, in screen pixels: laid out by the UI system from the
// field's rectangle and text, drawn by the draw list, hit-tested for the clear control.
struct InputFieldLook {
  ScreenRect textArea;       // where text may show; the text is clipped to it
  float textX = 0;           // where the text starts: left of textArea once it has scrolled
  ScreenRect caret;          // empty while not shown (unfocused, or the blink's off half)
  ScreenRect selection;      // empty without a selection
  ScreenRect clear;          // the clear control; empty while there is no text
  ScreenRect notice;         // where the notice is said; empty without one
  int fontSize = 0;          // pixels
  int noticeFontSize = 0;    // pixels
};

// One line of text entry, such as the city search. Focused by a tap; while focused it has the
// keyboard: typed and pasted text goes in at the caret (replacing a selection), the arrows,
// Home and End move the caret (with shift they select), Backspace and Delete delete, held
// keys repeat, ctrl+A selects all, ctrl+X/C/V cut, copy and paste through the clipboard,
// Return ends the edit and submits, Escape ends it. A TextLabel on the same object shows the
// text, or the placeholder in a dimmer colour while the text is empty; text wider than the
// field scrolls inside it to keep the caret in view. A tap on the clear control (a cross at
// the right end, shown while there is text) empties the field.
//
// Text is UTF-8 and edited by whole code points: caret and selectionAnchor are byte offsets
// that always fall between code points (the UI system corrects offsets that code left
// elsewhere, such as after assigning a shorter text).
class InputField : public Component {
 public:
  std::string text;
  std::string placeholder;
  size_t characterLimit = 0;  // code points; 0: no limit
  bool focused = false;
  size_t caret = 0;
  size_t selectionAnchor = 0;  // the selection runs from here to the caret
  // Said in the field while not empty: typed or pasted text the limit kept out. Cleared by
  // the next edit that makes room.
  std::string notice;
  Color caretColor = Color::white();
  Color selectionColor{0.35f, 0.55f, 1.0f, 0.45f};
  Color noticeColor{1.0f, 0.8f, 0.35f, 1};
  InputFieldLook look;  // written by the UI system every frame
  std::function<void(const std::string&)> onValueChanged;
  std::function<void(const std::string&)> onEndEdit;  // return or escape pressed, or focus lost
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
