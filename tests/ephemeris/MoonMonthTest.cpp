#include <gtest/gtest.h>

#include "ephemeris/MoonMonth.hpp"
#include "ephemeris/MoonState.hpp"

#include <cmath>

#include "SeriesSky.hpp"
#include "support/Printers.hpp"

namespace nocturo {
namespace {

MoonSamplers seriesSamplers(float lat, float lon) {
  MoonSamplers s;
  s.height = [=](const DateTime& m) { return testing::seriesMoonElevation(m, lat, lon); };
  s.elongation = [](const DateTime& m) -> std::optional<float> {
    const auto b = testing::seriesAt(m);
    if (!b) return std::nullopt;
    const float T = julianCenturiesOfDate(b->civil);
    return eastElongation(equatorialToEcliptic(b->sun.ra, b->sun.dec, T).longitude,
                          equatorialToEcliptic(b->moon.ra, b->moon.dec, T).longitude);
  };
  s.illuminated = [](const DateTime& m) -> std::optional<float> {
    const auto b = testing::seriesAt(m);
    if (!b) return std::nullopt;
    return illuminatedFraction(elongationDegrees(b->sun.ra, b->sun.dec, b->moon.ra, b->moon.dec), b->moon.dist);
  };
  return s;
}

// May 2026 has two full moons in London's summer time (1 May 18:23 and 31 May 09:45 BST).
TEST(MoonMonth, AMonthWithTwoFullMoons) {
  const float lat = 51.5074f, lon = -0.1278f, zisa = 3600;
  const MoonMonth m = moonMonth(2026, 5, zisa, seriesSamplers(lat, lon));
  ASSERT_EQ(m.days.size(), 31u);
  EXPECT_TRUE(m.complete);
  EXPECT_EQ(m.days.front().start, DateTime::utc(2026, 4, 30, 23));
  std::vector<int> fullDays;
  int events = 0;
  for (size_t i = 0; i < m.days.size(); ++i) {
    const MoonMonthDay& d = m.days[i];
    if (d.phaseMoment) ++events;
    if (d.phaseEvent == "Full moon") fullDays.push_back(static_cast<int>(i) + 1);
  }
  EXPECT_EQ(fullDays, (std::vector<int>{1, 31}));
  EXPECT_EQ(events, 5);  // two full moons, a last quarter, a new moon, a first quarter
  // The full moons' moments against ERFA's own (its ecliptic elongation through 180°).
  for (int day : fullDays) {
    const DateTime at = *m.days[day - 1].phaseMoment;
    SCOPED_TRACE(formatIso8601(at));
    const DateTime expected = day == 1 ? DateTime::utc(2026, 5, 1, 17, 23) : DateTime::utc(2026, 5, 31, 8, 45);
    EXPECT_NEAR((at - expected).totalMinutes(), 0, 1.5);
    EXPECT_GT(m.days[day - 1].illuminated, 0.99f);
  }
}

// Each day's moonrise and moonset lie within the minute after the crossing a bisection on
// the same series finds; a day without one (the moon rises a little later each day, so some
// day skips it) is one the moon does not cross the horizon that way.
TEST(MoonMonth, RisesAndSetsAgainstABisectionOnTheSeries) {
  const float lat = 35.681297f, lon = 139.76625f, zisa = 32400;
  const MoonMonth m = moonMonth(2025, 10, zisa, seriesSamplers(lat, lon));
  auto height = [&](const DateTime& t) { return *testing::seriesMoonElevation(t, lat, lon); };
  int none = 0;
  for (const MoonMonthDay& d : m.days) {
    SCOPED_TRACE(formatIso8601(d.start));
    for (const bool rising : {true, false}) {
      const std::optional<DateTime>& found = rising ? d.rise : d.set;
      if (!found) {
        ++none;
        // ERFA's moon, every five minutes of the day, does not cross that way either.
        auto erfa = [&](const DateTime& t) {
          return testing::erfaAltitude(testing::erfaPlace(ephemgen::Body::Moon, t), t, lat, lon);
        };
        double previous = erfa(d.start);
        for (int minute = 5; minute <= 1440; minute += 5) {
          const double now = erfa(d.start.addTicks(minute * TimeSpan::ticksPerMinute));
          EXPECT_FALSE(rising ? previous < 0 && now >= 0 : previous >= 0 && now < 0) << minute;
          previous = now;
        }
        continue;
      }
      const DateTime before = found->addTicks(-TimeSpan::ticksPerMinute);
      const DateTime crossing = testing::bisectCrossing(before, *found, 0, height);
      EXPECT_EQ(height(*found) >= 0, rising);
      EXPECT_GT(crossing, before);
      EXPECT_LE(crossing, *found);
    }
  }
  EXPECT_GE(none, 1);
}

TEST(MoonMonth, YearMonthText) {
  struct Case {
    const char* text;
    std::optional<std::pair<int, int>> value;
  };
  for (const Case& c : {Case{"2026-05", std::pair{2026, 5}}, {"2025-12", std::pair{2025, 12}}, {"2026-13", {}},
                        {"2026-00", {}}, {"2026-5", {}}, {"26-05", {}}, {"2026/05", {}}, {" 2026-05", {}}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseYearMonth(c.text), c.value);
  }
}

}  // namespace
}  // namespace nocturo
