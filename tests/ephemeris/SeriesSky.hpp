#pragma once
// The shipped files' series evaluated as the app evaluates them, for the searches under test,
// and ERFA's double-precision sky for the values they are measured against.
#include <gtest/gtest.h>

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <map>
#include <optional>

#include "core/DateTime.hpp"
#include "core/Files.hpp"
#include "ephemeris/CoefficientFile.hpp"
#include "ephemeris/Coordinates.hpp"
#include "ephemeris/Series.hpp"
#include "ephemeris/SkyMath.hpp"
#include "ephemeris/TimeScale.hpp"
#include "ephemgen/ApparentPlace.hpp"
#include "support/ShippedData.hpp"

namespace nocturo::testing {

// One shipped year's file, parsed once per test program.
inline const CoefficientSet& shippedSet(int year) {
  static std::map<int, CoefficientSet> sets;
  auto it = sets.find(year);
  if (it == sets.end()) {
    auto text = Files::readText(shippedFile(year));
    auto set = parseCoefficientText(text ? *text : "");
    EXPECT_TRUE(set) << "loc_" << year;
    it = sets.emplace(year, set ? *set : CoefficientSet{}).first;
  }
  return it->second;
}

struct SeriesBodies {
  SeriesValue sun, moon;
  CivilTime civil;
};

// Both series at a moment, on the file of the moment's own year.
inline std::optional<SeriesBodies> seriesAt(const DateTime& utc) {
  const CivilTime civil = utc.civilTime();
  const CoefficientSet& set = shippedSet(civil.year);
  const float t = ephemerisDay(civil, kTTMinusUTCSeconds);
  auto sun = _calcAngles(t, set.A_sun, set.B_sun, set.sunIntervals, set.RA_CN_sun, set.Dec_CN_sun, nullptr);
  auto moon = _calcAngles(t, set.A_moon, set.B_moon, set.moonIntervals, set.RA_CN_moon, set.Dec_CN_moon, &set.Dist_CN_moon);
  if (!sun || !moon) return std::nullopt;
  return SeriesBodies{*sun, *moon, civil};
}

inline std::optional<float> seriesSunElevation(const DateTime& utc, float lat, float lon) {
  const auto b = seriesAt(utc);
  if (!b) return std::nullopt;
  const float thetaG = greenwichSiderealHours(b->civil, julianCenturiesOfDate(b->civil));
  return elevationAtSiderealTime(b->sun.ra, b->sun.dec, lon, lat, thetaG);
}

inline std::optional<float> seriesMoonElevation(const DateTime& utc, float lat, float lon) {
  const auto b = seriesAt(utc);
  if (!b) return std::nullopt;
  const float thetaG = greenwichSiderealHours(b->civil, julianCenturiesOfDate(b->civil));
  return elevationAtSiderealTime(b->moon.ra, b->moon.dec, lon, lat, thetaG);
}

// The moment within [from, to] at which f (continuous, of one sign change there) crosses
// `height`, by halving to the second.
template <typename F>
DateTime bisectCrossing(DateTime from, DateTime to, double height, F f) {
  const bool risingAtEnd = f(to) >= height;
  while ((to - from).ticks > TimeSpan::ticksPerSecond) {
    const DateTime mid = from.addTicks((to - from).ticks / 2);
    ((f(mid) >= height) == risingAtEnd ? to : from) = mid;
  }
  return to;
}

// --- ERFA's sky, double precision ---

inline ephemgen::TTDate ttOf(const DateTime& utc) {
  const CivilTime c = utc.civilTime();
  double jd1, jd2;
  eraDtf2d("UTC", c.year, c.month, c.day, c.hour, c.minute, c.second + c.millisecond / 1000.0, &jd1, &jd2);
  double tai1, tai2, tt1, tt2;
  eraUtctai(jd1, jd2, &tai1, &tai2);
  eraTaitt(tai1, tai2, &tt1, &tt2);
  return {tt1, tt2};
}

inline ephemgen::ApparentPlace erfaPlace(ephemgen::Body body, const DateTime& utc) {
  auto p = ephemgen::apparentPlace(body, ttOf(utc));
  EXPECT_TRUE(p);
  return p ? *p : ephemgen::ApparentPlace{};
}

// Geocentric altitude (degrees) of an apparent place at a place, by ERFA's apparent sidereal
// time (UT1 taken as UTC: under a second apart).
inline double erfaAltitude(const ephemgen::ApparentPlace& p, const DateTime& utc, double lat, double lon) {
  const CivilTime c = utc.civilTime();
  double u1, u2;
  eraDtf2d("UTC", c.year, c.month, c.day, c.hour, c.minute, c.second + c.millisecond / 1000.0, &u1, &u2);
  const ephemgen::TTDate tt = ttOf(utc);
  const double gast = eraGst06a(u1, u2, tt.date1, tt.date2);
  const double ha = gast + lon * ERFA_DD2R - p.raHours * 15 * ERFA_DD2R;
  double az, el;
  eraHd2ae(ha, p.decDegrees * ERFA_DD2R, lat * ERFA_DD2R, &az, &el);
  return el * ERFA_DR2D;
}

}  // namespace nocturo::testing
