#pragma once
#include <array>
#include <vector>

#include "core/DateTime.hpp"
#include "ephemeris/SunDay.hpp"
#include "platform/Color.hpp"
#include "platform/Component.hpp"
#include "ui/SkyDayTexts.hpp"

namespace nocturo {

class ImageControl;
class SceneObject;
class TextLabel;

// The sun's day as one picture: local midnight to midnight from left to right, a coloured
// band for each stretch of night, twilight, blue and golden hour and day, a marker at the
// target moment, and the times of each height below.
class SunDayStrip : public Component {
 public:
  // Scene-configured: the band pool (left-anchored rectangles of the strip, as many as a day
  // can have stretches), the marker (moved by its local x) and the times of each row of the table (names fixed).
  float length = 900;  // canvas units across the day
  std::vector<ImageControl*> bands;
  SceneObject* marker = nullptr;
  std::array<TextLabel*, kSunDayRows> morning_txt{}, evening_txt{};

  void show(const SunDay& day, const DateTime& target, float zisa);

  // The band's colour: night near black, the twilights in deepening blues, blue hour, golden
  // hour in amber, day in sky blue; the bands are read against the row of times below.
  static Color colourOf(SunBand band);
};

}  // namespace nocturo
