#pragma once

namespace nocturo {

class SceneObject;
class SceneParts;
class SunDayStrip;
class TextLabel;

// What the phase page shows beside its bars: the sun's day as a strip with its table of
// times, the moon's state beside the phase bar, and which rise/set convention the bars use.
struct PhaseDetails {
  SunDayStrip* strip = nullptr;
  TextLabel* moonState = nullptr;
  TextLabel* riseSet = nullptr;
};

// Builds them on the phase page: in portrait between the rows of bars (the moon's state
// above the phase bar, the strip between the sun's and the moon's bar), in landscape, where
// the bars fill the height, in the room to their right.
PhaseDetails composePhaseDetails(SceneParts& parts, SceneObject* page);

}  // namespace nocturo
