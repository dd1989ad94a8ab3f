#include "drivers/SkyReport.hpp"

#include <cmath>
#include <sstream>

#include "app/Main.hpp"
#include "app/PlaceServices.hpp"
#include "settings/SettingsKeys.hpp"
#include "drivers/SkyDayReport.hpp"
#include "drivers/SkyPlaceLookup.hpp"
#include "app/SkyScene.hpp"
#include "ephemeris/components/MoonPhase.hpp"
#include "ephemeris/components/SetRiseTime.hpp"
#include "ephemeris/SkyMath.hpp"
#include "ephemeris/components/_getMoonLocation.hpp"
#include "placeservices/PlaceText.hpp"
#include "platform/Engine.hpp"
#include "core/Format.hpp"
#include "platform/Json.hpp"
#include "platform/PictureDecoding.hpp"
#include "platform/UiControls.hpp"
#include "ui/UI_script.hpp"

namespace nocturo {
namespace {

std::string text(const TextLabel* label) { return label ? label->text : ""; }

const char* barStateName(SetRiseTime::State state) {
  switch (state) {
    case SetRiseTime::State::Span: return "span";
    case SetRiseTime::State::OneSided: return "one_sided";
    case SetRiseTime::State::Polar: return "polar";
    case SetRiseTime::State::Unknown: return "unknown";
  }
  return "span";
}

struct BodyCrossings {
  const DateTime& before;
  const DateTime& after;
  bool beforeUnknown, afterUnknown;
};

BodyReport readBody(const SetRiseTime& bar, std::optional<SeriesValue> eq, float azimuth, float elevation, bool up,
                    BodyCrossings c, const DateTime& target) {
  BodyReport b;
  if (eq) {
    b.raHours = eq->ra;
    b.decDegrees = eq->dec;
  }
  b.azimuth = azimuth;
  b.elevation = elevation;
  b.up = up;
  // A one-sided bar's missing end has no crossing within 24 hours: no moment to give.
  const bool oneSided = bar.state == SetRiseTime::State::OneSided;
  if (!c.beforeUnknown && !(oneSided && c.before == target)) b.before = c.before;
  if (!c.afterUnknown && !(oneSided && c.after == target)) b.after = c.after;
  b.barState = barStateName(bar.state);
  // A polar or unknown bar shows no marker position, so the report gives no rate for it.
  const float rate = crossingRate(target, c.before, c.after);
  if (bar.state == SetRiseTime::State::Span && std::isfinite(rate)) b.rate = rate;
  b.startText = text(bar.start_txt);
  b.endText = text(bar.end_txt);
  b.startDateText = text(bar.startDate_txt);
  b.endDateText = text(bar.endDate_txt);
  return b;
}

void readWidgets(Engine& engine, const SkyScene& scene, SkyReportData& report) {
  _getMoonLocation& m = *scene.moonLocation;
  const StoredSettings& settings = engine.settings();
  const DateTime at = report.request.at;
  report.twilightStep = twilightStep(settings.getFloat(keys::sun_h, 0));
  report.phaseRate = (scene.phaseBar->gameObject().localPosition.x - scene.phaseBar->start_x) / scene.phaseBar->length;
  report.nextFullText = text(scene.nextFullLabel);
  report.nextNewText = text(scene.nextNewLabel);
  report.zone = settings.getString(keys::c_zone, "");
  report.offsets = m.lastOffsets;
  if (const auto& d = m.lastPhaseDates) {
    if (d->fullFound) report.nextFullUtc = d->nextFull;
    if (d->newFound) report.nextNewUtc = d->nextNew;
  }
  const Crossings& c = *m.lastCrossings;
  report.sun = readBody(*scene.sunBar, m.sunSeries(at), settings.getFloat(keys::sun_A, 0),
                        settings.getFloat(keys::sun_h, 0), m.isSunRise,
                        {c.sunBefore, c.sunAfter, c.unknown.sunBefore, c.unknown.sunAfter}, at);
  report.moon = readBody(*scene.moonBar, m.moonSeries(at), settings.getFloat(keys::moon_A, 0),
                         settings.getFloat(keys::moon_h, 0), m.isMoonRise,
                         {c.moonBefore, c.moonAfter, c.unknown.moonBefore, c.unknown.moonAfter}, at);
  report.riseSet = riseSetName(m.rise_set);
  report.sunDay = m.lastSunDay;
  report.moonState = m.lastMoonState;
  if (const auto& month = report.request.month)
    report.month = m.moonMonthAt(month->first, month->second, report.lat, report.lon, report.zisaSec);
}

JsonValue bodyJson(const BodyReport& b) {
  JsonValue j;
  j.set("ra_h", JsonValue::number(b.raHours));
  j.set("dec_deg", JsonValue::number(b.decDegrees));
  j.set("azimuth", JsonValue::number(b.azimuth));
  j.set("elevation", JsonValue::number(b.elevation));
  j.set("up", JsonValue::flag(b.up));
  j.set("before_utc", b.before ? JsonValue::string(formatIso8601(*b.before)) : JsonValue{});
  j.set("after_utc", b.after ? JsonValue::string(formatIso8601(*b.after)) : JsonValue{});
  j.set("rate", b.rate ? JsonValue::number(*b.rate) : JsonValue{});
  j.set("bar_state", JsonValue::string(b.barState));
  j.set("start_txt", JsonValue::string(b.startText));
  j.set("end_txt", JsonValue::string(b.endText));
  j.set("startDate_txt", JsonValue::string(b.startDateText));
  j.set("endDate_txt", JsonValue::string(b.endDateText));
  return j;
}

JsonValue optionalText(const std::optional<std::string>& text) { return text ? JsonValue::string(*text) : JsonValue{}; }

_getUsrLocation& composePlaces(Engine& engine, SceneObject& scripts, const SkyRequest& request) {
  InstallationSettings installation;
  installation.mapsHost = request.mapsHost;
  installation.apiKey = request.apiKey;
  _getUsrLocation& places = composePlaceServices(engine, scripts, installation);
  composeReportCityList(engine, scripts);
  return places;
}

// The typed place's coordinates and name, then the zone's offset, into the report; false when
// the name gave no place, so that there is nothing to compute.
bool resolvePlace(Engine& engine, _getUsrLocation& places, SkyReportData& report) {
  const SkyRequest& request = report.request;
  if (request.place) {
    Result<FoundPlace> found = findPlace(engine, places, *request.place, request.loadTimeoutSeconds);
    if (!found) {
      report.placeFound = false;
      report.lookupError = found.error();
      return false;
    }
    report.lat = found->lat;
    report.lon = found->lon;
    report.place = found->name;
    report.address = found->name;
  }
  if (request.zoneFromLookup) {
    Result<float> offset = lookUpZoneOffset(engine, places, report.lat, report.lon, request.loadTimeoutSeconds);
    if (offset) report.zisaSec = report.zoneOffsetSec.emplace(*offset);
    else report.lookupError = "no time-zone offset for the place (" + offset.error() + ")";
  }
  return true;
}

}  // namespace

SkyReportData runSkyReport(Engine& engine, const SkyRequest& request) {
  SkyReportData report;
  report.request = request;
  report.lat = request.lat;
  report.lon = request.lon;
  report.zisaSec = request.zisaSec;
  report.address = request.address;
  engine.settings().setFloat(keys::zisa_sec, request.zisaSec);
  // The request's offset holds at every moment unless a lookup below finds the place's zone
  // (a zone a previous run in this data directory stored is not this run's).
  engine.settings().setString(keys::c_zone, "");

  SkyScene scene = composeSkyScene(engine, request.baseUrl, request.riseSet);
  _getUsrLocation* places =
      request.place || request.zoneFromLookup ? &composePlaces(engine, *scene.scripts, request) : nullptr;
  engine.step();  // every component starts
  if (places && !resolvePlace(engine, *places, report)) return report;
  scene.main->c_lat = report.lat;
  scene.main->c_lon = report.lon;
  TaskHandle load = scene.moonLocation->startTask(scene.moonLocation->getFile(request.at));
  engine.run({.until = [&] { return load.done(); }, .maxWallSeconds = request.loadTimeoutSeconds});
  scene.main->pointTimePosition(request.at);
  // A search that reaches into another year loads that year's file and recomputes. What the
  // report reads is where the bodies and markers come to rest, so their motion is jumped to
  // its end rather than played frame by frame.
  engine.run({.until = [&] {
                engine.tweens().finishAll();
                return engine.tasks().running() == 0;
              },
              .maxWallSeconds = request.loadTimeoutSeconds});
  engine.tweens().finishAll();
  engine.step();  // the rest drawn, for a screenshot and for what reads the last frame

  engine.run({.maxFrames = static_cast<uint64_t>(request.extraFrames)});
  if (!request.screenshotPath.empty()) {
    const size_t failuresBefore = engine.capture().failures().size();
    engine.capture().captureScreenshot(request.screenshotPath);
    engine.step();
    // A file left from an earlier run is not this run's picture.
    report.screenshotWritten = engine.capture().failures().size() == failuresBefore &&
                               checkPngFile(request.screenshotPath).ok();
  }

  report.ready = scene.moonLocation->isFileReady && scene.moonLocation->lastCrossings.has_value();
  if (scene.toast->activeSelf()) report.toast = scene.ui->toastText();
  if (report.ready) readWidgets(engine, scene, report);
  return report;
}

std::string skyReportJson(const SkyReportData& r) {
  JsonValue j;
  j.set("utc", JsonValue::string(formatIso8601(r.request.at)));
  j.set("lat", JsonValue::number(r.lat));
  j.set("lon", JsonValue::number(r.lon));
  j.set("zisa_sec", JsonValue::number(r.zisaSec));
  j.set("ready", JsonValue::flag(r.ready));
  j.set("toast", r.toast ? JsonValue::string(*r.toast) : JsonValue{});
  if (r.ready) {
    j.set("twilight_step", JsonValue::number(r.twilightStep));
    j.set("phase_rate", JsonValue::number(r.phaseRate));
    j.set("next_full_day_txt", JsonValue::string(r.nextFullText));
    j.set("next_zero_day_txt", JsonValue::string(r.nextNewText));
    j.set("sun", bodyJson(r.sun));
    j.set("moon", bodyJson(r.moon));
  }
  j.set("place", optionalText(r.place));
  j.set("address", optionalText(r.address));
  j.set("zone_offset_sec", r.zoneOffsetSec ? JsonValue::number(*r.zoneOffsetSec) : JsonValue{});
  if (r.ready) {
    auto minute = [](const std::optional<DateTime>& t) { return t ? JsonValue::string(formatIso8601(*t)) : JsonValue{}; };
    j.set("next_full_utc", minute(r.nextFullUtc));
    j.set("next_new_utc", minute(r.nextNewUtc));
    j.set("zone", r.zone.empty() ? JsonValue{} : JsonValue::string(r.zone));
    j.set("offsets_sec", r.offsets ? shownOffsetsJson(*r.offsets) : JsonValue{});
    j.set("rise_set", JsonValue::string(r.riseSet));
    j.set("sun_day", r.sunDay ? sunDayJson(*r.sunDay, r.zisaSec) : JsonValue{});
    j.set("moon_state", r.moonState ? moonStateJson(*r.moonState) : JsonValue{});
  }
  return writeJson(j);
}

JsonValue shownOffsetsJson(const ShownOffsets& o) {
  JsonValue j;
  const std::pair<const char*, float> all[] = {{"target", o.target},         {"sun_before", o.sunBefore},
                                               {"sun_after", o.sunAfter},     {"moon_before", o.moonBefore},
                                               {"moon_after", o.moonAfter},   {"next_full", o.nextFull},
                                               {"next_new", o.nextNew}};
  for (const auto& [key, value] : all) j.set(key, JsonValue::number(value));
  return j;
}

std::string skyReportText(const SkyReportData& r) {
  std::ostringstream out;
  out << "Sky at " << formatIso8601(r.request.at) << " for " << formatFloat(r.lat) << ", " << formatFloat(r.lon)
      << " (local time UTC" << (r.zisaSec >= 0 ? "+" : "") << formatFloat(r.zisaSec / 3600.0f) << " h"
      << (r.zoneOffsetSec ? ", from the place's time zone" : "") << ")\n";
  // A stored or found name is text, never terminal control: no ESC sequences, no forged lines.
  out << "Place: " << (r.address ? withoutControls(*r.address) : "unnamed (coordinates only)") << "\n";
  if (!r.ready) {
    out << "No coefficient file could be had";
    if (r.toast) out << " (" << *r.toast << ")";
    out << ".\n";
    return out.str();
  }
  auto flat = [](std::string s) {
    for (char& c : s) if (c == '\n') c = ' ';
    return s;
  };
  auto body = [&](const char* name, const BodyReport& b) {
    out << name << ": azimuth " << formatFloat(b.azimuth) << ", elevation " << formatFloat(b.elevation) << " ("
        << (b.up ? "up" : "down") << ")\n   " << flat(b.startText) << " " << flat(b.startDateText) << "  ->  "
        << flat(b.endText) << " " << flat(b.endDateText) << "\n";
  };
  body("Sun ", r.sun);
  body("Moon", r.moon);
  out << "Moon phase " << formatFloat(r.phaseRate) << " (0 new, 0.5 full); next full moon " << r.nextFullText
      << ", next new moon " << r.nextNewText << "\n";
  static const char* kBands[] = {"night", "day", "civil twilight", "nautical twilight", "astronomical twilight"};
  out << "Sky: " << kBands[r.twilightStep] << "\n";
  if (r.offsets && !r.zone.empty()) {
    const ShownOffsets& o = *r.offsets;
    auto h = [](float seconds) { return (seconds >= 0 ? "+" : "") + formatFloat(seconds / 3600.0f); };
    out << "Local times in " << r.zone << ", UTC offsets in hours: target " << h(o.target) << "; sun " << h(o.sunBefore)
        << " / " << h(o.sunAfter) << "; moon " << h(o.moonBefore) << " / " << h(o.moonAfter) << "; full moon "
        << h(o.nextFull) << ", new moon " << h(o.nextNew) << "\n";
  }
  out << skyDayText(r.sunDay, r.moonState, r.zisaSec, r.riseSet);
  return out.str();
}

}  // namespace nocturo
