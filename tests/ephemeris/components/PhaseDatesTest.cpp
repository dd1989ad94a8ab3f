#include <gtest/gtest.h>

#include "MoonLocationFixture.hpp"
#include "settings/SettingsKeys.hpp"
#include "ephemeris/Coordinates.hpp"
#include "ephemeris/PhaseSearch.hpp"
#include "ephemeris/Series.hpp"
#include "ephemeris/SkyMath.hpp"
#include "core/Format.hpp"
#include "platform/UiControls.hpp"
#include "support/Printers.hpp"

namespace nocturo {
namespace {

class PhaseDatesTest : public GetMoonLocationTest {
 protected:
  // The phase rate straight off the series of the moment's own year's file.
  std::optional<float> seriesRate(const DateTime& t) {
    const CivilTime c = t.civilTime();
    const CoefficientSet* set = m().coefficients(c.year);
    if (!set) return std::nullopt;
    const float day = ephemerisDay(c, m().dT);
    auto sun = _calcAngles(day, set->A_sun, set->B_sun, set->RA_CN_sun, set->Dec_CN_sun, nullptr);
    auto moon = _calcAngles(day, set->A_moon, set->B_moon, set->RA_CN_moon, set->Dec_CN_moon, &set->Dist_CN_moon);
    if (!sun || !moon) return std::nullopt;
    const float T = julianCenturiesOfDate(c);
    return phaseRate(equatorialToEcliptic(sun->ra, sun->dec, T).longitude,
                     equatorialToEcliptic(moon->ra, moon->dec, T).longitude);
  }
  // The first whole minute after `from` past the event, by stepping hours, then minutes.
  DateTime scan(PhaseEvent event, const DateTime& from) {
    auto past = [&](float before, float now) {
      return event == PhaseEvent::Full ? before < 0.5f && now >= 0.5f : before > 0.5f && now < 0.5f;
    };
    DateTime t = from;
    float r = *seriesRate(t);
    for (int hour = 0; hour < 24 * 35; ++hour) {
      const float next = *seriesRate(t.addHours(1));
      if (past(r, next)) break;
      t = t.addHours(1);
      r = next;
    }
    t = DateTime::fromTicks(t.ticks() - t.ticks() % TimeSpan::ticksPerMinute);
    r = *seriesRate(t);
    for (int minute = 0; minute < 120; ++minute) {
      const float next = *seriesRate(t.addSeconds(60 * (1)));
      if (past(r, next)) return t.addSeconds(60 * (1));
      t = t.addSeconds(60 * (1));
      r = next;
    }
    ADD_FAILURE() << "no event near " << ::testing::PrintToString(t);
    return t;
  }
  void expectPhaseDates(const DateTime& target, float lat, float lon, float zisa) {
    engine().settings().setFloat(keys::zisa_sec, zisa);
    recompute(target, lat, lon);
    ASSERT_TRUE(m().lastPhaseDates);
    const PhaseDates& d = *m().lastPhaseDates;
    EXPECT_TRUE(d.fullFound);
    EXPECT_TRUE(d.newFound);
    const DateTime full = scan(PhaseEvent::Full, target), next = scan(PhaseEvent::New, target);
    EXPECT_NEAR((d.nextFull - full).totalMinutes(), 0, 1) << ::testing::PrintToString(full);
    EXPECT_NEAR((d.nextNew - next).totalMinutes(), 0, 1) << ::testing::PrintToString(next);
    EXPECT_EQ(sky.nextFullLabel->text, formatDateTime(d.nextFull.addSeconds(zisa), "M/d"));
    EXPECT_EQ(sky.nextNewLabel->text, formatDateTime(d.nextNew.addSeconds(zisa), "M/d"));
  }
};

// Every month of a year at a place east and a place west of Greenwich, each checked against a
// scan of the series.
TEST_F(PhaseDatesTest, EveryMonthOfAYearAtTwoPlaces) {
  ASSERT_TRUE(load(DateTime::utc(2026, 1, 1)));
  struct Place {
    float lat, lon, zisa;
  };
  const Place places[] = {{35.681297f, 139.76625f, 32400}, {21.3069f, -157.8583f, -36000}};
  for (const Place& p : places)
    for (int month = 1; month <= 12; ++month) {
      SCOPED_TRACE(::testing::Message() << p.lon << " month " << month);
      expectPhaseDates(DateTime::utc(2026, month, 1 + 2 * month, 7, 13, 21), p.lat, p.lon, p.zisa);
    }
}

// The real dates of the case a mean month gets wrong: Tokyo on 1 December 2026, full moon
// 01:28 UTC on 24 December and new moon 00:52 UTC on 9 December (the published times), both
// within hours after a UTC midnight, so the local dates are those days too.
TEST_F(PhaseDatesTest, TokyoInDecember2026ShowsTheRealLocalDates) {
  ASSERT_TRUE(load(DateTime::utc(2026, 12, 1)));
  engine().settings().setFloat(keys::zisa_sec, 32400);
  recompute(DateTime::utc(2026, 12, 1, 3), 35.681297f, 139.76625f);
  ASSERT_TRUE(m().lastPhaseDates);
  EXPECT_EQ(sky.nextFullLabel->text, "12/24");
  EXPECT_EQ(sky.nextNewLabel->text, "12/9");
  EXPECT_NEAR((m().lastPhaseDates->nextFull - DateTime::utc(2026, 12, 24, 1, 28)).totalMinutes(), 0, 3);
  EXPECT_NEAR((m().lastPhaseDates->nextNew - DateTime::utc(2026, 12, 9, 0, 52)).totalMinutes(), 0, 3);
  // Seen from a zone far west the same moments fall on the day before.
  expectPhaseDates(DateTime::utc(2026, 12, 1, 3), 21.3069f, -157.8583f, -36000);
  EXPECT_EQ(sky.nextFullLabel->text, "12/23");
  EXPECT_EQ(sky.nextNewLabel->text, "12/8");
}

// A new moon past the year's end, beyond what the year's own file reaches: read off the next
// year's file, which loads for it.
TEST_F(PhaseDatesTest, APhaseAcrossTheYearEnd) {
  ASSERT_TRUE(load(DateTime::utc(2026, 12, 20)));
  expectPhaseDates(DateTime::utc(2026, 12, 20, 12), 35.681297f, 139.76625f, 32400);
  EXPECT_EQ(m().lastPhaseDates->nextNew.year(), 2027);
  ASSERT_NE(m().coefficients(2027), nullptr);
}

// Without the next year's file the label shows the estimate and the log says why.
TEST_F(PhaseDatesTest, WithoutTheNeededFileTheEstimate) {
  server.body("/datafile/loc_2027.csv", "", 404);
  ASSERT_TRUE(load(DateTime::utc(2026, 12, 20)));
  recompute(DateTime::utc(2026, 12, 20, 12), 35.681297f, 139.76625f);
  ASSERT_TRUE(m().lastPhaseDates);
  EXPECT_TRUE(m().lastPhaseDates->fullFound);
  EXPECT_FALSE(m().lastPhaseDates->newFound);
  EXPECT_FALSE(sky.nextNewLabel->text.empty());
}

}  // namespace
}  // namespace nocturo
