#include "ui/SkyDayTexts.hpp"

#include <cmath>
#include <cstdio>

#include "core/Format.hpp"

namespace nocturo {
namespace {

std::string fixed(double value, int decimals) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

// 384400 → "384,400"
std::string grouped(long value) {
  std::string digits = std::to_string(value), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string span(const std::optional<DateTime>& from, const std::optional<DateTime>& to, float zisa) {
  // A stretch the sun does not enter at all is none; one it enters or leaves only (a polar
  // edge) shows the end it has.
  if (!from && !to) return "none";
  return localClock(from, zisa) + "\u2013" + localClock(to, zisa);
}

constexpr const char* kDot = " \u00b7 ";

}  // namespace

std::string localClock(const std::optional<DateTime>& utc, float zisa) {
  return utc ? formatDateTime(utc->addSeconds(zisa), "HH:mm") : "none";
}

const std::array<const char*, kSunDayRows>& sunDayRowNames() {
  static const std::array<const char*, kSunDayRows> kNames = {"Astronomical", "Nautical",  "Civil",
                                                              "Blue hour",    "Rise, set", "Golden hour"};
  return kNames;
}

std::array<SunDayRow, kSunDayRows> sunDayRows(const SunDay& d, float z) {
  const auto& names = sunDayRowNames();
  auto at = [&](int row, SunHeight h) { return SunDayRow{names[row], localClock(d.rise(h), z), localClock(d.set(h), z)}; };
  const SunDayRow blue{names[3], span(d.rise(SunHeight::Civil), d.rise(SunHeight::BlueGolden), z),
                       span(d.set(SunHeight::BlueGolden), d.set(SunHeight::Civil), z)};
  const SunDayRow golden{names[5], span(d.rise(SunHeight::BlueGolden), d.rise(SunHeight::GoldenTop), z),
                         span(d.set(SunHeight::GoldenTop), d.set(SunHeight::BlueGolden), z)};
  return {at(0, SunHeight::Astronomical), at(1, SunHeight::Nautical), at(2, SunHeight::Civil), blue,
          at(4, SunHeight::Horizon), golden};
}

std::string moonStateText(const MoonState& s) {
  std::string lit = fixed(s.illuminated * 100.0, 1) + " % lit";
  if (s.ageDays) lit += kDot + fixed(*s.ageDays, 1) + " days old";
  std::string text = s.phase + "\n" + lit + "\n" + grouped(std::lround(s.distanceKm)) + " km" + kDot +
                     fixed(s.diameterArcmin, 1) + "\u2032";
  if (s.nearPerigee && s.nearestFull) text += "\nNear-perigee full moon " + formatDateTime(*s.nearestFull, "M/d");
  return text;
}

std::string riseSetCaption(RiseSet convention) {
  return convention == RiseSet::Almanac ? "Rise and set: almanac (upper limb, refraction)"
                                        : "Rise and set: centre at 0\u00b0, no refraction";
}

}  // namespace nocturo
