#include "drivers/MonthCommand.hpp"

#include <cmath>
#include <cstdio>

#include "core/Clock.hpp"
#include "core/Format.hpp"
#include "drivers/SkyCommand.hpp"
#include "drivers/SkyDayReport.hpp"
#include "drivers/SkyReport.hpp"
#include "ephemeris/MoonMonth.hpp"
#include "ephemeris/MoonState.hpp"
#include "platform/Json.hpp"
#include "platform/OpenEngine.hpp"
#include "platform/headless/HeadlessBackend.hpp"
#include "ui/SkyDayTexts.hpp"

namespace nocturo {
namespace {

int badFlags(const std::string& why) {
  std::fprintf(stderr, "nocturo month: %s\n%s", why.c_str(), monthUsage().c_str());
  return 2;
}

std::string percent(float fraction) {
  if (std::isnan(fraction)) return "--";
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%.1f", std::round(fraction * 1000.0) / 10.0);
  return buffer;
}

}  // namespace

std::string monthUsage() {
  return "usage: nocturo month [--place NAME | --lat DEG --lon DEG] [--month YYYY-MM] [--zisa SECONDS] [--json]\n"
         "                     [--almanac] [--data-dir DIR] [--base-url URL] [--ca-file FILE]\n";
}

std::string monthText(const MoonMonth& m, float zisa, const std::string& placeName, const std::string& riseSet) {
  char head[160];
  std::snprintf(head, sizeof head, "Moon of %04d-%02d for %s (local time UTC%+g h; rise and set: %s)\n", m.year, m.month,
                placeName.c_str(), zisa / 3600.0, riseSet.c_str());
  std::string out = head;
  out += "Day         Lit %   Rise   Set    Phase\n";
  for (const MoonMonthDay& d : m.days) {
    char row[160];
    std::snprintf(row, sizeof row, "%s  %6s  %-5s  %-5s  %s", formatDateTime(d.start.addSeconds(zisa), "yyyy-MM-dd").c_str(),
                  percent(d.illuminated).c_str(), localClock(d.rise, zisa).c_str(), localClock(d.set, zisa).c_str(),
                  phaseName(d.rate).c_str());
    out += row;
    if (d.phaseMoment) out += "  * " + d.phaseEvent + " " + localClock(d.phaseMoment, zisa);
    out += "\n";
  }
  return out;
}

std::string monthJson(const MoonMonth& m, float lat, float lon, float zisa, const std::string& riseSet,
                      const std::optional<std::string>& place, const std::optional<std::string>& address) {
  JsonValue j;
  char month[8];
  std::snprintf(month, sizeof month, "%04d-%02d", m.year, m.month);
  j.set("month", JsonValue::string(month));
  j.set("lat", JsonValue::number(lat));
  j.set("lon", JsonValue::number(lon));
  j.set("zisa_sec", JsonValue::number(zisa));
  j.set("rise_set", JsonValue::string(riseSet));
  j.set("complete", JsonValue::flag(m.complete));
  JsonValue days = JsonValue::of(JsonValue::Kind::Array);
  for (const MoonMonthDay& d : m.days) {
    JsonValue day;
    day.set("date", JsonValue::string(formatDateTime(d.start.addSeconds(zisa), "yyyy-MM-dd")));
    day.set("illuminated_pct", std::isnan(d.illuminated) ? JsonValue{} : JsonValue::number(percent(d.illuminated)));
    day.set("phase_name", JsonValue::string(phaseName(d.rate)));
    day.set("moonrise", momentJson(d.rise, zisa));
    day.set("moonset", momentJson(d.set, zisa));
    if (d.phaseMoment) {
      JsonValue event = momentJson(d.phaseMoment, zisa);
      event.set("name", JsonValue::string(d.phaseEvent));
      day.set("phase_event", event);
    } else {
      day.set("phase_event", JsonValue{});
    }
    days.items.push_back(day);
  }
  j.set("days", days);
  j.set("place", place ? JsonValue::string(*place) : JsonValue{});
  j.set("address", address ? JsonValue::string(*address) : JsonValue{});
  return writeJson(j);
}

int runMonthCommand(const CommandLine& line) {
  if (const std::string stray = line.firstNotIn(kMonthFlags); !stray.empty()) return badFlags("unknown flag " + stray);
  auto request = skyRequestOf(line);
  if (!request) return badFlags(request.error());
  const CivilTime now = SystemClock().utcNow().civilTime();
  const auto [year, month] = line.yearMonth.value_or(std::pair{now.year, now.month});
  // The middle of the month: the year whose file is read, and the moment of the zone's offset.
  request->at = DateTime::utc(year, month, 15, 12);
  request->month = std::pair{year, month};
  HeadlessBackend backend(request->at);
  auto engine = openEngine(backend, request->dataDir, request->web);
  const SkyReportData report = runSkyReport(*engine, *request);
  if (!report.placeFound) {
    std::fprintf(stderr, "nocturo month: %s\n", report.lookupError.c_str());
    return 1;
  }
  if (!report.ready || !report.month) {
    std::fprintf(stderr, "nocturo month: no coefficient file could be had%s\n",
                 report.toast ? (" (" + *report.toast + ")").c_str() : "");
    return 1;
  }
  const std::string out = line.json ? monthJson(*report.month, report.lat, report.lon, report.zisaSec, report.riseSet,
                                                report.place, report.address) + "\n"
                                    : monthText(*report.month, report.zisaSec,
                                                report.address.value_or(formatFloat(report.lat) + ", " +
                                                                        formatFloat(report.lon)),
                                                report.riseSet);
  std::fputs(out.c_str(), stdout);
  if (!report.lookupError.empty()) {
    std::fprintf(stderr, "nocturo month: %s; the times shown are at UTC%+g h; --zisa gives the offset\n",
                 report.lookupError.c_str(), report.zisaSec / 3600.0);
    return 1;
  }
  return 0;
}

}  // namespace nocturo
