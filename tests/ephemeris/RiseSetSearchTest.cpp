#include <gtest/gtest.h>

#include "ephemeris/RiseSetSearch.hpp"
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
  EXPECT_NEAR((seen.back() - base).totalHours(), -23.999805, 1e-6);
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
