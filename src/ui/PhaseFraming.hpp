#pragma once
#include "platform/Component.hpp"
#include "core/Vector.hpp"
#include "ui/PhasePagePlan.hpp"

namespace nocturo {

class Camera;
class PhasePageLayout;
class UI_script;

// The camera looks at the moon, which would put its disc in the middle of the phase page's
// texts. The lens is shifted so that the disc stands where the page's layout leaves room for
// it: left of the bars on a wide page, between the dates' row and the sun's bar on a tall
// one, where the camera also steps back from the moon so that the disc is half as large. On
// the other pages the camera is as it was. The change eases in as the page slides in.
class PhaseFraming : public Component {
 public:
  UI_script* ui = nullptr;
  Camera* camera = nullptr;
  PhasePageLayout* layout = nullptr;
  float portraitStepBack = 3.844f;  // scene units: the moon's distance, which halves the disc
  float easeSeconds = 0.25f;
  // The drawn moon: the radius of its sphere and its least distance (perigee, 356,400 km).
  float moonRadius = 0.3f;       // scene units
  float nearestMoon = 3.564f;    // scene units of 100,000 km

  void lateUpdate() override;
  // The shift for a page, before easing: normalised device coordinates of the viewport.
  Vector2 target(int page) const;
  float stepBack(int page) const;
  // The largest disc's radius as a share of the screen's height, as the page's layout
  // reserves room for it.
  DiscShares discShares() const;
};

}  // namespace nocturo
