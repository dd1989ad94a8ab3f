#pragma once
#include "platform/Component.hpp"
#include "core/Vector.hpp"

namespace nocturo {

class Camera;
class UI_script;

// On a landscape screen the phase page's texts fill the middle column, where the camera,
// looking at the moon, would put its disc: there the lens is shifted so that the disc stands
// in the free band left of them. On the other pages, and on a portrait screen (where the
// rows leave a gap for it in the middle), the lens is centred. The change eases in as the
// page slides in.
class PhaseFraming : public Component {
 public:
  UI_script* ui = nullptr;
  Camera* camera = nullptr;
  // Where the moon lands in landscape: normalised device coordinates of the viewport.
  Vector2 landscapeShift{-0.72f, 0.05f};
  float easeSeconds = 0.25f;

  void lateUpdate() override;
  // The shift for a page and a screen, before easing.
  Vector2 target(int page, int width, int height) const;
};

}  // namespace nocturo
