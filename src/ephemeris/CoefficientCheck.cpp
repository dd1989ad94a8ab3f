#include "ephemeris/CoefficientCheck.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "ephemeris/Series.hpp"
#include "ephemeris/SkyMath.hpp"
#include "core/Format.hpp"

namespace nocturo {
namespace {

struct Range {
  float low, high;  // inclusive
  bool holds(float v) const { return v >= low && v <= high; }  // false for NaN
};

// Borrows from the CoefficientSet, which must outlive it.
struct Body {
  const char* name;
  const std::vector<int>& A;
  const std::vector<int>& B;
  const FloatGrid& ra;
  const FloatGrid& dec;
  const FloatGrid* dist;  // null when the file gives no usable distance cells
  Range distance;
  const char* unit;
};

// B must have at least as many entries as A, since B[i] is read without a test.
Result<bool> checkCoverage(const Body& body, DaySpan year) {
  const std::string name = body.name;
  if (body.A.empty()) return Error{"no " + name + " interval"};
  std::vector<std::pair<int, int>> spans;
  for (size_t i = 0; i < body.A.size(); ++i) {
    if (body.A[i] >= body.B[i])
      return Error{name + " interval " + std::to_string(i) + " runs from " + std::to_string(body.A[i]) + " to " +
                   std::to_string(body.B[i])};
    spans.emplace_back(body.A[i], body.B[i]);
  }
  // The intervals may come in any order; only this copy is sorted, so the error above still gives
  // the original index.
  std::sort(spans.begin(), spans.end());
  float reach = year.first;  // covered from the year's first moment up to here
  // For a year from 10 to 20, the spans 0-12 and 11-25 move reach to 12 and then 25, which is
  // enough. With 13-25 as the second, 13 lies beyond 12 and day 12 is reported as uncovered.
  for (auto [a, b] : spans) {
    if (static_cast<float>(b) < year.first) continue;
    if (static_cast<float>(a) > reach) return Error{"no " + name + " interval holds day " + formatFloat(reach)};
    reach = std::max(reach, static_cast<float>(b));
    if (reach >= year.last) return true;
  }
  return Error{"the " + name + " intervals end at day " + formatFloat(reach) + ", before the year's end at day " +
               formatFloat(year.last)};
}

bool hasAllCells(const FloatGrid& grid, size_t interval) {
  for (size_t k = 0; k < grid.columns(); ++k)
    if (std::isnan(grid.at(interval, k))) return false;
  return true;
}

Result<bool> checkValues(const Body& body) {
  const std::string name = body.name;
  for (size_t i = 0; i < body.A.size(); ++i) {
    const float a = static_cast<float>(body.A[i]), b = static_cast<float>(body.B[i]);
    // One NaN cell switches off the distance test for that interval alone; right ascension and
    // declination are still tested.
    const FloatGrid* dist = body.dist && hasAllCells(*body.dist, i) ? body.dist : nullptr;
    // Both ends and the middle: an interval from 0 to 8 is tried at 0, 4 and 8.
    for (float t : {a, (a + b) * 0.5f, b}) {
      const auto v = evaluateInterval(t, i, body.A, body.B, body.ra, body.dec, dist);
      const std::string where = name + " interval " + std::to_string(i) + " at day " + formatFloat(t) + ": ";
      if (!v) return Error{where + "no value"};
      // Written as a negation so that NaN fails as well.
      if (!(v->ra >= 0 && v->ra < 24)) return Error{where + "right ascension " + formatFloat(v->ra) + " h"};
      if (!Range{-90, 90}.holds(v->dec)) return Error{where + "declination " + formatFloat(v->dec) + "°"};
      if (dist && !body.distance.holds(v->dist))
        return Error{where + "distance " + formatFloat(v->dist) + " " + body.unit};
    }
  }
  return true;
}

}  // namespace

DaySpan yearDaySpan(int year, float dTSeconds) {
  return {ephemerisDay(CivilTime{year, 1, 1, 0, 0, 0, 0}, dTSeconds),
          ephemerisDay(CivilTime{year, 12, 31, 23, 59, 59, 0}, dTSeconds)};
}

Result<bool> checkCoefficientSet(const CoefficientSet& set, DaySpan year) {
  const Body bodies[] = {
      {"sun", set.A_sun, set.B_sun, set.RA_CN_sun, set.Dec_CN_sun, &set.sunDistanceCells, {0.98f, 1.02f}, "AU"},
      {"moon", set.A_moon, set.B_moon, set.RA_CN_moon, set.Dec_CN_moon, &set.Dist_CN_moon, {350000, 410000}, "km"},
  };
  for (const Body& body : bodies) {
    if (auto ok = checkCoverage(body, year); !ok) return ok;
    if (auto ok = checkValues(body); !ok) return ok;
  }
  return true;
}

}  // namespace nocturo
