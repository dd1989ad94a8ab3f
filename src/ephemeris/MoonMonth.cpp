#include "ephemeris/MoonMonth.hpp"

#include <cctype>
#include <cmath>


namespace nocturo {
namespace {

DateTime localMidnight(int year, int month, int day, float zisa) { return DateTime::utc(year, month, day).addSeconds(-zisa); }

int daysIn(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && DateTime::isLeapYear(year) ? 29 : kDays[month - 1];
}

void markPhases(MoonMonth& m, const DateTime& from, const DateTime& to, const ElongationSampler& elongation) {
  struct Principal {
    float elongation;
    const char* name;
  };
  for (Principal p : {Principal{0, "New moon"}, {90, "First quarter"}, {180, "Full moon"}, {270, "Last quarter"}}) {
    DateTime after = from;
    // Two of one phase fit in a month of 31 days (a "blue moon"), never three.
    for (int n = 0; n < 2; ++n) {
      const std::optional<DateTime> at = findLunarPhase(after, +1, p.elongation, elongation, 31);
      if (!at || *at >= to) break;
      for (MoonMonthDay& d : m.days)
        if (*at >= d.start && *at < d.start.addDays(1)) {
          d.phaseMoment = at;
          d.phaseEvent = p.name;
        }
      after = at->addDays(1);
    }
  }
}

}  // namespace

MoonMonth moonMonth(int year, int month, float zisa, const MoonSamplers& s) {
  MoonMonth m;
  m.year = year;
  m.month = month;
  for (int day = 1; day <= daysIn(year, month); ++day) {
    MoonMonthDay d;
    d.start = localMidnight(year, month, day, zisa);
    const DayCrossings scan = scanDay(d.start, {0.0f}, s.height);
    d.rise = scan.rising[0];
    d.set = scan.setting[0];
    m.complete = m.complete && scan.complete;
    const DateTime noon = d.start.addHours(12);
    if (const auto lit = s.illuminated(noon)) d.illuminated = *lit;
    if (const auto east = s.elongation(noon)) d.rate = *east / 360.0f;
    m.days.push_back(d);
  }
  const DateTime from = m.days.front().start, to = m.days.back().start.addDays(1);
  markPhases(m, from, to, s.elongation);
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
