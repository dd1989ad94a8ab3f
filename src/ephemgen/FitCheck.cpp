#include "ephemgen/FitCheck.hpp"

#include <algorithm>
#include <cmath>

#include "ephemeris/Series.hpp"
#include "ephemgen/ApparentPlace.hpp"
#include "platform/DateTime.hpp"

namespace nocturo::ephemgen {
namespace {

constexpr double kTTMinusUTCDays = 69.184 / 86400.0;

// Difference of two right ascensions in hours, folded into ±12.
double raDifference(double a, double b) {
  double d = std::fmod(a - b, 24.0);
  if (d > 12) d -= 24;
  if (d < -12) d += 24;
  return d;
}

void compare(Body body, const std::optional<SeriesValue>& series, int year, float t, double& raErr, double& decErr) {
  const ApparentPlace truth = apparentPlace(body, ephemerisDayToTT(year, static_cast<double>(t)));
  const double cosDec = std::cos(truth.decDegrees * M_PI / 180.0);
  raErr = std::max(raErr, std::fabs(raDifference(series->ra, truth.raHours)) * 15.0 * 3600.0 * cosDec);
  decErr = std::max(decErr, std::fabs(static_cast<double>(series->dec) - truth.decDegrees) * 3600.0);
}

}  // namespace

FitErrors measureFitErrors(const CoefficientSet& set, int year, double stepMinutes) {
  FitErrors e;
  const double days = DateTime::isLeapYear(year) ? 366 : 365;
  for (double minute = 0; minute < days * 1440; minute += stepMinutes) {
    const float t = static_cast<float>(1.0 + minute / 1440.0 + kTTMinusUTCDays);
    const auto sun = _calcAngles(t, set.A_sun, set.B_sun, set.RA_CN_sun, set.Dec_CN_sun, nullptr);
    const auto moon = _calcAngles(t, set.A_moon, set.B_moon, set.RA_CN_moon, set.Dec_CN_moon, &set.Dist_CN_moon);
    ++e.samples;
    if (!sun || !moon) {
      ++e.noData;
      continue;
    }
    compare(Body::Sun, sun, year, t, e.sunRaCosDec, e.sunDec);
    compare(Body::Moon, moon, year, t, e.moonRaCosDec, e.moonDec);
  }
  return e;
}

}  // namespace nocturo::ephemgen
