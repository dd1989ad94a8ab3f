#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace nocturo {

// The browser's input events with the fields the engine needs, as html5.h delivers them.
// Positions are CSS pixels from the canvas's top-left corner (the events' targetX/targetY).

// The canvas as the page lays it out (CSS pixels) and its drawing buffer (device pixels).
struct CanvasGeometry {
  double cssWidth = 1;
  double cssHeight = 1;
  int pixelWidth = 1;
  int pixelHeight = 1;
};

struct BrowserMouse {
  enum class Kind { Down, Up, Move };
  Kind kind = Kind::Move;
  int button = 0;  // MouseEvent.button: 0 primary, 1 middle (the wheel), 2 secondary
  double x = 0, y = 0;
};

struct BrowserTouchPoint {
  int64_t identifier = 0;  // Touch.identifier, stable while the finger is down
  double x = 0, y = 0;
};

// The points of TouchEvent.changedTouches.
struct BrowserTouch {
  enum class Kind { Start, Move, End, Cancel };
  Kind kind = Kind::Start;
  std::vector<BrowserTouchPoint> changed;
};

struct BrowserWheel {
  enum class Mode { Pixel = 0, Line = 1, Page = 2 };  // WheelEvent.deltaMode
  double deltaY = 0;                                  // positive: towards the user
  Mode mode = Mode::Pixel;
};

struct BrowserKey {
  bool down = true;
  bool repeat = false;
  std::string key;   // KeyboardEvent.key: "ArrowUp", "a", "A", "é", "Unidentified"
  std::string code;  // KeyboardEvent.code: the physical key, "KeyA", "ShiftLeft", "Numpad1"
  bool ctrl = false, meta = false, alt = false;
};

// Text the page committed (a text field's input event, an input method's composition end).
struct BrowserText {
  std::string utf8;
};

using BrowserEvent = std::variant<BrowserMouse, BrowserTouch, BrowserWheel, BrowserKey, BrowserText>;

}  // namespace nocturo
