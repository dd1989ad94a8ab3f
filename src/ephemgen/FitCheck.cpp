#include "ephemgen/FitCheck.hpp"

#include <algorithm>
#include <cmath>

#include "ephemeris/Series.hpp"
#include "ephemeris/TimeScale.hpp"
#include "ephemgen/ApparentPlace.hpp"
#include "core/DateTime.hpp"

namespace nocturo::ephemgen {
namespace {

constexpr double kTTMinusUTCDays = static_cast<double>(kTTMinusUTCSeconds) / 86400.0;

// Difference of two right ascensions in hours, folded into ±12.
double raDifference(double a, double b) {
  // fmod keeps the sign of a - b, hence a fold on each side: 23.9 against 0.1 gives 23.8, then
  // -0.2.
  double d = std::fmod(a - b, 24.0);
  if (d > 12) d -= 24;
  if (d < -12) d += 24;
  return d;
}

Result<bool> compare(Body body, const std::optional<SeriesValue>& series, int year, float t, double& raErr,
                     double& decErr) {
  // The reference uses the same rounded float t as the series, so the rounding of the moment
  // itself does not count as a fit error.
  auto tt = ephemerisDayToTT(year, static_cast<double>(t));
  if (!tt) return Error{tt.error()};
  auto truth = apparentPlace(body, *tt);
  if (!truth) return Error{truth.error()};
  const double cosDec = std::cos(truth->decDegrees * M_PI / 180.0);
  // Hours become arcseconds, and cos(dec) shrinks them to arc on the sky: 0.001 h at declination
  // 60 counts as 27, not 54.
  raErr = std::max(raErr, std::fabs(raDifference(series->ra, truth->raHours)) * 15.0 * 3600.0 * cosDec);
  decErr = std::max(decErr, std::fabs(static_cast<double>(series->dec) - truth->decDegrees) * 3600.0);
  return true;
}

// One sample of both bodies; false once ERFA has failed (the failure is in e.error).
bool sample(const CoefficientSet& set, int year, float t, FitErrors& e) {
  const auto sun = _calcAngles(t, set.A_sun, set.B_sun, set.RA_CN_sun, set.Dec_CN_sun, nullptr);
  const auto moon = _calcAngles(t, set.A_moon, set.B_moon, set.RA_CN_moon, set.Dec_CN_moon, &set.Dist_CN_moon);
  ++e.samples;
  // If either body has no interval here, neither is compared, but the run goes on.
  if (!sun || !moon) {
    ++e.noData;
    return true;
  }
  for (auto ok : {compare(Body::Sun, sun, year, t, e.sunRaCosDec, e.sunDec),
                  compare(Body::Moon, moon, year, t, e.moonRaCosDec, e.moonDec)}) {
    if (!ok) {
      e.error = ok.error();
      return false;
    }
  }
  return true;
}

}  // namespace

FitErrors measureFitErrors(const CoefficientSet& set, int year, double stepMinutes) {
  FitErrors e;
  const double days = DateTime::isLeapYear(year) ? 366 : 365;
  for (double minute = 0; minute < days * 1440; minute += stepMinutes)
    if (!sample(set, year, static_cast<float>(1.0 + minute / 1440.0 + kTTMinusUTCDays), e)) break;
  return e;
}

FitErrors measureFitErrorsOnDays(const CoefficientSet& set, int year, double fromDay, double toDay, double stepMinutes) {
  FitErrors e;
  // These days are already on the TT scale, so no offset is added; toDay itself is included.
  for (double minute = 0; fromDay + minute / 1440.0 <= toDay; minute += stepMinutes)
    if (!sample(set, year, static_cast<float>(fromDay + minute / 1440.0), e)) break;
  return e;
}

}  // namespace nocturo::ephemgen
