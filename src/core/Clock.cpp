#include "core/Clock.hpp"

#include <chrono>
#include <ctime>

namespace nocturo {
namespace {

// Ticks of 1970-01-01 from 0001-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;

}  // namespace

DateTime toDeviceLocalTime(const DateTime& utc) {
  const int64_t sinceEpoch = utc.ticks() - kUnixEpochTicks;
  // Whole seconds toward minus infinity, so moments before 1970 keep their fraction.
  int64_t seconds = sinceEpoch / TimeSpan::ticksPerSecond;
  if (sinceEpoch % TimeSpan::ticksPerSecond < 0) --seconds;
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm fields{};
  if (!localtime_r(&t, &fields)) return DateTime::fromTicks(utc.ticks(), DateTimeKind::Local);
  const int64_t offsetTicks = static_cast<int64_t>(fields.tm_gmtoff) * TimeSpan::ticksPerSecond;
  return DateTime::fromTicks(utc.ticks() + offsetTicks, DateTimeKind::Local);
}

DateTime SystemClock::utcNow() const {
  auto since = std::chrono::system_clock::now().time_since_epoch();
  auto ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(since);
  return DateTime::fromTicks(kUnixEpochTicks + ticks.count());
}

}  // namespace nocturo
