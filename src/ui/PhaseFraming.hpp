#pragma once
#include "platform/Component.hpp"
#include "core/Vector.hpp"

namespace nocturo {

class Camera;
class UI_script;

// The camera looks at the moon, which would put its disc in the middle of the phase page's
// texts. On a landscape screen the lens is shifted so that the disc stands in the free band
// left of them; on a portrait screen the camera steps back from the moon, so that the disc is
// half as large, and the lens lifts it into the gap between the dates' row and the sun's bar.
// On the other pages the camera is as it was. The change eases in as the page slides in.
class PhaseFraming : public Component {
 public:
  UI_script* ui = nullptr;
  Camera* camera = nullptr;
  // Where the moon lands in landscape: normalised device coordinates of the viewport.
  Vector2 landscapeShift{-0.72f, 0.05f};
  Vector2 portraitShift{0, 0.075f};
  float portraitStepBack = 3.844f;  // scene units: the moon's distance, which halves the disc
  float easeSeconds = 0.25f;

  void lateUpdate() override;
  // The shift for a page and a screen, before easing.
  Vector2 target(int page, int width, int height) const;
  float stepBack(int page, int width, int height) const;
};

}  // namespace nocturo
