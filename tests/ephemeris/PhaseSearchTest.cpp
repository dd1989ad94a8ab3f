#include <gtest/gtest.h>

#include "ephemeris/PhaseSearch.hpp"

#include <cmath>

#include "support/Printers.hpp"

namespace nocturo {
namespace {

// A phase rate that runs unevenly (a quarter faster and slower through the month, as the moon
// does), full at `full` and new half a month either side of it.
PhaseRateSampler unevenMoon(const DateTime& full, int* calls = nullptr) {
  return [=](const DateTime& t) -> std::optional<float> {
    if (calls) ++*calls;
    const double days = (t - full).totalHours() / 24;
    const double turn = days / 29.530588 + 0.04 * std::sin(days / 27.55 * 2 * M_PI);
    double rate = 0.5 + turn;
    rate -= std::floor(rate);
    return static_cast<float>(rate);
  };
}

TEST(PhaseSearch, FindsTheEventFromAnEstimateDaysOff) {
  const DateTime full = DateTime::utc(2026, 12, 24, 1, 28, 17);
  const auto rate = unevenMoon(full);
  struct Case {
    const char* name;
    PhaseEvent event;
    DateTime from, estimate;
    double daysAfterFull;  // roughly, to tell one month's event from the next
  };
  const Case cases[] = {
      {"full, estimate two days early", PhaseEvent::Full, DateTime::utc(2026, 12, 10), full.addDays(-2), 0},
      {"full, estimate two days late", PhaseEvent::Full, DateTime::utc(2026, 12, 10), full.addDays(2), 0},
      {"full within hours of the start", PhaseEvent::Full, full.addHours(-3), full.addHours(-1), 0},
      {"full just passed: the next one", PhaseEvent::Full, full.addSeconds(60 * (1)), full.addDays(29.5), 29.5},
      {"new, estimate a day early", PhaseEvent::New, full, full.addDays(13.8), 14.8},
      {"new across a year end", PhaseEvent::New, DateTime::utc(2026, 12, 30), full.addDays(15.8), 14.8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto found = findPhaseMoment(c.event, c.from, c.estimate, rate);
    ASSERT_TRUE(found);
    EXPECT_GT(*found, c.from);
    EXPECT_NEAR((*found - full).totalHours() / 24, c.daysAfterFull, 3);
    const float target = c.event == PhaseEvent::Full ? 0.5f : 1.0f;
    const float before = *rate(found->addSeconds(-2)), after = *rate(found->addSeconds(2));
    EXPECT_LT(before, target);
    if (c.event == PhaseEvent::Full) {
      EXPECT_GE(after, target);
    } else {
      EXPECT_LT(after, 0.01f);  // wrapped to 0
    }
    if (c.daysAfterFull == 0) {
      EXPECT_NEAR((*found - full).totalSeconds(), 0, 1.5);
    }
  }
}

TEST(PhaseSearch, IsCheap) {
  int calls = 0;
  const DateTime full = DateTime::utc(2026, 12, 24, 1, 28, 17);
  ASSERT_TRUE(findPhaseMoment(PhaseEvent::Full, DateTime::utc(2026, 12, 10), full.addDays(1.5), unevenMoon(full, &calls)));
  EXPECT_LE(calls, 30);
}

TEST(PhaseSearch, NoDataNoMoment) {
  const DateTime full = DateTime::utc(2027, 1, 22, 14, 12);
  auto rate = unevenMoon(full);
  auto cut = [&](const DateTime& t) -> std::optional<float> {
    if (t.year() > 2026) return std::nullopt;
    return rate(t);
  };
  EXPECT_FALSE(findPhaseMoment(PhaseEvent::Full, DateTime::utc(2027, 1, 10), full, cut));
  auto nan = [](const DateTime&) -> std::optional<float> { return std::nanf(""); };
  EXPECT_FALSE(findPhaseMoment(PhaseEvent::Full, DateTime::utc(2027, 1, 10), full, nan));
}

TEST(PhaseSearch, NearestMinute) {
  EXPECT_EQ(nearestMinute(DateTime::utc(2026, 12, 31, 23, 59, 30)), DateTime::utc(2027, 1, 1));
  EXPECT_EQ(nearestMinute(DateTime::utc(2026, 12, 31, 23, 59, 29)), DateTime::utc(2026, 12, 31, 23, 59));
}

}  // namespace
}  // namespace nocturo
