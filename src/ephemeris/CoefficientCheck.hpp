#pragma once
#include "ephemeris/CoefficientSet.hpp"
#include "core/Result.hpp"

namespace nocturo {

// The first and last moment of a calendar year on its ephemeris day scale.
struct DaySpan {
  float first;  // 1 January 00:00:00 UTC, ephemeris days
  float last;   // 31 December 23:59:59 UTC, ephemeris days
};
DaySpan yearDaySpan(int year, float dTSeconds);

// What a real year file satisfies beyond what the evaluation needs: for each body, every
// interval has its start below its end; the intervals together cover the whole year with no
// gap; and each interval's series gives, at its two ends and its middle, a right ascension in
// [0, 24) hours, a declination within ±90°, and a distance of 0.98 to 1.02 AU for the sun
// (where the file gives the sun's distance cells) and 350,000 to 410,000 km for the moon.
// A file that fails gave false positions in the field (a duplicated line, a huge coefficient,
// counts that read as 0 intervals): it is refused with the first fault named.
Result<bool> checkCoefficientSet(const CoefficientSet& set, DaySpan year);

}  // namespace nocturo
