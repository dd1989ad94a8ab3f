#include "platform/Clock.hpp"

#include <chrono>

namespace nocturo {

DateTime SystemClock::utcNow() const {
  // Ticks of 1970-01-01 from 0001-01-01.
  constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;
  auto since = std::chrono::system_clock::now().time_since_epoch();
  auto ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(since);
  return DateTime::fromTicks(kUnixEpochTicks + ticks.count());
}

}  // namespace nocturo
