#pragma once
#include <string>
#include <vector>

#include "platform/Vector.hpp"

namespace nocturo {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// What the user did this frame. Keys go by name ("up", "down", "left", "right", "escape",
// "space", "a"…); axes are "Mouse X", "Mouse Y", "Mouse ScrollWheel".
class Input {
 public:
  virtual ~Input() = default;
  // Called by the engine at the start of every frame.
  virtual void beginFrame() = 0;

  virtual bool getKey(const std::string& name) const = 0;
  virtual bool getKeyDown(const std::string& name) const = 0;
  virtual bool getKeyUp(const std::string& name) const = 0;
  virtual const std::vector<Touch>& touches() const = 0;
  virtual bool getMouseButton(int button) const = 0;
  virtual bool getMouseButtonDown(int button) const = 0;
  virtual bool getMouseButtonUp(int button) const = 0;
  virtual Vector3 mousePosition() const = 0;
  virtual float getAxis(const std::string& name) const = 0;
  virtual int screenWidth() const = 0;
  virtual int screenHeight() const = 0;
};

}  // namespace nocturo
