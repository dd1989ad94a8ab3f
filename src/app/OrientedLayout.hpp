#pragma once
#include "app/SceneParts.hpp"
#include "platform/Component.hpp"

namespace nocturo {

class RectTransform;

// Places its UI element by one of two layouts, by the screen's shape: `landscape` while the
// screen is wider than tall, `portrait` otherwise. The canvas scales a landscape screen to a
// page as wide as a portrait one is tall, so a page stacked for portrait can spread into two
// columns there instead of running out of height. Applied every frame, before drawing, so a
// resized window lays out at once.
class OrientedLayout : public Component {
 public:
  Layout portrait;
  Layout landscape;

  void start() override { apply(); }
  void update() override { apply(); }

 private:
  void apply();
};

}  // namespace nocturo
