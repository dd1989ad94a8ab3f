#include "ephemgen/ApparentPlace.hpp"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace nocturo::ephemgen {
namespace {

ApparentPlace fromVector(const double gcrs[3], double distance, TTDate tt) {
  double rnpb[3][3];
  eraPnm06a(tt.date1, tt.date2, rnpb);
  double ofDate[3];
  eraRxp(rnpb, const_cast<double*>(gcrs), ofDate);
  double ra, dec;
  eraC2s(ofDate, &ra, &dec);
  return {ra * 12.0 / ERFA_DPI, dec * 180.0 / ERFA_DPI, distance};
}

ApparentPlace sunPlace(TTDate tt) {
  double pvh[2][3], pvb[2][3];
  eraEpv00(tt.date1, tt.date2, pvh, pvb);  // TT for TDB: they differ by under 2 ms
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

ApparentPlace moonPlace(TTDate tt) {
  double pv[2][3];
  eraMoon98(tt.date1, tt.date2, pv);
  const double lightTimeDays = eraPm(pv[0]) / ERFA_DC;
  double p[3];
  for (int i = 0; i < 3; ++i) p[i] = pv[0][i] - pv[1][i] * lightTimeDays;
  return fromVector(p, eraPm(p) * ERFA_DAU / 1000.0, tt);
}

}  // namespace

ApparentPlace apparentPlace(Body body, TTDate tt) { return body == Body::Sun ? sunPlace(tt) : moonPlace(tt); }

TTDate ephemerisDayToTT(int year, double day) {
  double djm0 = 0, djm = 0;
  eraCal2jd(year, 1, 1, &djm0, &djm);
  return {djm0, djm + (day - 1.0)};
}

double ttMinusUtc(int year, int month, int day, double fractionOfDay) {
  double deltaAT = 37;
  eraDat(year, month, day, fractionOfDay, &deltaAT);
  return deltaAT + 32.184;
}

}  // namespace nocturo::ephemgen
