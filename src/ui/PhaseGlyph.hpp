#pragma once
#include "platform/Component.hpp"
#include "platform/Image.hpp"

namespace nocturo {

class MoonPhase;

// The phase bar's marker drawn as the moon it marks: a small disc lit as the moon is at the
// rate the marker stands for (new at the bar's start, full half-way), waxing lit on the right
// and waning on the left, as seen from the northern hemisphere. On the marker's own object,
// which shows it with a RawImage; redrawn only when the marker has moved.
class PhaseGlyph : public Component {
 public:
  MoonPhase* phaseBar = nullptr;
  int pixels = 96;

  void lateUpdate() override;

 private:
  float drawnRate_ = -1;
};

// The moon lit at a phase rate in [0, 1): 0 new, 0.5 full.
Image moonAtPhase(float rate, int pixels);

}  // namespace nocturo
