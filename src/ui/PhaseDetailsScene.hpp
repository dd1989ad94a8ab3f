#pragma once

namespace nocturo {

class PhasePageLayout;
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

// Builds them on the phase page as blocks of its layout, which stands them among the bars in
// one column (the moon's state above the phase bar, the strip between the sun's and the
// moon's bar) or, on a wide page, in a column of their own to the bars' right.
PhaseDetails composePhaseDetails(SceneParts& parts, SceneObject* page, PhasePageLayout& layout);

}  // namespace nocturo
