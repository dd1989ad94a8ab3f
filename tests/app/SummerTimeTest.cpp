// Summer time at every moment shown, played as a user would: the place's zone goes with it and
// with the favourite, and the viewer, the wheel and each end of both bars read the offset in
// force at their own moment.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/AppScene.hpp"
#include "app/Main.hpp"
#include "settings/SettingsKeys.hpp"
#include "ephemeris/components/_getMoonLocation.hpp"
#include "platform/Engine.hpp"
#include "core/Format.hpp"
#include "platform/UiSystem.hpp"
#include "support/LogCapture.hpp"
#include "support/Printers.hpp"
#include "SessionPlay.hpp"

namespace nocturo {
namespace {

using nlohmann::json;

const std::string kList = "Canvas/LocationPage/CityList/Content/";

// A zone's two offsets and the moments its clocks change, as its government publishes them.
struct Zone {
  const char* town;     // typed into the search
  const char* id;       // the IANA zone the lookup must store
  DateTime toSummer;    // UTC instant the clocks go forward
  DateTime toWinter;    // UTC instant they go back
  int winter, summer;   // offsets from UTC, seconds
  bool southern;        // summer in January
  // The offset in force at a moment of the year of the two changes.
  int offsetAt(const DateTime& utc) const {
    const bool summerTime = southern ? (utc < toWinter || utc >= toSummer) : (utc >= toSummer && utc < toWinter);
    return summerTime ? summer : winter;
  }
};

// New York; Sydney, whose summer spans the year's turn; Dublin, whose zoneinfo calls winter
// the saved period (a negative saving), whatever that does to the offsets it shows.
const Zone kZones[] = {
    {"New York", "America/New_York", DateTime::utc(2027, 3, 14, 7), DateTime::utc(2027, 11, 7, 6), -18000, -14400, false},
    {"Sydney", "Australia/Sydney", DateTime::utc(2027, 10, 2, 16), DateTime::utc(2027, 4, 3, 16), 36000, 39600, true},
    {"Dublin", "Europe/Dublin", DateTime::utc(2027, 3, 28, 1), DateTime::utc(2027, 10, 31, 1), 0, 3600, false},
};

class SummerTimeTest : public ::testing::Test {
 protected:
  // A fresh run in a fresh data directory, picking the first town the search finds at a moment.
  json pick(const char* town, const DateTime& now) {
    session.reset();
    dir = std::make_unique<testing::TempDir>();
    session = std::make_unique<ScriptedSession>(testing::shippedDataSession(dir->path()));
    return play("now " + formatIso8601(now) + "\ntap SearchField\ntype " + town + "\nkey return\nwait 0.5\ntap " +
                kList + "cityname[1]\nwait 0.5\ndump\n");
  }
  json play(const std::string& script) { return testing::lastDump(testing::playScript(*session, script)); }
  // The viewer and both bars of a dump, each moment with the zone's offset then; the offsets
  // the dump names are those.
  void expectEveryMomentInItsOffset(const json& d, const Zone& z) {
    const DateTime target = *DateTime::parseIso8601(d["target_time"].get<std::string>());
    const json& labels = d["labels"];
    EXPECT_EQ(d["zone"], z.id);
    EXPECT_EQ(d["zisa_sec"], z.offsetAt(target)) << "the offset at the target moment";
    const DateTime local = target.addSeconds(z.offsetAt(target));
    EXPECT_EQ(labels["Canvas/CommonBar/DateViewer/DateViewer"], formatDateTime(local, "yyyy/M/dd"));
    EXPECT_EQ(labels["Canvas/CommonBar/DateViewer/HourViewer"], formatDateTime(local, "HH:mm"));
    const auto& c = session->scene().moonLocation->lastCrossings;
    ASSERT_TRUE(c);
    struct End {
      const char* label;
      const char* offset;
      DateTime utc;
    };
    const End ends[] = {{"SunBar/StartDate", "sun_before", c->sunBefore},
                        {"SunBar/EndDate", "sun_after", c->sunAfter},
                        {"MoonBar/StartDate", "moon_before", c->moonBefore},
                        {"MoonBar/EndDate", "moon_after", c->moonAfter}};
    for (const End& e : ends) {
      SCOPED_TRACE(e.label);
      EXPECT_EQ(d["offsets_sec"][e.offset], z.offsetAt(e.utc));
      EXPECT_EQ(labels[std::string("Canvas/PhasePage/") + e.label],
                formatDateTime(e.utc.addSeconds(z.offsetAt(e.utc)), "M/d\nHH:mm"));
    }
  }

  testing::LogCapture log;
  std::unique_ptr<testing::TempDir> dir;
  std::unique_ptr<ScriptedSession> session;
};

// Two-hour steps across each change of each zone: every step shows each moment in the offset
// of its own side of the change.
TEST_F(SummerTimeTest, StepsAcrossEachChange) {
  for (const Zone& z : kZones) {
    for (const DateTime& change : {z.toSummer, z.toWinter}) {
      SCOPED_TRACE(::testing::Message() << z.town << " " << formatIso8601(change));
      json d = pick(z.town, change.addHours(-3));
      ASSERT_EQ(d["zone"], z.id);
      expectEveryMomentInItsOffset(d, z);
      for (int step = 0; step < 3; ++step) {
        d = play("key up\nwait 0.1\ndump\n");
        expectEveryMomentInItsOffset(d, z);
      }
      EXPECT_GT(*DateTime::parseIso8601(d["target_time"].get<std::string>()), change);
    }
  }
}

// The case the fixed offset got wrong: New York stepped across 14 March 2027 rises at 07:13.
TEST_F(SummerTimeTest, NewYorkAcrossTheSpringChangeRisesAtItsOwnClockTime) {
  pick("New York", DateTime::utc(2027, 3, 13, 16));
  json d = play("key up\nwait 0.1\nkey up\nwait 0.1\ndump\n");  // the day before the change
  d = play("now 2027-03-14T16:00:00Z\ntap CommonBar/NowButton\nwait 0.5\ndump\n");
  EXPECT_EQ(d["labels"]["Canvas/PhasePage/SunBar/StartDate"], "3/14\n07:13");
  EXPECT_EQ(d["zisa_sec"], -14400);
}

// A favourite set in winter and used in summer, and again in winter: its zone gives the offset
// of the moment, not the one it was stored with.
TEST_F(SummerTimeTest, AFavouriteSetInWinterIsUsedInSummer) {
  for (const Zone& z : kZones) {
    SCOPED_TRACE(z.town);
    const DateTime winter = z.southern ? DateTime::utc(2027, 7, 15, 12) : DateTime::utc(2027, 1, 15, 12);
    const DateTime summer = z.southern ? DateTime::utc(2027, 1, 15, 12) : DateTime::utc(2027, 7, 15, 12);
    pick(z.town, winter);
    play("tap CommonBar/FavButton\n");
    EXPECT_EQ(session->engine().settings().getFloat(keys::fav_zisa, 0), z.winter);
    EXPECT_EQ(session->engine().settings().getString(keys::fav_zone, ""), z.id);
    json d = play("now " + formatIso8601(summer) + "\ntap CommonBar/PlacesButton\nwait 1\ntap FavCity\nwait 0.5\n" +
                  "tap CommonBar/NowButton\nwait 0.5\ndump\n");
    EXPECT_TRUE(session->scene().main->favIcon->activeSelf());
    EXPECT_EQ(d["target_time"], formatIso8601(summer));
    EXPECT_EQ(d["zisa_sec"], z.summer);
    expectEveryMomentInItsOffset(d, z);
  }
}

// A day picked on the wheel in January and turned on into summer keeps the clock time the
// viewer showed, and that day's moment takes the summer offset.
TEST_F(SummerTimeTest, APickInJanuaryWheeledIntoSummer) {
  const Zone& z = kZones[0];
  pick(z.town, DateTime::utc(2027, 1, 15, 12));
  json d = play("tap CommonBar/DateViewer/DateViewer\nframes 2\ndump\n");
  EXPECT_EQ(d["labels"]["Canvas/CommonBar/DateViewer/HourViewer"], "07:00");
  Vector2 wheel{};
  for (const auto& o : session->engine().scene().objects())
    if (o->name() == "View" && o->activeInHierarchy())
      if (const UiElement* e = session->engine().ui().find(o.get())) wheel = e->bounds.center();
  ASSERT_GT(wheel.x, 0) << "the wheel is on the screen";
  char drag[128];
  // Slow drags from the wheel's lower edge up the screen, each a few days on.
  std::snprintf(drag, sizeof drag, "drag %g %g %g %g 1\nwait 2\ndump\n", wheel.x, wheel.y - 100, wheel.x, wheel.y + 400);
  for (int turn = 0; turn < 60; ++turn) {
    d = play(drag);
    if (d["labels"]["Canvas/CommonBar/DateViewer/DateViewer"].get<std::string>() >= "2027/4/") break;
  }
  const std::string day = d["labels"]["Canvas/CommonBar/DateViewer/DateViewer"];
  ASSERT_GE(day, "2027/4/") << "flung past the change";
  EXPECT_EQ(d["labels"]["Canvas/CommonBar/DateViewer/HourViewer"], "07:00") << "a day of the wheel is a calendar day";
  d = play("tap CommonBar/DateViewer/Picker\nframes 2\ndump\n");
  const DateTime target = *DateTime::parseIso8601(d["target_time"].get<std::string>());
  EXPECT_EQ(target.hour(), 11) << "07:00 in summer time";
  EXPECT_EQ(d["labels"]["Canvas/CommonBar/DateViewer/DateViewer"], day);
  expectEveryMomentInItsOffset(d, z);
}

}  // namespace
}  // namespace nocturo
