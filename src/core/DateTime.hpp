#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace nocturo {

enum class DateTimeKind { Utc, Local };

// A span of 100-ns ticks.
struct TimeSpan {
  int64_t ticks = 0;

  static constexpr int64_t ticksPerMillisecond = 10'000;
  static constexpr int64_t ticksPerSecond = 10'000'000;
  static constexpr int64_t ticksPerMinute = 60 * ticksPerSecond;
  static constexpr int64_t ticksPerHour = 60 * ticksPerMinute;
  static constexpr int64_t ticksPerDay = 24 * ticksPerHour;

  double totalHours() const { return static_cast<double>(ticks) / ticksPerHour; }
  double totalMinutes() const { return static_cast<double>(ticks) / ticksPerMinute; }
  double totalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }
  friend auto operator<=>(const TimeSpan&, const TimeSpan&) = default;
};

// The calendar fields of a moment, taken in one pass.
struct CivilTime {
  int year, month, day, hour, minute, second, millisecond;
};

// A calendar moment in 100-ns ticks from 0001-01-01 00:00 (proleptic Gregorian).
class DateTime {
 public:
  DateTime() = default;
  static DateTime fromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Utc);
  // Fields out of range give std::nullopt.
  static std::optional<DateTime> make(int year, int month, int day, int hour = 0, int minute = 0,
                                      int second = 0, int millisecond = 0,
                                      DateTimeKind kind = DateTimeKind::Utc);
  // Like make() for literals known to be valid (tests, constants).
  static DateTime utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                      int millisecond = 0);
  // "YYYY-MM-DDTHH:MM[:SS[.fff]][Z]", the UTC form the command line takes.
  static std::optional<DateTime> parseIso8601(const std::string& text);

  int64_t ticks() const { return ticks_; }
  DateTimeKind kind() const { return kind_; }
  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;
  int millisecond() const;
  int dayOfYear() const;
  CivilTime civilTime() const;
  // The date at midnight, same kind.
  DateTime date() const;

  // Fractional counts are resolved to the nearest millisecond, halves away from zero: the
  // phase dates and the displayed offsets are pinned to that rounding of a double count.
  // Whole tick additions are exact.
  DateTime addHours(double hours) const { return addScaled(hours, 3'600'000); }
  DateTime addSeconds(double seconds) const { return addScaled(seconds, 1'000); }
  DateTime addDays(double days) const { return addScaled(days, 86'400'000); }
  DateTime addTicks(int64_t ticks) const { return fromTicks(ticks_ + ticks, kind_); }
  DateTime operator+(TimeSpan span) const { return addTicks(span.ticks); }
  DateTime operator-(TimeSpan span) const { return addTicks(-span.ticks); }
  TimeSpan operator-(const DateTime& other) const { return {ticks_ - other.ticks_}; }

  // Equal to the tick; the kind is not compared, since a moment is the same instant whatever
  // label it carries (the bars compare local times built from UTC ones).
  friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
  friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

  // Proleptic Gregorian rule: every 4th year, but not centuries unless divisible by 400.
  static bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

  static constexpr int64_t maxTicks = 3'155'378'975'999'999'999LL;  // 9999-12-31 23:59:59.9999999

 private:
  DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}
  DateTime addScaled(double value, int64_t millisecondsPerUnit) const;
  void civil(int& year, int& month, int& day) const;

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Utc;
};

}  // namespace nocturo
