#include "drivers/SkyDayReport.hpp"

#include <cmath>

#include "core/Format.hpp"
#include "ui/SkyDayTexts.hpp"

namespace nocturo {
namespace {

JsonValue stretch(const std::optional<DateTime>& start, const std::optional<DateTime>& end, float zisa) {
  if (!start && !end) return {};
  JsonValue j;
  j.set("start", momentJson(start, zisa));
  j.set("end", momentJson(end, zisa));
  return j;
}

JsonValue optionalUtc(const std::optional<DateTime>& utc) {
  return utc ? JsonValue::string(formatIso8601(*utc)) : JsonValue{};
}

// Tenths of a per cent, as the page shows them.
JsonValue tenths(double value) { return JsonValue::number(formatFloat(static_cast<float>(std::round(value * 10) / 10))); }

}  // namespace

JsonValue momentJson(const std::optional<DateTime>& utc, float zisa) {
  if (!utc) return {};
  JsonValue j;
  j.set("utc", JsonValue::string(formatIso8601(*utc)));
  j.set("local", JsonValue::string(formatDateTime(utc->addSeconds(zisa), "yyyy-MM-ddTHH:mm:ss")));
  return j;
}

JsonValue sunDayJson(const SunDay& d, float z) {
  JsonValue j;
  j.set("date", JsonValue::string(formatDateTime(d.start.addSeconds(z), "yyyy-MM-dd")));
  j.set("horizon_deg", JsonValue::number(d.horizon));
  j.set("astronomical_dawn", momentJson(d.rise(SunHeight::Astronomical), z));
  j.set("nautical_dawn", momentJson(d.rise(SunHeight::Nautical), z));
  j.set("civil_dawn", momentJson(d.rise(SunHeight::Civil), z));
  j.set("sunrise", momentJson(d.rise(SunHeight::Horizon), z));
  j.set("sunset", momentJson(d.set(SunHeight::Horizon), z));
  j.set("civil_dusk", momentJson(d.set(SunHeight::Civil), z));
  j.set("nautical_dusk", momentJson(d.set(SunHeight::Nautical), z));
  j.set("astronomical_dusk", momentJson(d.set(SunHeight::Astronomical), z));
  j.set("blue_hour_morning", stretch(d.rise(SunHeight::Civil), d.rise(SunHeight::BlueGolden), z));
  j.set("golden_hour_morning", stretch(d.rise(SunHeight::BlueGolden), d.rise(SunHeight::GoldenTop), z));
  j.set("golden_hour_evening", stretch(d.set(SunHeight::GoldenTop), d.set(SunHeight::BlueGolden), z));
  j.set("blue_hour_evening", stretch(d.set(SunHeight::BlueGolden), d.set(SunHeight::Civil), z));
  j.set("complete", JsonValue::flag(d.complete));
  return j;
}

JsonValue moonStateJson(const MoonState& s) {
  JsonValue j;
  j.set("phase_name", JsonValue::string(s.phase));
  j.set("illuminated_pct", tenths(s.illuminated * 100.0));
  j.set("elongation_deg", JsonValue::number(s.elongation));
  j.set("last_new_utc", optionalUtc(s.lastNew));
  j.set("age_days", s.ageDays ? JsonValue::number(formatFloat(static_cast<float>(*s.ageDays))) : JsonValue{});
  j.set("distance_km", JsonValue::number(s.distanceKm));
  j.set("diameter_arcmin", JsonValue::number(s.diameterArcmin));
  j.set("nearest_full_utc", optionalUtc(s.nearestFull));
  j.set("nearest_full_distance_km", s.nearestFullDistanceKm ? JsonValue::number(*s.nearestFullDistanceKm) : JsonValue{});
  j.set("near_perigee_full_moon", JsonValue::flag(s.nearPerigee));
  j.set("near_perigee_rule", JsonValue::string(kNearPerigeeRule));
  return j;
}

std::string skyDayText(const std::optional<SunDay>& day, const std::optional<MoonState>& state, float zisa,
                       const std::string& riseSet) {
  std::string out;
  if (day) {
    out += "Sun's day " + formatDateTime(day->start.addSeconds(zisa), "yyyy-MM-dd") + " (morning, evening):\n";
    for (const SunDayRow& row : sunDayRows(*day, zisa)) out += "   " + row.name + ": " + row.morning + ", " + row.evening + "\n";
  }
  if (state) {
    std::string words = moonStateText(*state);
    for (size_t at = words.find('\n'); at != std::string::npos; at = words.find('\n', at)) words.replace(at, 1, "; ");
    out += "Moon: " + words + "\n";
  }
  out += "Rise and set: " + riseSet + "\n";
  return out;
}

}  // namespace nocturo
