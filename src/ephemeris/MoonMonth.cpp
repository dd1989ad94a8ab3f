#include "ephemeris/MoonMonth.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>


namespace nocturo {
namespace {

DateTime localMidnight(int year, int month, int day, float zisa) { return DateTime::utc(year, month, day).addSeconds(-zisa); }

int daysIn(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && DateTime::isLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

std::vector<PhaseMoment> principalPhases(const DateTime& from, const DateTime& to, const ElongationSampler& elongation) {
  std::vector<PhaseMoment> found;
  struct Principal {
    float elongation;
    const char* name;
  };
  for (Principal p : {Principal{0, "New moon"}, {90, "First quarter"}, {180, "Full moon"}, {270, "Last quarter"}}) {
    for (DateTime after = from;;) {
      const std::optional<DateTime> at = findLunarPhase(after, +1, p.elongation, elongation, 31);
      if (!at || *at >= to) break;
      found.push_back({*at, p.name});
      after = at->addDays(1);
    }
  }
  std::sort(found.begin(), found.end(), [](const PhaseMoment& a, const PhaseMoment& b) { return a.utc < b.utc; });
  return found;
}

MoonMonthDay moonDay(const DateTime& start, const MoonSamplers& s, bool* complete) {
  MoonMonthDay d;
  d.start = start;
  const DayCrossings scan = scanDay(d.start, {0.0f}, s.height);
  d.rise = scan.rising[0];
  d.set = scan.setting[0];
  if (complete) *complete = *complete && scan.complete;
  const DateTime noon = d.start.addHours(12);
  if (const auto lit = s.illuminated(noon)) d.illuminated = *lit;
  if (const auto east = s.elongation(noon)) d.rate = *east / 360.0f;
  return d;
}

MoonMonth moonMonth(int year, int month, float zisa, const MoonSamplers& s) {
  MoonMonth m;
  m.year = year;
  m.month = month;
  for (int day = 1; day <= daysIn(year, month); ++day)
    m.days.push_back(moonDay(localMidnight(year, month, day, zisa), s, &m.complete));
  const DateTime from = m.days.front().start, to = m.days.back().start.addDays(1);
  for (const PhaseMoment& p : principalPhases(from, to, s.elongation))
    for (MoonMonthDay& d : m.days)
      if (p.utc >= d.start && p.utc < d.start.addDays(1)) {
        d.phaseMoment = p.utc;
        d.phaseEvent = p.name;
      }
  return m;
}

std::optional<std::pair<int, int>> parseYearMonth(const std::string& text) {
  if (text.size() != 7 || text[4] != '-') return std::nullopt;
  for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u})
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
  const int year = std::stoi(text.substr(0, 4)), month = std::stoi(text.substr(5, 2));
  if (month < 1 || month > 12 || year < 1) return std::nullopt;
  return std::pair{year, month};
}

}  // namespace nocturo
