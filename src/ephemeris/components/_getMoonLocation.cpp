#include "ephemeris/components/_getMoonLocation.hpp"

#include <cmath>

#include "app/Main.hpp"
#include "settings/SettingsKeys.hpp"
#include "ephemeris/components/MoonPhase.hpp"
#include "ephemeris/components/SetRiseTime.hpp"
#include "ephemeris/PhaseSearch.hpp"
#include "ephemeris/SkyMath.hpp"
#include "placeservices/PlaceTime.hpp"
#include "platform/Engine.hpp"
#include "core/Format.hpp"
#include "core/Log.hpp"
#include "platform/UiControls.hpp"
#include "ui/UI_script.hpp"

namespace nocturo {

void _getMoonLocation::start() {
  main = gameObject().getComponent<Main>();
  ui_script = gameObject().getComponent<UI_script>();
}

const CoefficientSet* _getMoonLocation::coefficients(int year) const {
  auto it = years_.find(year);
  return it == years_.end() ? nullptr : it->second.get();
}

namespace {

std::optional<SeriesValue> sunOn(const CoefficientSet& set, float t) {
  return _calcAngles(t, set.A_sun, set.B_sun, set.sunIntervals, set.RA_CN_sun, set.Dec_CN_sun, nullptr);
}
std::optional<SeriesValue> moonOn(const CoefficientSet& set, float t) {
  return _calcAngles(t, set.A_moon, set.B_moon, set.moonIntervals, set.RA_CN_moon, set.Dec_CN_moon, &set.Dist_CN_moon);
}

}  // namespace

std::optional<_getMoonLocation::Bodies> _getMoonLocation::bodiesAt(const CivilTime& civil) const {
  // The target year's file first, also for a sample across the year's end, so that the whole
  // search is read off one file wherever that file reaches; then the sample's own year.
  for (int year : {targetYear_, civil.year}) {
    const CoefficientSet* set = coefficients(year);
    if (!set) continue;
    const float t = ephemerisDayOnYear(civil, year, dT);
    const std::optional<SeriesValue> sun = sunOn(*set, t);
    const std::optional<SeriesValue> moon = moonOn(*set, t);
    if (sun && moon) return Bodies{*sun, *moon};
  }
  return std::nullopt;
}

std::optional<SeriesValue> _getMoonLocation::sunSeries(const DateTime& utc) const {
  const auto bodies = bodiesAt(utc.civilTime());
  return bodies ? std::optional(bodies->sun) : std::nullopt;
}

std::optional<SeriesValue> _getMoonLocation::moonSeries(const DateTime& utc) const {
  const auto bodies = bodiesAt(utc.civilTime());
  return bodies ? std::optional(bodies->moon) : std::nullopt;
}

HorizonAngles _getMoonLocation::_getLocalAngles(float RA, float Dec, float _lon, float _lat,
                                                const DateTime& _target_time) {
  const CivilTime civil = _target_time.civilTime();
  const float T = julianCenturiesOfDate(civil);
  writeTJD(T);
  return equatorialToHorizon(RA, Dec, _lon, _lat, civil, T);
}

void _getMoonLocation::writeTJD(float T) {
  if (lastTJD_ == T) return;
  engine().settings().setFloat(keys::TJD, T);
  lastTJD_ = T;
}

EclipticAngles _getMoonLocation::_getEclipticAngles(float RA, float Dec) {
  return equatorialToEcliptic(RA, Dec, engine().settings().getFloat(keys::TJD, 0));
}

std::optional<SkyRecord> _getMoonLocation::getAngles(const DateTime& _target_time, float _lat, float _lon) {
  const auto bodies = bodiesAt(_target_time.civilTime());
  if (!bodies) return std::nullopt;
  const SeriesValue* sun = &bodies->sun;
  const SeriesValue* moon = &bodies->moon;
  // Each ecliptic conversion reads the "TJD" its local conversion has just written.
  const auto sunLocal = _getLocalAngles(sun->ra, sun->dec, _lon, _lat, _target_time);
  const auto sunEcliptic = _getEclipticAngles(sun->ra, sun->dec);
  const auto moonLocal = _getLocalAngles(moon->ra, moon->dec, _lon, _lat, _target_time);
  const auto moonEcliptic = _getEclipticAngles(moon->ra, moon->dec);

  const float rate = phaseRate(sunEcliptic.longitude, moonEcliptic.longitude);
  if (currentMoonPhase) currentMoonPhase->setPhase(rate);
  return SkyRecord{sunLocal.azimuth, sunLocal.elevation, moonLocal.azimuth, moonLocal.elevation, rate};
}

std::optional<float> _getMoonLocation::phaseRateAt(const DateTime& utc) const {
  // The T the local conversion would write to "TJD" and the ecliptic conversion read back.
  const CivilTime civil = utc.civilTime();
  const auto bodies = bodiesAt(civil);
  if (!bodies) return std::nullopt;
  const float T = julianCenturiesOfDate(civil);
  const EclipticAngles sun = equatorialToEcliptic(bodies->sun.ra, bodies->sun.dec, T);
  const EclipticAngles moon = equatorialToEcliptic(bodies->moon.ra, bodies->moon.dec, T);
  return phaseRate(sun.longitude, moon.longitude);
}

PhaseDates _getMoonLocation::findPhaseDates(const DateTime& target, float rate) const {
  const PhaseDistances d = phaseDistances(rate);
  PhaseDates dates{target.addDays(d.daysToFull), target.addDays(d.daysToNew)};
  if (std::isnan(rate)) return dates;
  auto rateAt = [this](const DateTime& t) { return phaseRateAt(t); };
  if (auto full = findPhaseMoment(PhaseEvent::Full, target, dates.nextFull, rateAt)) {
    dates.nextFull = nearestMinute(*full);
    dates.fullFound = true;
  }
  if (auto next = findPhaseMoment(PhaseEvent::New, target, dates.nextNew, rateAt)) {
    dates.nextNew = nearestMinute(*next);
    dates.newFound = true;
  }
  return dates;
}

float _getMoonLocation::localOffsetAt(const DateTime& utc) const {
  return nocturo::localOffsetAt(engine().settings(), utc);
}

void _getMoonLocation::showPhaseDates(const DateTime& target, float rate) {
  const PhaseDates dates = findPhaseDates(target, rate);
  lastPhaseDates = dates;
  auto show = [&](TextLabel* label, const DateTime& utc, bool found, const char* name) {
    if (!found) Log::line("next " + std::string(name) + " moon is the mean-month estimate: no ephemeris data around " + formatIso8601(utc));
    if (label) label->text = formatDateTime(utc.addSeconds(localOffsetAt(utc)), "M/d");
  };
  show(next_full_day_txt, dates.nextFull, dates.fullFound, "full");
  show(next_zero_day_txt, dates.nextNew, dates.newFound, "new");
}

std::optional<Elevations> _getMoonLocation::sampleElevations(const DateTime& utc, float lat, float lon) {
  // Search samples need elevations only: no azimuth, no ecliptic conversion and no phase,
  // none of which can change a result. The calendar fields, T and the sidereal time are those
  // the two local conversions would each compute; they are computed once.
  const CivilTime civil = utc.civilTime();
  const auto bodies = bodiesAt(civil);
  if (!bodies) return std::nullopt;
  const float T = julianCenturiesOfDate(civil);
  writeTJD(T);
  const float thetaG = greenwichSiderealHours(civil, T);
  // Heights above the convention's horizon: its crossings are the rise and set.
  const Elevations h0 = horizonsAt(bodies->moon);
  return Elevations{elevationAtSiderealTime(bodies->sun.ra, bodies->sun.dec, lon, lat, thetaG) - h0.sun,
                    elevationAtSiderealTime(bodies->moon.ra, bodies->moon.dec, lon, lat, thetaG) - h0.moon};
}

void _getMoonLocation::pointTimePosition(const DateTime& _target_time, float _lat, float _lon) {
  Request request{_target_time, _lat, _lon};
  targetYear_ = _target_time.year();
  isFileReady = loadOf(targetYear_) == Load::Loaded;
  // This request is now the latest: one still waiting for a year must not be replayed over it.
  pending_.reset();
  if (!yearsReadyFor(request)) return;
  recompute(request);
}

void _getMoonLocation::recompute(const Request& request) {
  const DateTime& target = request.time;
  const std::optional<SkyRecord> r0 = getAngles(target, request.lat, request.lon);
  if (!r0) {
    Log::line("no ephemeris data for " + formatIso8601(target));
    return;
  }
  const std::optional<SeriesValue> moonAtTarget = moonSeries(target);
  const Elevations h0 = moonAtTarget ? horizonsAt(*moonAtTarget) : Elevations{sunHorizon(rise_set), 0};
  const Elevations e0{r0->sunElevation - h0.sun, r0->moonElevation - h0.moon};
  const Crossings c = searchCrossings(target, e0, [&](const DateTime& m) {
    return sampleElevations(m, request.lat, request.lon);
  });
  lastCrossings = c;
  showPhaseDates(target, r0->phaseRate);

  Log::line(formatDateTime(c.sunBefore.addSeconds(localOffsetAt(c.sunBefore)), "yyyy/MM/dd HH:mm:ss") + " -- " +
            formatDateTime(c.sunAfter.addSeconds(localOffsetAt(c.sunAfter)), "yyyy/MM/dd HH:mm:ss"));
  isSunRise = e0.sun > 0;
  isMoonRise = e0.moon > 0;
  showBar(currentSunPos, target, c.sunBefore, c.sunAfter, c.unknown.sunBefore, c.unknown.sunAfter, isSunRise);
  showBar(currentMoonPos, target, c.moonBefore, c.moonAfter, c.unknown.moonBefore, c.unknown.moonAfter, isMoonRise);
  const PhaseDates& p = *lastPhaseDates;
  lastOffsets = ShownOffsets{localOffsetAt(target),      localOffsetAt(c.sunBefore),  localOffsetAt(c.sunAfter),
                             localOffsetAt(c.moonBefore), localOffsetAt(c.moonAfter), localOffsetAt(p.nextFull),
                             localOffsetAt(p.nextNew)};
  setLocation(r0->sunAzimuth, r0->sunElevation, r0->moonAzimuth, r0->moonElevation, request.lat);
  turnCrossingMarks(c, target, request.lat, request.lon);
  recomputeDetails(request, localOffsetAt(target));
  reportMissingData(c);
}

std::optional<float> _getMoonLocation::azimuthAt(const DateTime& utc, bool moon, float lat, float lon) const {
  const CivilTime civil = utc.civilTime();
  const auto bodies = bodiesAt(civil);
  if (!bodies) return std::nullopt;
  const SeriesValue& v = moon ? bodies->moon : bodies->sun;
  // Not through _getLocalAngles: the stored "TJD" stays that of the target moment.
  return equatorialToHorizon(v.ra, v.dec, lon, lat, civil, julianCenturiesOfDate(civil)).azimuth;
}

void _getMoonLocation::turnCrossingMarks(const Crossings& c, const DateTime& target, float lat, float lon) {
  struct Marks {
    SceneObject *rise, *set;
    bool moon, up;
    DateTime before, after;
    bool beforeUnknown, afterUnknown;
  };
  const Marks all[] = {{sun_map_rise, sun_map_set, false, isSunRise, c.sunBefore, c.sunAfter, c.unknown.sunBefore, c.unknown.sunAfter},
                       {moon_map_rise, moon_map_set, true, isMoonRise, c.moonBefore, c.moonAfter, c.unknown.moonBefore, c.unknown.moonAfter}};
  for (const Marks& m : all) {
    // While up the bar runs from a rise to a set, while down from a set to a rise. A crossing
    // that was not found (polar, or no file) leaves its mark where it was.
    auto turn = [&](SceneObject* mark, const DateTime& when, bool unknown) {
      if (!mark || unknown || when == target) return;
      if (const auto a = azimuthAt(when, m.moon, lat, lon)) engine().tweens().rotateLocal(*mark, {0, *a, 0}, moon_tr_time);
    };
    turn(m.rise, m.up ? m.before : m.after, m.up ? m.beforeUnknown : m.afterUnknown);
    turn(m.set, m.up ? m.after : m.before, m.up ? m.afterUnknown : m.beforeUnknown);
  }
}

void _getMoonLocation::showBar(SetRiseTime* bar, const DateTime& target, const DateTime& before,
                               const DateTime& after, bool beforeUnknown, bool afterUnknown, bool up) {
  if (!bar) return;
  // The bar shows local times, each moment with the offset in force then: a rise before a
  // change of the clocks and a set after it each read as the clocks did. A crossing that was
  // not found is the target itself, and gets the target's offset, so it still equals the
  // target there.
  auto local = [&](const DateTime& t) { return t.addSeconds(localOffsetAt(t)); };
  if (!beforeUnknown && !afterUnknown) {
    bar->setPos(crossingRate(target, before, after), up, local(before), local(after), before == target,
                after == target);
    return;
  }
  auto known = [&](const DateTime& t, bool unknown) {
    return unknown || t == target ? std::nullopt : std::optional(local(t));
  };
  bar->setUnknown(up, known(before, beforeUnknown), known(after, afterUnknown));
}

void _getMoonLocation::reportMissingData(const Crossings& c) {
  if (!ui_script) return;
  if (c.unknown.any() && c.firstMissing) {
    // A neighbour year's file was needed after all and could not be had: name the year, as a
    // failed download of the target year does.
    missingDataToast_ = std::to_string(c.firstMissing->year());
    ui_script->showToast(missingDataToast_, -1);
  } else if (!missingDataToast_.empty()) {
    // Every crossing is known again: take down the year this component put up, not a toast
    // that something else has shown since.
    if (ui_script->toastText() == missingDataToast_) ui_script->hideToast();
    missingDataToast_.clear();
  }
}

void _getMoonLocation::setLocation(float _Sun_A, float _Sun_h, float _Moon_A, float _Moon_h, float _lat) {
  StoredSettings& settings = engine().settings();
  settings.setFloat(keys::moon_h, _Moon_h);
  settings.setFloat(keys::moon_A, _Moon_A);
  settings.setFloat(keys::sun_A, _Sun_A);
  settings.setFloat(keys::sun_h, _Sun_h);
  if (main) main->setDayNight(twilightStep(_Sun_h));

  const float sunLongitude = sceneLongitude(_Sun_A);
  const float moonLongitude = sceneLongitude(_Moon_A);
  Log::line(formatFloat(_Sun_A) + " " + formatFloat(_Moon_A));
  Log::line(formatFloat(_Sun_h) + " " + formatFloat(_Moon_h));

  // Scene radii: the mean distances in units of 100,000 km, whatever the distance of the moment.
  constexpr float kMoonRadius = 3.844f;
  constexpr float kSunRadius = 1496.0f;
  Tweens& tweens = engine().tweens();
  if (moon_main) tweens.moveLocal(*moon_main, GPSLocation(_Moon_h, moonLongitude, kMoonRadius), moon_tr_time * 0.5f, Ease::InOutSine);
  if (sun_main) tweens.moveLocal(*sun_main, GPSLocation(_Sun_h, sunLongitude, kSunRadius), moon_tr_time * 0.5f, Ease::InOutSine);
  if (moon_map) tweens.rotateLocal(*moon_map, {0, _Moon_A, 0}, moon_tr_time);
  if (sun_map) tweens.rotateLocal(*sun_map, {0, _Sun_A, 0}, moon_tr_time);
  if (sun_map_rise) sun_map_rise->setActive(isSunRise);
  if (sun_map_set) sun_map_set->setActive(!isSunRise);
  if (moon_map_rise) moon_map_rise->setActive(isMoonRise);
  if (moon_map_set) moon_map_set->setActive(!isMoonRise);
  if (moon_rotate) tweens.rotateLocal(*moon_rotate, {0, 0, moonTilt(_lat)}, moon_tr_time);
}

}  // namespace nocturo
