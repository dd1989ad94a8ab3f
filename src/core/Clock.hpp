#pragma once
#include "core/DateTime.hpp"

namespace nocturo {

// Where "now" comes from: the system clock in the app, a fixed moment in tests and scripted runs.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime utcNow() const = 0;
};

class SystemClock final : public Clock {
 public:
  DateTime utcNow() const override;
};

// The device's wall-clock time for a UTC moment, by the system's time zone (TZ and the zone
// database), of kind Local.
DateTime toDeviceLocalTime(const DateTime& utc);

class FixedClock final : public Clock {
 public:
  explicit FixedClock(DateTime now) : now_(now) {}
  DateTime utcNow() const override { return now_; }
  void set(DateTime now) { now_ = now; }
  void advanceSeconds(double seconds) { now_ = now_.addSeconds(seconds); }

 private:
  DateTime now_;
};

}  // namespace nocturo
