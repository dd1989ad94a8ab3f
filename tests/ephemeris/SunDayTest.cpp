#include <gtest/gtest.h>

#include "ephemeris/SunDay.hpp"

#include <cmath>

#include "SeriesSky.hpp"
#include "support/Printers.hpp"

namespace nocturo {
namespace {

using testing::erfaAltitude;
using testing::erfaPlace;

// A sun that climbs one degree an hour from −20° at the day's start.
SunElevationSampler steadyClimb(const DateTime& start) {
  return [=](const DateTime& m) -> std::optional<float> {
    return static_cast<float>(-20.0 + (m - start).totalHours());
  };
}

TEST(SunDay, ACrossingIsTheFirstMinuteAtOrPastTheHeight) {
  const DateTime start = DateTime::utc(2025, 3, 20, 0, 0);
  const SunDay d = searchSunDay(start, 0, steadyClimb(start));
  ASSERT_EQ(d.minuteElevations.size(), 1441u);
  struct Case {
    SunHeight height;
    double hours;  // when the climb reaches it
  };
  for (Case c : {Case{SunHeight::Astronomical, 2}, {SunHeight::Nautical, 8}, {SunHeight::Civil, 14},
                 {SunHeight::BlueGolden, 16}, {SunHeight::Horizon, 20}}) {
    SCOPED_TRACE(static_cast<int>(c.height));
    ASSERT_TRUE(d.rise(c.height));
    EXPECT_EQ(*d.rise(c.height), start.addHours(c.hours));
    EXPECT_FALSE(d.set(c.height));  // the climb never falls back
  }
  EXPECT_FALSE(d.rise(SunHeight::GoldenTop));  // +6° is not reached before midnight (+4°)
  EXPECT_TRUE(d.complete);
}

TEST(SunDay, AGapInTheDataHidesTheCrossingInsideIt) {
  const DateTime start = DateTime::utc(2025, 3, 20, 0, 0);
  const SunElevationSampler climb = steadyClimb(start);
  const SunDay d = searchSunDay(start, 0, [&](const DateTime& m) -> std::optional<float> {
    const double h = (m - start).totalHours();
    if (h > 19.5 && h < 20.5) return std::nullopt;
    return climb(m);
  });
  EXPECT_FALSE(d.rise(SunHeight::Horizon));
  EXPECT_FALSE(d.complete);
  EXPECT_TRUE(std::isnan(d.minuteElevations[20 * 60]));
}

TEST(SunDay, TheAlmanacHorizonMovesOnlyRiseAndSet) {
  const DateTime start = DateTime::utc(2025, 3, 20, 0, 0);
  const SunDay d = searchSunDay(start, -0.833f, steadyClimb(start));
  ASSERT_TRUE(d.rise(SunHeight::Horizon));
  EXPECT_EQ(*d.rise(SunHeight::Horizon), start.addTicks((20 * 60 - 49) * TimeSpan::ticksPerMinute));
  EXPECT_EQ(*d.rise(SunHeight::Civil), start.addHours(14));
}

TEST(SunDay, LocalMidnightOfTheTargetsCalendarDay) {
  struct Case {
    DateTime utc;
    float zisa;
    DateTime midnight;
  };
  for (const Case& c : {Case{DateTime::utc(2025, 10, 7, 1, 0), 32400, DateTime::utc(2025, 10, 6, 15, 0)},
                        Case{DateTime::utc(2025, 10, 7, 16, 0), 32400, DateTime::utc(2025, 10, 7, 15, 0)},
                        Case{DateTime::utc(2026, 1, 15, 3, 0), -18000, DateTime::utc(2026, 1, 14, 5, 0)},
                        Case{DateTime::utc(2025, 6, 21, 0, 0), 0, DateTime::utc(2025, 6, 21, 0, 0)}}) {
    SCOPED_TRACE(formatIso8601(c.utc));
    EXPECT_EQ(localMidnightUtc(c.utc, c.zisa), c.midnight);
  }
}

TEST(SunDay, BandsFollowTheHeights) {
  std::vector<float> e(1441);
  for (int i = 0; i <= 1440; ++i) e[i] = -20.0f + static_cast<float>(i) / 60.0f;
  const std::vector<DayBand> bands = dayBands(e);
  // Night, the two dark twilights, blue hour, golden hour up to +4° at midnight; the last
  // sample (the next midnight) starts no band of its own.
  ASSERT_EQ(bands.size(), 5u);
  EXPECT_EQ(bands[0].band, SunBand::Night);
  EXPECT_EQ(bands[1].first, 120);  // −18° after two hours
  EXPECT_EQ(bands[3].band, SunBand::Blue);
  EXPECT_EQ(bands[4].band, SunBand::Golden);
  EXPECT_EQ(bands.back().end, 1440);
}

// The sun's day at four latitudes on the solstices and equinoxes of 2025, from the shipped
// series: each time found lies within the minute after the crossing a bisection on the same
// series finds, and within a small margin of ERFA's; each "none" is a height ERFA's sun
// keeps to one side of all day.
struct Place {
  const char* name;
  float lat, lon, zisa;
};
constexpr Place kQuito{"Quito", -0.18f, -78.47f, -18000};
constexpr Place kTokyo{"Tokyo", 35.68f, 139.77f, 32400};
constexpr Place kLondon{"London", 51.51f, -0.13f, 0};
constexpr Place kTromso{"Tromso", 69.65f, 18.96f, 3600};

// Which heights (SunHeight order) the day does not reach, as "rises" and "sets".
struct DayCase {
  Place place;
  DateTime noon;  // a moment of the local day
  unsigned noneMask;  // bit h: no crossing of height h either way
};

constexpr unsigned bit(SunHeight h) { return 1u << static_cast<int>(h); }
constexpr unsigned kBelowHorizon = bit(SunHeight::Astronomical) | bit(SunHeight::Nautical) | bit(SunHeight::Civil) |
                                   bit(SunHeight::BlueGolden) | bit(SunHeight::Horizon);

const DayCase kDays[] = {
    {kQuito, DateTime::utc(2025, 3, 20, 17), 0},
    {kQuito, DateTime::utc(2025, 6, 21, 17), 0},
    {kTokyo, DateTime::utc(2025, 9, 22, 3), 0},
    {kTokyo, DateTime::utc(2025, 12, 21, 3), 0},
    {kLondon, DateTime::utc(2025, 3, 20, 12), 0},
    // High summer in London: the sun stays above −18° all night, no astronomical night.
    {kLondon, DateTime::utc(2025, 6, 21, 12), bit(SunHeight::Astronomical)},
    {kLondon, DateTime::utc(2025, 12, 21, 12), 0},
    {kTromso, DateTime::utc(2025, 3, 20, 11), 0},
    // Polar day: the midnight sun stays near +3°, above every height but golden hour's top.
    {kTromso, DateTime::utc(2025, 6, 21, 11), kBelowHorizon},
    // Polar night: noon comes no higher than about −3°.
    {kTromso, DateTime::utc(2025, 12, 21, 11), bit(SunHeight::Horizon) | bit(SunHeight::GoldenTop)},
};

TEST(SunDay, SolsticesAndEquinoxesAtFourLatitudes) {
  for (const DayCase& c : kDays) {
    SCOPED_TRACE(::testing::Message() << c.place.name << " " << formatIso8601(c.noon));
    const float lat = c.place.lat, lon = c.place.lon;
    const DateTime start = localMidnightUtc(c.noon, c.place.zisa);
    auto series = [&](const DateTime& m) { return testing::seriesSunElevation(m, lat, lon); };
    const SunDay d = searchSunDay(start, 0, series);
    EXPECT_TRUE(d.complete);
    const auto heights = sunDayHeights(0);
    for (int h = 0; h < kSunHeights; ++h) {
      SCOPED_TRACE(heights[h]);
      const bool none = (c.noneMask & (1u << h)) != 0;
      for (const std::optional<DateTime>* found : {&d.rising[h], &d.setting[h]}) {
        EXPECT_EQ(!found->has_value(), none);
        if (!*found) continue;
        const DateTime minuteBefore = (*found)->addTicks(-TimeSpan::ticksPerMinute);
        const DateTime onSeries = testing::bisectCrossing(minuteBefore, **found, heights[h],
                                                          [&](const DateTime& m) { return *series(m); });
        EXPECT_GT(onSeries, minuteBefore);
        EXPECT_LE(onSeries, **found);
        auto erfa = [&](const DateTime& m) { return erfaAltitude(erfaPlace(ephemgen::Body::Sun, m), m, lat, lon); };
        const DateTime onErfa = testing::bisectCrossing(minuteBefore.addTicks(-10 * TimeSpan::ticksPerMinute),
                                                        (*found)->addTicks(10 * TimeSpan::ticksPerMinute), heights[h], erfa);
        // A minute of the search, plus what 0.01° of the series' height is worth at the rate
        // the sun climbs there (slow near a polar day's or night's edge).
        const double rate = std::fabs(erfa(onErfa.addSeconds(300)) - erfa(onErfa.addSeconds(-300))) / 10;  // °/min
        EXPECT_NEAR((**found - onErfa).totalMinutes(), 0.5, 0.5 + 0.01 / rate);
      }
      if (none) {
        // ERFA's sun every ten minutes of the day keeps to one side of the height.
        double low = 90, high = -90;
        for (int m = 0; m <= 1440; m += 10) {
          const DateTime at = start.addTicks(m * TimeSpan::ticksPerMinute);
          const double a = erfaAltitude(erfaPlace(ephemgen::Body::Sun, at), at, lat, lon);
          low = std::min(low, a);
          high = std::max(high, a);
        }
        EXPECT_TRUE(low > heights[h] || high < heights[h]) << low << " .. " << high;
      }
    }
  }
}

}  // namespace
}  // namespace nocturo
