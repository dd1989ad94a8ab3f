/*
 * Builds small coefficient texts, parses them and runs the check against the day span of 2025.
 * Each text is sound but for one thing, so the table shows which gaps, bounds and values the check
 * refuses and how it words the fault.
 */
#include <gtest/gtest.h>

#include "ephemeris/CoefficientCheck.hpp"
#include "ephemeris/CoefficientFile.hpp"
#include "ephemeris/SkyMath.hpp"
#include "ephemeris/TimeScale.hpp"

namespace nocturo {
namespace {

// A fixed sun and moon over a few intervals of 2025.
std::string fileWith(const std::string& aSun, const std::string& bSun, const std::string& sun,
                     const std::string& moon = "moon,0,6,20,380000,6,20,380000\n") {
  // The moon's bounds are fixed and cover days 1 to 367 without a gap, so a fault can come only
  // from the sun lines or from the moon values passed in.
  return aSun + "\n" + bSun + "\nA_moon,2,1,200\nB_moon,2,200,367\n" + sun + moon;
}

TEST(CoefficientCheck, WhatARealYearFileSatisfies) {
  const DaySpan year = yearDaySpan(2025, kTTMinusUTCSeconds);
  // Both ends of the year carry the shift between the time scales. It puts the first moment just
  // after day 1 and the last just after day 366, which is why an interval ending at 366 is refused
  // and 367 is enough.
  EXPECT_EQ(year.first, 1.0f + kTTMinusUTCSeconds / 86400.0f);
  EXPECT_EQ(year.last, ephemerisDay(CivilTime{2025, 12, 31, 23, 59, 59, 0}, kTTMinusUTCSeconds));
  struct Case {
    const char* name;
    std::string text;
    const char* fault;  // empty: accepted
  };
  // Right ascension, declination and distance for each interval in turn, after the order 0.
  const std::string sun2 = "sun,0,18.7,-23,1.0,6,23,1.01\n";
  // Intervals may meet or overlap but must leave no day out: ends at 100 followed by a start at
  // 101 lose the days between.
  const Case cases[] = {
      {"two intervals meeting", fileWith("A_sun,2,1,100", "B_sun,2,100,367", sun2), ""},
      {"overlapping intervals", fileWith("A_sun,2,-2,50", "B_sun,2,60,369", sun2), ""},
      {"the last sun distance missing", fileWith("A_sun,2,1,100", "B_sun,2,100,367", "sun,0,18.7,-23,1.0,6,23\n"), ""},
      {"no sun interval", fileWith("A_sun,0", "B_sun,0", "sun,0\n"), "no sun interval"},
      {"a start after the year's start", fileWith("A_sun,2,2,100", "B_sun,2,100,367", sun2), "no sun interval holds day 1.0008"},
      {"a gap", fileWith("A_sun,2,1,101", "B_sun,2,100,367", sun2), "no sun interval holds day 100"},
      {"an end before the year's end", fileWith("A_sun,2,1,100", "B_sun,2,100,366", sun2), "end at day 366"},
      {"an interval backwards", fileWith("A_sun,2,1,367", "B_sun,2,367,100", sun2), "sun interval 1 runs from 367 to 100"},
      {"right ascension of 24 h", fileWith("A_sun,2,1,100", "B_sun,2,100,367", "sun,0,24,-23,1.0,6,23,1\n"), "right ascension 24"},
      {"a sun 2 AU away", fileWith("A_sun,2,1,100", "B_sun,2,100,367", "sun,0,18.7,-23,2.0,6,23,1\n"), "distance 2 AU"},
      {"a moon too far", fileWith("A_sun,2,1,100", "B_sun,2,100,367", sun2, "moon,0,6,20,380000,6,20,420000\n"),
       "moon interval 1 at day 200: distance 420000 km"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto set = parseCoefficientText(c.text);
    // Every text must get through the parser, so that a refusal comes from the check itself.
    ASSERT_TRUE(set) << set.error();
    auto checked = checkCoefficientSet(*set, year);
    if (!*c.fault) {
      EXPECT_TRUE(checked) << checked.error();
    } else {
      ASSERT_FALSE(checked);
      EXPECT_NE(checked.error().find(c.fault), std::string::npos) << checked.error();
    }
  }
}

}  // namespace
}  // namespace nocturo
