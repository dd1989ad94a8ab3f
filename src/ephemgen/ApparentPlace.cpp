#include "ephemgen/ApparentPlace.hpp"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <string>

namespace nocturo::ephemgen {
namespace {

std::string dateText(TTDate tt) { return "JD " + std::to_string(tt.date1 + tt.date2) + " TT"; }

ApparentPlace fromVector(const double gcrs[3], double distance, TTDate tt) {
  double rnpb[3][3];
  eraPnm06a(tt.date1, tt.date2, rnpb);
  double ofDate[3];
  eraRxp(rnpb, const_cast<double*>(gcrs), ofDate);
  double ra, dec;
  eraC2s(ofDate, &ra, &dec);
  return {ra * 12.0 / ERFA_DPI, dec * 180.0 / ERFA_DPI, distance};
}

Result<ApparentPlace> sunPlace(TTDate tt) {
  double pvh[2][3], pvb[2][3];
  // TT for TDB: they differ by under 2 ms. Status +1: the date is outside 1900–2100, where
  // the series is not made to hold.
  if (eraEpv00(tt.date1, tt.date2, pvh, pvb) != 0) return Error{"eraEpv00: " + dateText(tt) + " is outside 1900-2100"};
  // Geocentric sun: minus the heliocentric Earth, with the sun's barycentric motion during
  // the light time.
  double sunVelocity[3], p[3];
  eraPmp(pvb[1], pvh[1], sunVelocity);
  const double distance = eraPm(pvh[0]);
  const double lightTimeDays = distance / ERFA_DC;
  for (int i = 0; i < 3; ++i) p[i] = -pvh[0][i] - sunVelocity[i] * lightTimeDays;
  double r, direction[3], v[3], apparent[3];
  eraPn(p, &r, direction);
  for (int i = 0; i < 3; ++i) v[i] = pvb[1][i] / ERFA_DC;  // Earth's barycentric velocity / c
  const double bm1 = std::sqrt(1.0 - eraPdp(v, v));
  eraAb(direction, v, distance, bm1, apparent);
  return fromVector(apparent, r, tt);
}

Result<ApparentPlace> moonPlace(TTDate tt) {
  // eraMoon98 returns no status; it shares the range of eraEpv00, checked here alike.
  const double julianYearsFromJ2000 = ((tt.date1 - ERFA_DJ00) + tt.date2) / ERFA_DJY;
  if (!(std::fabs(julianYearsFromJ2000) <= 100.0)) return Error{"eraMoon98: " + dateText(tt) + " is outside 1900-2100"};
  double pv[2][3];
  eraMoon98(tt.date1, tt.date2, pv);
  const double lightTimeDays = eraPm(pv[0]) / ERFA_DC;
  double p[3];
  for (int i = 0; i < 3; ++i) p[i] = pv[0][i] - pv[1][i] * lightTimeDays;
  return fromVector(p, eraPm(p) * ERFA_DAU / 1000.0, tt);
}

}  // namespace

Result<ApparentPlace> apparentPlace(Body body, TTDate tt) { return body == Body::Sun ? sunPlace(tt) : moonPlace(tt); }

Result<TTDate> ephemerisDayToTT(int year, double day) {
  double djm0 = 0, djm = 0;
  if (int status = eraCal2jd(year, 1, 1, &djm0, &djm); status != 0)
    return Error{"eraCal2jd: year " + std::to_string(year) + " not taken (status " + std::to_string(status) + ")"};
  return TTDate{djm0, djm + (day - 1.0)};
}

Result<double> ttMinusUtc(int year, int month, int day, double fractionOfDay) {
  double deltaAT = 0;
  const int status = eraDat(year, month, day, fractionOfDay, &deltaAT);
  // Status +1 is "dubious" both past ERFA's release and before UTC began: only the first
  // still gives a value.
  constexpr int kFirstUtcYear = 1960;
  if (status < 0 || (status == 1 && year < kFirstUtcYear))
    return Error{"eraDat: no TAI-UTC for " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                 std::to_string(day) + " (status " + std::to_string(status) + ")"};
  return deltaAT + 32.184;
}

}  // namespace nocturo::ephemgen
