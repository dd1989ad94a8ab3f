#include <gtest/gtest.h>

#include "ephemeris/LunarPhaseSearch.hpp"
#include "ephemeris/MoonState.hpp"

#include <cmath>

#include "SeriesSky.hpp"
#include "support/Printers.hpp"

namespace nocturo {
namespace {

using ephemgen::Body;
using testing::erfaPlace;
using testing::seriesAt;

// The moon's east elongation along the ecliptic of date by the series, as the app takes it.
std::optional<float> seriesElongation(const DateTime& m) {
  const auto b = seriesAt(m);
  if (!b) return std::nullopt;
  const float T = julianCenturiesOfDate(b->civil);
  return eastElongation(equatorialToEcliptic(b->sun.ra, b->sun.dec, T).longitude,
                        equatorialToEcliptic(b->moon.ra, b->moon.dec, T).longitude);
}

struct Vec {
  double x, y, z;
};
Vec unit(const ephemgen::ApparentPlace& p) {
  const double a = p.raHours * 15 * ERFA_DD2R, d = p.decDegrees * ERFA_DD2R;
  return {std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d)};
}

// ERFA's east elongation in ecliptic longitude of date, degrees −180..180.
double erfaElongation(const DateTime& m) {
  const auto tt = testing::ttOf(m);
  const double eps = eraObl06(tt.date1, tt.date2);
  auto longitude = [&](const ephemgen::ApparentPlace& p) {
    const Vec v = unit(p);
    return std::atan2(v.y * std::cos(eps) + v.z * std::sin(eps), v.x);
  };
  double d = (longitude(erfaPlace(Body::Moon, m)) - longitude(erfaPlace(Body::Sun, m))) * ERFA_DR2D;
  while (d > 180) d -= 360;
  while (d <= -180) d += 360;
  return d;
}

// ERFA's illuminated fraction: the phase angle from the two geocentric vectors, with the
// sun's own distance.
double erfaIlluminated(const DateTime& m) {
  const auto sun = erfaPlace(Body::Sun, m), moon = erfaPlace(Body::Moon, m);
  const Vec s = unit(sun), l = unit(moon);
  const double R = sun.distance * ERFA_DAU / 1000, D = moon.distance;
  const Vec toSun{s.x * R - l.x * D, s.y * R - l.y * D, s.z * R - l.z * D};
  const Vec toEarth{-l.x * D, -l.y * D, -l.z * D};
  const double dot = toSun.x * toEarth.x + toSun.y * toEarth.y + toSun.z * toEarth.z;
  const double n = std::sqrt(toSun.x * toSun.x + toSun.y * toSun.y + toSun.z * toSun.z) * D;
  return (1 + dot / n) / 2;
}

// Every principal phase of 2025 in turn from 1 January: the series' moment against ERFA's,
// and the illuminated fraction there against ERFA's, to the 0.1 % the page shows.
TEST(MoonState, PrincipalPhasesOf2025AgainstErfa) {
  const ElongationSampler sample = seriesElongation;
  DateTime from = DateTime::utc(2025, 1, 1);
  double worstMinutes = 0, worstFraction = 0;
  int found = 0;
  for (int k = 0; k < 48; ++k) {
    const float target = static_cast<float>(((k + 1) % 4) * 90);  // first quarter of 6 January first
    SCOPED_TRACE(::testing::Message() << "phase " << target << " after " << formatIso8601(from));
    const std::optional<DateTime> at = findLunarPhase(from, +1, target, sample, 10);
    ASSERT_TRUE(at);
    ++found;
    // ERFA's moment: its elongation passes the same angle within an hour of the series'.
    const DateTime erfaAt = testing::bisectCrossing(at->addHours(-1), at->addHours(1), 0, [&](const DateTime& m) {
      double d = erfaElongation(m) - target;
      while (d > 180) d -= 360;
      while (d <= -180) d += 360;
      return d;
    });
    const double minutes = (*at - erfaAt).totalMinutes();
    worstMinutes = std::max(worstMinutes, std::fabs(minutes));
    EXPECT_LT(std::fabs(minutes), 1.0);

    const auto b = seriesAt(*at);
    ASSERT_TRUE(b);
    const float k0 = illuminatedFraction(elongationDegrees(b->sun.ra, b->sun.dec, b->moon.ra, b->moon.dec), b->moon.dist);
    const double reference = erfaIlluminated(*at);
    worstFraction = std::max(worstFraction, std::fabs(k0 - reference));
    EXPECT_NEAR(k0, reference, 0.001);
    // Quarters are half lit to within the moon's latitude and the sun's parallax.
    if (target == 90 || target == 270) {
      EXPECT_NEAR(k0, 0.5, 0.01);
    }
    from = at->addHours(24);
  }
  EXPECT_EQ(found, 48);
  std::printf("principal phases: moment within %.3f min of ERFA, lit fraction within %.5f\n", worstMinutes,
              worstFraction);
}

TEST(MoonState, DistanceAgainstErfaThroughTheYear) {
  double worst = 0;
  for (DateTime m = DateTime::utc(2025, 1, 1, 3); m < DateTime::utc(2026, 1, 1); m = m.addHours(61)) {
    SCOPED_TRACE(formatIso8601(m));
    const auto b = seriesAt(m);
    ASSERT_TRUE(b);
    const double reference = erfaPlace(Body::Moon, m).distance;
    worst = std::max(worst, std::fabs(b->moon.dist - reference));
    EXPECT_NEAR(b->moon.dist, reference, 5.0);
    EXPECT_NEAR(apparentDiameterArcmin(b->moon.dist), 2 * std::atan(kMoonRadiusKm / reference) * ERFA_DR2D * 60, 0.01);
  }
  std::printf("moon distance within %.3f km of ERFA\n", worst);
}

TEST(MoonState, AgeSinceTheLastNewMoon) {
  // 2025's new moons (UTC): 21 September 19:54, 21 October 12:25.
  struct Case {
    DateTime at;
    DateTime newMoon;
  };
  for (const Case& c : {Case{DateTime::utc(2025, 10, 7, 1), DateTime::utc(2025, 9, 21, 19, 54)},
                        Case{DateTime::utc(2025, 10, 21, 13), DateTime::utc(2025, 10, 21, 12, 25)},
                        Case{DateTime::utc(2025, 10, 21, 12), DateTime::utc(2025, 9, 21, 19, 54)}}) {
    SCOPED_TRACE(formatIso8601(c.at));
    const auto last = findLunarPhase(c.at, -1, 0, seriesElongation);
    ASSERT_TRUE(last);
    EXPECT_NEAR((*last - c.newMoon).totalMinutes(), 0, 1.5);
  }
}

TEST(MoonState, NoPhaseWithoutData) {
  EXPECT_FALSE(findLunarPhase(DateTime::utc(2025, 1, 1), -1, 0, [](const DateTime&) { return std::nullopt; }));
}

TEST(MoonState, NearPerigeeFullMoons) {
  // The full moon of 7 October 2025 came a day before perigee, at about 361,500 km; that of
  // 5 November 2025 within hours of it, at about 357,000 km.
  struct Case {
    DateTime after;
    bool nearPerigee;
  };
  for (const Case& c : {Case{DateTime::utc(2025, 10, 1), false}, Case{DateTime::utc(2025, 11, 1), true}}) {
    SCOPED_TRACE(formatIso8601(c.after));
    const auto full = findLunarPhase(c.after, +1, 180, seriesElongation, 16);
    ASSERT_TRUE(full);
    const float dist = seriesAt(*full)->moon.dist;
    EXPECT_EQ(dist < kNearPerigeeKm, c.nearPerigee) << dist;
    EXPECT_EQ(erfaPlace(Body::Moon, *full).distance < kNearPerigeeKm, c.nearPerigee);
  }
}

TEST(MoonState, PhaseNames) {
  struct Case {
    float rate;
    const char* name;
  };
  for (Case c : {Case{0, "New moon"}, {0.01f, "New moon"}, {0.03f, "Waxing crescent"}, {0.25f, "First quarter"},
                 {0.26f, "First quarter"}, {0.3f, "Waxing gibbous"}, {0.5f, "Full moon"}, {0.6f, "Waning gibbous"},
                 {0.75f, "Last quarter"}, {0.9f, "Waning crescent"}, {0.995f, "New moon"}}) {
    SCOPED_TRACE(c.rate);
    EXPECT_EQ(phaseName(c.rate), c.name);
  }
  EXPECT_EQ(phaseName(NAN), "");
}

TEST(MoonState, IlluminationFromTheElongation) {
  struct Case {
    float elongation, distance, lit;
  };
  // At a right angle to the sun the moon is a little more than half lit: the sun, 390 times
  // farther, lights it from 0.15° beyond the quarter.
  for (Case c : {Case{0, 384400, 0}, {180, 384400, 1}, {90, 384400, 0.50128f}, {60, 384400, 0.25097f}}) {
    SCOPED_TRACE(c.elongation);
    EXPECT_NEAR(illuminatedFraction(c.elongation, c.distance), c.lit, 2e-5);
  }
}

}  // namespace
}  // namespace nocturo
