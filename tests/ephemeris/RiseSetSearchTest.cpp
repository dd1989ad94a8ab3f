#include <gtest/gtest.h>

#include "ephemeris/RiseSetSearch.hpp"

#include <cmath>
#include "support/Printers.hpp"

namespace nocturo {
namespace {

// Elevations that change sign at given minutes from the base moment.
ElevationSampler crossingAt(const DateTime& base, double sunMinutes, double moonMinutes, std::vector<DateTime>* seen = nullptr) {
  return [=](const DateTime& m) -> std::optional<Elevations> {
    if (seen) seen->push_back(m);
    const double minutes = (m - base).totalMinutes();
    return Elevations{minutes >= sunMinutes ? -1.0f : 1.0f, minutes >= moonMinutes ? -1.0f : 1.0f};
  };
}

TEST(RiseSetSearch, EachDirectionEndsAtTheLaterCrossing) {
  const DateTime target = DateTime::utc(2025, 3, 7, 12, 0, 40);
  const DateTime base = DateTime::utc(2025, 3, 7, 12, 0);
  std::vector<DateTime> seen;
  // Forward: the moon sets after 100 minutes, the sun after 300; backward nothing crosses.
  Crossings c = searchCrossings(target, {1, 1}, crossingAt(base, 299.5, 99.5, &seen));
  ASSERT_GE(seen.size(), 302u);
  EXPECT_EQ(seen[0], base);  // seconds of the target dropped
  EXPECT_EQ(seen[301], base);  // the backward search starts at the base too
  EXPECT_EQ(c.samples, 301 + 1441);
  EXPECT_NEAR((c.sunAfter - base).totalMinutes(), 300, 0.01);
  EXPECT_NEAR((c.moonAfter - base).totalMinutes(), 100, 0.01);
  EXPECT_EQ(c.sunBefore, target);  // not found: keeps the target moment
  EXPECT_EQ(c.moonBefore, target);
  EXPECT_EQ(seen.back(), base.addTicks(-24 * TimeSpan::ticksPerHour));  // the 1441st sample, on the whole minute
}

TEST(RiseSetSearch, AnElevationOfExactlyZeroNeverCrosses) {
  const DateTime target = DateTime::utc(2025, 6, 21);
  Crossings c = searchCrossings(target, {0, 0}, crossingAt(target, 10, 10));
  EXPECT_EQ(c.samples, 2 * 1441);
  EXPECT_EQ(c.sunAfter, target);
  EXPECT_EQ(c.moonBefore, target);
}

TEST(RiseSetSearch, SamplesWithoutDataShowNoCrossing) {
  const DateTime target = DateTime::utc(2025, 12, 31, 23, 0);
  // No data past midnight: the sun's set at 01:00 cannot be seen.
  auto sampler = [&](const DateTime& m) -> std::optional<Elevations> {
    if (m.year() > 2025) return std::nullopt;
    return Elevations{1, m < target ? -1.0f : 1.0f};
  };
  Crossings c = searchCrossings(target, {1, 1}, sampler);
  EXPECT_EQ(c.sunAfter, target);
  EXPECT_EQ(c.moonAfter, target);
  EXPECT_NEAR((c.moonBefore - target).totalMinutes(), -1, 0.01);
}

}  // namespace
}  // namespace nocturo

namespace nocturo {
namespace {

TEST(CrossingRate, FractionOfTheWayAndTheEmptySpan) {
  const DateTime t = DateTime::utc(2025, 3, 7, 12, 0, 40);
  const DateTime base = DateTime::utc(2025, 3, 7, 12, 0);
  EXPECT_FLOAT_EQ(crossingRate(DateTime::utc(2025, 3, 7, 11, 27), DateTime::utc(2025, 3, 7, 5, 9),
                               DateTime::utc(2025, 3, 7, 17, 45)),
                  0.5f);
  EXPECT_TRUE(std::isnan(crossingRate(t, t, t)));  // neither found: 0 / 0
  EXPECT_EQ(crossingRate(t, base, base), 0.0f);     // crossed within the dropped seconds
  EXPECT_FLOAT_EQ(crossingRate(t, t, t.addHours(2)), 0.0f);
}

}  // namespace
}  // namespace nocturo
