#include <gtest/gtest.h>

#include <limits>

#include "ephemeris/components/MoonPhase.hpp"
#include "ephemeris/components/SetRiseTime.hpp"
#include "ephemeris/RiseSetSearch.hpp"
#include "support/EngineFixture.hpp"

namespace nocturo {
namespace {

class BarsTest : public testing::EngineFixture {
 protected:
  BarsTest() {
    SceneObject& bar = scene().create("bar");
    SceneObject& marker = scene().create("marker", &bar);
    marker.localPosition = {0, 20, 5};
    marker.addComponent<ImageControl>();
    rise = &marker.addComponent<SetRiseTime>();
    rise->start_obj = &scene().create("start", &bar);
    rise->end_obj = &scene().create("end", &bar);
    rise->start_obj->localPosition.x = -100;
    rise->end_obj->localPosition.x = 200;
    for (TextLabel** l : {&rise->start_txt, &rise->end_txt, &rise->startDate_txt, &rise->endDate_txt})
      *l = &scene().create("label", &bar).addComponent<TextLabel>();
    rise->riseIcon = {"rise"};
    rise->setIcon = {"set"};

    SceneObject& phaseMarker = scene().create("phase");
    phase = &phaseMarker.addComponent<MoonPhase>();
    phase->start_obj = &scene().create("pstart");
    phase->end_obj = &scene().create("pend");
    phase->start_obj->localPosition.x = 10;
    phase->end_obj->localPosition.x = 110;
    frames(1);
  }
  Vector3 marker() const { return rise->gameObject().localPosition; }
  std::string icon() const { return rise->gameObject().getComponent<ImageControl>()->sprite.name; }

  SetRiseTime* rise = nullptr;
  MoonPhase* phase = nullptr;
};

TEST_F(BarsTest, PhaseMarkerFollowsTheRate) {
  for (auto [rate, x] : {std::pair{0.0f, 10.0f}, {0.5f, 60.0f}, {0.99f, 109.0f}, {-0.1f, 0.0f}}) {
    phase->setPhase(rate);
    EXPECT_FLOAT_EQ(phase->gameObject().localPosition.x, x);
  }
  // Moving an end point after start changes nothing.
  phase->end_obj->localPosition.x = 1000;
  phase->setPhase(1);
  EXPECT_FLOAT_EQ(phase->gameObject().localPosition.x, 110);
}

TEST_F(BarsTest, SunUpBetweenMorningRiseAndEveningSet) {
  const DateTime rose = DateTime::utc(2025, 3, 7, 5, 9), sets = DateTime::utc(2025, 3, 7, 17, 45);
  const DateTime now = DateTime::utc(2025, 3, 7, 11, 27);
  rise->setPos(static_cast<float>((now - rose).totalMinutes() / (sets - rose).totalMinutes()), true, rose, sets, now);
  EXPECT_EQ(rise->start_txt->text, "Rise");
  EXPECT_EQ(rise->end_txt->text, "Set");
  EXPECT_EQ(rise->startDate_txt->text, "3/7\n05:09");
  EXPECT_EQ(rise->endDate_txt->text, "3/7\n17:45");
  EXPECT_FLOAT_EQ(marker().x, 50);  // half-way along the 300-long bar
  EXPECT_FLOAT_EQ(marker().y, 20);
  EXPECT_FLOAT_EQ(marker().z, 5);
  EXPECT_EQ(icon(), "rise");
}

TEST_F(BarsTest, MoonDownAcrossTheYearEnd) {
  const DateTime set = DateTime::utc(2025, 12, 31, 23, 50), next = DateTime::utc(2026, 1, 1, 11, 40);
  rise->setPos(0.25f, false, set, next, DateTime::utc(2026, 1, 1, 2));
  EXPECT_EQ(rise->start_txt->text, "Set");
  EXPECT_EQ(rise->end_txt->text, "Rise");
  EXPECT_EQ(rise->startDate_txt->text, "12/31\n23:50");
  EXPECT_EQ(rise->endDate_txt->text, "1/1\n11:40");
  EXPECT_FLOAT_EQ(marker().y, -20);
  EXPECT_EQ(icon(), "set");
}

TEST_F(BarsTest, PolarStates) {
  const DateTime t = DateTime::utc(2025, 6, 21, 12);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float rate;
    bool up;
    DateTime before, after;
    const char* text;
  };
  const Case cases[] = {
      {nan, true, t, t, "Polar\nday"},
      {nan, false, t, t, "Polar\nnight"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    rise->setPos(c.rate, c.up, c.before, c.after, t);
    EXPECT_EQ(rise->start_txt->text, c.text);
    EXPECT_EQ(rise->end_txt->text, c.text);
    EXPECT_EQ(rise->startDate_txt->text, "-");
    EXPECT_EQ(rise->endDate_txt->text, "-");
    EXPECT_FLOAT_EQ(marker().x, 50);
  }
}

// A crossing on one side only: that end shows it, the other says there is none within 24
// hours, and the bar is neither polar nor a span.
TEST_F(BarsTest, OneSidedBars) {
  const DateTime t = DateTime::utc(2031, 12, 4, 23, 59);
  struct Case {
    const char* name;
    bool up;
    DateTime before, after;
    const char *startText, *endText, *startDate, *endDate;
    float y;
  };
  const Case cases[] = {
      {"up, sets in 9 h, no rise within 24 h", true, t, t.addHours(9), SetRiseTime::kNoCrossing, "Set", "--:--",
       "12/5\n08:59", 20},
      {"down, set 5 h ago, no rise within 24 h", false, t.addHours(-5), t, "Set", SetRiseTime::kNoCrossing,
       "12/4\n18:59", "--:--", -20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rise->setPos(crossingRate(t, c.before, c.after), c.up, c.before, c.after, t);
    EXPECT_EQ(rise->state, SetRiseTime::State::OneSided);
    EXPECT_EQ(rise->start_txt->text, c.startText);
    EXPECT_EQ(rise->end_txt->text, c.endText);
    EXPECT_EQ(rise->startDate_txt->text, c.startDate);
    EXPECT_EQ(rise->endDate_txt->text, c.endDate);
    EXPECT_FLOAT_EQ(marker().x, 50);
    EXPECT_FLOAT_EQ(marker().y, c.y);
    EXPECT_EQ(icon(), c.up ? "rise" : "set");
  }
  // Neither side: polar, whatever the rate says.
  rise->setPos(0.3f, true, t, t, t);
  EXPECT_EQ(rise->state, SetRiseTime::State::Polar);
}

// Crossings the files could not give: the kinds stand as for a span, an unknown end shows
// "--:--", the marker waits in the middle on the body's side, and the state says so.
TEST_F(BarsTest, UnknownCrossings) {
  const DateTime set = DateTime::utc(2025, 1, 1, 17, 4);
  rise->setUnknown(true, std::nullopt, set);
  EXPECT_EQ(rise->state, SetRiseTime::State::Unknown);
  EXPECT_EQ(rise->start_txt->text, "Rise");
  EXPECT_EQ(rise->end_txt->text, "Set");
  EXPECT_EQ(rise->startDate_txt->text, "--:--");
  EXPECT_EQ(rise->endDate_txt->text, "1/1\n17:04");
  EXPECT_FLOAT_EQ(marker().x, 50);
  EXPECT_FLOAT_EQ(marker().y, 20);
  EXPECT_EQ(icon(), "rise");
  rise->setUnknown(false, set, std::nullopt);
  EXPECT_EQ(rise->start_txt->text, "Set");
  EXPECT_EQ(rise->startDate_txt->text, "1/1\n17:04");
  EXPECT_EQ(rise->endDate_txt->text, "--:--");
  EXPECT_FLOAT_EQ(marker().y, -20);
  // A later span or polar state replaces it.
  rise->setPos(0.5f, true, set, set.addHours(10), set.addHours(5));
  EXPECT_EQ(rise->state, SetRiseTime::State::Span);
  rise->setPos(0.5f, true, set, set, set);
  EXPECT_EQ(rise->state, SetRiseTime::State::Polar);
}

}  // namespace
}  // namespace nocturo
