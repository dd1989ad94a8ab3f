#include "core/DateTime.hpp"

#include <algorithm>
#include <cstdio>

namespace nocturo {
namespace {

int daysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && DateTime::isLeapYear(y) ? 29 : kDays[m - 1];
}

// Days from 0001-01-01 to y-m-d (Hinnant's days_from_civil, shifted to year 1).
int64_t daysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const int64_t era = y / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 306;  // 306: days from 0000-03-01 to 0001-01-01
}

}  // namespace

DateTime DateTime::fromTicks(int64_t ticks, DateTimeKind kind) {
  return DateTime(std::clamp<int64_t>(ticks, 0, maxTicks), kind);
}

std::optional<DateTime> DateTime::make(int year, int month, int day, int hour, int minute,
                                       int second, int millisecond, DateTimeKind kind) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
  if (day < 1 || day > daysInMonth(year, month)) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    return std::nullopt;
  if (millisecond < 0 || millisecond > 999) return std::nullopt;
  int64_t ticks = daysFromCivil(year, month, day) * TimeSpan::ticksPerDay +
                  hour * TimeSpan::ticksPerHour + minute * TimeSpan::ticksPerMinute +
                  second * TimeSpan::ticksPerSecond + millisecond * TimeSpan::ticksPerMillisecond;
  return DateTime(ticks, kind);
}

DateTime DateTime::utc(int year, int month, int day, int hour, int minute, int second,
                       int millisecond) {
  return make(year, month, day, hour, minute, second, millisecond).value_or(DateTime{});
}

std::optional<DateTime> DateTime::parseIso8601(const std::string& text) {
  int y, mo, d, h, mi, s = 0, consumed = 0;
  char frac[8] = {};
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d%n", &y, &mo, &d, &h, &mi, &consumed) != 5)
    return std::nullopt;
  std::string rest = text.substr(static_cast<size_t>(consumed));
  int ms = 0;
  if (!rest.empty() && rest[0] == ':') {
    int used = 0;
    if (std::sscanf(rest.c_str(), ":%2d%n", &s, &used) != 1) return std::nullopt;
    rest = rest.substr(static_cast<size_t>(used));
    if (!rest.empty() && rest[0] == '.') {
      if (std::sscanf(rest.c_str(), ".%3[0-9]%n", frac, &used) != 1) return std::nullopt;
      std::string digits = std::string(frac) + std::string(3 - std::string(frac).size(), '0');
      ms = std::stoi(digits);
      rest = rest.substr(static_cast<size_t>(used));
    }
  }
  if (rest != "" && rest != "Z") return std::nullopt;
  return make(y, mo, d, h, mi, s, ms);
}

void DateTime::civil(int& year, int& month, int& day) const {
  // Hinnant's civil_from_days, shifted to 0001-01-01.
  int64_t z = ticks_ / TimeSpan::ticksPerDay + 306;
  const int64_t era = z / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

int DateTime::year() const { int y, m, d; civil(y, m, d); return y; }
int DateTime::month() const { int y, m, d; civil(y, m, d); return m; }
int DateTime::day() const { int y, m, d; civil(y, m, d); return d; }
int DateTime::hour() const { return static_cast<int>(ticks_ / TimeSpan::ticksPerHour % 24); }
int DateTime::minute() const { return static_cast<int>(ticks_ / TimeSpan::ticksPerMinute % 60); }
int DateTime::second() const { return static_cast<int>(ticks_ / TimeSpan::ticksPerSecond % 60); }
int DateTime::millisecond() const {
  return static_cast<int>(ticks_ / TimeSpan::ticksPerMillisecond % 1000);
}

int DateTime::dayOfYear() const {
  int y, m, d;
  civil(y, m, d);
  return static_cast<int>(daysFromCivil(y, m, d) - daysFromCivil(y, 1, 1)) + 1;
}

CivilTime DateTime::civilTime() const {
  CivilTime c{};
  civil(c.year, c.month, c.day);
  c.hour = hour();
  c.minute = minute();
  c.second = second();
  c.millisecond = millisecond();
  return c;
}

DateTime DateTime::date() const {
  return DateTime(ticks_ - ticks_ % TimeSpan::ticksPerDay, kind_);
}

DateTime DateTime::addScaled(double value, int64_t millisecondsPerUnit) const {
  const double millis = value * static_cast<double>(millisecondsPerUnit) + (value >= 0 ? 0.5 : -0.5);
  const double limit = static_cast<double>(maxTicks / TimeSpan::ticksPerMillisecond);
  const int64_t whole = static_cast<int64_t>(std::clamp(millis, -limit, limit));
  return fromTicks(ticks_ + whole * TimeSpan::ticksPerMillisecond, kind_);
}

}  // namespace nocturo
