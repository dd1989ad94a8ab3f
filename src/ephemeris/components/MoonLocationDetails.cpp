// The sun's day and the moon's state of a recomputation: what the phase page shows beside
// the bars, from the same series and in the same arithmetic.
#include <cmath>

#include "ephemeris/LunarPhaseSearch.hpp"
#include "ephemeris/SkyMath.hpp"
#include "ephemeris/components/_getMoonLocation.hpp"
#include "platform/UiControls.hpp"
#include "ui/SunDayStrip.hpp"

namespace nocturo {

Elevations _getMoonLocation::horizonsAt(const SeriesValue& moon) const {
  return {sunHorizon(rise_set), moonHorizon(rise_set, moon.dist)};
}

SunDay _getMoonLocation::sunDayOf(const Request& request, float zisa) const {
  // The day's samples need the sun's geometric height alone; its horizon is the strip's.
  return searchSunDay(localMidnightUtc(request.time, zisa), sunHorizon(rise_set),
                      [&](const DateTime& m) -> std::optional<float> {
                        const CivilTime civil = m.civilTime();
                        const auto bodies = bodiesAt(civil);
                        if (!bodies) return std::nullopt;
                        const float thetaG = greenwichSiderealHours(civil, julianCenturiesOfDate(civil));
                        return elevationAtSiderealTime(bodies->sun.ra, bodies->sun.dec, request.lon, request.lat,
                                                       thetaG);
                      });
}

std::optional<float> _getMoonLocation::eastElongationAt(const DateTime& utc) const {
  const CivilTime civil = utc.civilTime();
  const auto bodies = bodiesAt(civil);
  if (!bodies) return std::nullopt;
  const float T = julianCenturiesOfDate(civil);
  return eastElongation(equatorialToEcliptic(bodies->sun.ra, bodies->sun.dec, T).longitude,
                        equatorialToEcliptic(bodies->moon.ra, bodies->moon.dec, T).longitude);
}

std::optional<MoonState> _getMoonLocation::moonStateAt(const DateTime& utc) const {
  const auto bodies = bodiesAt(utc.civilTime());
  const std::optional<float> east = eastElongationAt(utc);
  if (!bodies || !east) return std::nullopt;
  MoonState s;
  s.rate = *east / 360.0f;
  s.phase = phaseName(s.rate);
  s.elongation = elongationDegrees(bodies->sun.ra, bodies->sun.dec, bodies->moon.ra, bodies->moon.dec);
  s.illuminated = illuminatedFraction(s.elongation, bodies->moon.dist);
  s.distanceKm = bodies->moon.dist;
  s.diameterArcmin = apparentDiameterArcmin(bodies->moon.dist);

  const ElongationSampler sample = [this](const DateTime& m) { return eastElongationAt(m); };
  s.lastNew = findLunarPhase(utc, -1, 0, sample);
  if (s.lastNew) s.ageDays = (utc - *s.lastNew).totalHours() / 24.0;
  // This lunation's full moon: the one before or after, whichever is nearer.
  const std::optional<DateTime> before = findLunarPhase(utc, -1, 180, sample, 16);
  const std::optional<DateTime> after = findLunarPhase(utc, +1, 180, sample, 16);
  if (before && (!after || (utc - *before).ticks <= (*after - utc).ticks)) s.nearestFull = before;
  else s.nearestFull = after;
  if (s.nearestFull) {
    if (const auto atFull = bodiesAt(s.nearestFull->civilTime())) {
      s.nearestFullDistanceKm = atFull->moon.dist;
      s.nearPerigee = atFull->moon.dist < kNearPerigeeKm;
    }
  }
  return s;
}

MoonMonth _getMoonLocation::moonMonthAt(int year, int month, float lat, float lon, float zisa) const {
  return moonMonth(year, month, zisa, moonSamplers(lat, lon));
}

MoonSamplers _getMoonLocation::moonSamplers(float lat, float lon) const {
  MoonSamplers s;
  s.height = [=, this](const DateTime& m) -> std::optional<float> {
    const CivilTime civil = m.civilTime();
    const auto bodies = bodiesAt(civil);
    if (!bodies) return std::nullopt;
    const float thetaG = greenwichSiderealHours(civil, julianCenturiesOfDate(civil));
    return elevationAtSiderealTime(bodies->moon.ra, bodies->moon.dec, lon, lat, thetaG) - horizonsAt(bodies->moon).moon;
  };
  s.elongation = [this](const DateTime& m) { return eastElongationAt(m); };
  s.illuminated = [this](const DateTime& m) -> std::optional<float> {
    const auto b = bodiesAt(m.civilTime());
    if (!b) return std::nullopt;
    return illuminatedFraction(elongationDegrees(b->sun.ra, b->sun.dec, b->moon.ra, b->moon.dec), b->moon.dist);
  };
  return s;
}

void _getMoonLocation::recomputeDetails(const Request& request, float zisa) {
  lastSunDay = sunDayOf(request, zisa);
  lastMoonState = moonStateAt(request.time);
  if (sunDayStrip) sunDayStrip->show(*lastSunDay, request.time, zisa);
  if (moon_state_txt) moon_state_txt->text = lastMoonState ? moonStateText(*lastMoonState) : "";
  if (rise_set_txt) rise_set_txt->text = riseSetCaption(rise_set);
}

}  // namespace nocturo
