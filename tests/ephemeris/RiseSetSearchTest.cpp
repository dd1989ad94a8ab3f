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

namespace nocturo {
namespace {

// The search samples whole minutes of the base; the forward half passes over a sample
// earlier than the target, so a crossing inside the dropped seconds is not taken for the
// next one (the backward half reports it).
TEST(RiseSetSearch, ACrossingInsideTheDroppedSecondsIsTheLastNotTheNext) {
  const DateTime target = DateTime::utc(2025, 10, 6, 20, 44, 50);
  const DateTime base = DateTime::utc(2025, 10, 6, 20, 44);
  std::vector<DateTime> seen;
  // The sun is up from 20:44:30 until 12 hours later; the moon stays down.
  auto sampler = [&](const DateTime& m) -> std::optional<Elevations> {
    seen.push_back(m);
    const double minutes = (m - DateTime::utc(2025, 10, 6, 20, 44, 30)).totalMinutes();
    return Elevations{minutes >= 0 && minutes < 720 ? 1.0f : -1.0f, -1.0f};
  };
  Crossings c = searchCrossings(target, {1, -1}, sampler);
  EXPECT_EQ(c.sunBefore, base);
  EXPECT_EQ(c.sunAfter, base.addTicks(721 * TimeSpan::ticksPerMinute));
  EXPECT_EQ(seen.front(), base);
  for (const DateTime& m : seen) EXPECT_EQ((m - base).ticks % TimeSpan::ticksPerMinute, 0);
  EXPECT_EQ(c.samples, 2 * 1441);  // the moon never rises: both directions run to the end
}

// A sample without data ends that direction: what was still open is unknown, the first such
// sample is kept, and what was found stays found.
TEST(RiseSetSearch, NoDataLeavesOpenCrossingsUnknown) {
  const DateTime target = DateTime::utc(2025, 12, 31, 23, 0);
  auto sampler = [&](const DateTime& m) -> std::optional<Elevations> {
    if (m.year() > 2025) return std::nullopt;
    return Elevations{1, m < target ? -1.0f : 1.0f};
  };
  Crossings c = searchCrossings(target, {1, 1}, sampler);
  EXPECT_TRUE(c.unknown.sunAfter);
  EXPECT_TRUE(c.unknown.moonAfter);
  EXPECT_FALSE(c.unknown.sunBefore);  // 24 hours of 2025 without a crossing: none, known
  EXPECT_FALSE(c.unknown.moonBefore);
  EXPECT_EQ(c.firstMissing, DateTime::utc(2026, 1, 1));
  // An elevation of exactly 0 never crosses, with or without data.
  Crossings level = searchCrossings(target, {0, 1}, sampler);
  EXPECT_FALSE(level.unknown.sunAfter);
  EXPECT_TRUE(level.unknown.moonAfter);
}

}  // namespace
}  // namespace nocturo
